// The text each command-line form prints for --help, written from its declaration.
#include "cli/help.h"

#include "cli/commandforms.h"

namespace tarvelon::cli {

namespace {

// Builds a command's help text from its declaration and tells whether the arguments ask for it. An
// unknown command gives a null string, which the caller has to tell from a real text.
const char kExitStatus[] =
    "Exit status: 0 every input accepted, 1 an input rejected or unusable, 2 usage error or\n"
    "unreadable file.\n";

}  // namespace

QString CommandHelp(const QString& command)
{
    const CommandDeclaration* declaration = FindCommand(command);
    if (declaration == nullptr) {
        return {};
    }
    // The seven blanks are the length of "Usage: ", so further usage lines start under the first.
    QString text = QStringLiteral("Usage: ")
        + UsageLine(declaration->form).replace(QLatin1Char('\n'), QStringLiteral("\n       ")) + QLatin1Char('\n')
        + declaration->about + OptionsHelp(declaration->form);
    for (const CommandOption& option : declaration->form.options) {
        if (!option.valueName.isEmpty()) {
            text += QStringLiteral("An option's value follows it as the next argument or after \"=\": %1=%2.\n")
                        .arg(option.name, option.valueName);
            // One example is enough, so the first option that takes a value supplies it.
            break;
        }
    }
    return text + QLatin1String(kExitStatus);
}

bool AsksForHelp(const QStringList& args)
{
    for (const QString& arg : args) {
        // Tested first, since what follows "--" is an input: in "-- --help" the second word asks
        // for nothing.
        if (arg == QLatin1String("--")) {
            return false;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvelon::cli
