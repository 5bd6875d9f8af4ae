// TARVELON: chooses between a command-line form and the windows.
#include "app/configuration.h"
#include "app/display.h"
#include "app/home.h"
#include "app/language.h"
#include "app/startoptions.h"
#include "app/windowslibrary.h"
#include "cli/commandforms.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "cli/output.h"
#include "platform/console.h"
#include "platform/library.h"
#include "platform/shutdownsignals.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

// The one file of `tarvelon edit FILE`, as an absolute path; false after naming a usage error.
bool EditFileArgument(const QStringList& args, QTextStream& err, QString& file)
{
    const tarvelon::cli::CommandDeclaration& edit = *tarvelon::cli::FindCommand(QStringLiteral("edit"));
    tarvelon::CommandLine line;
    if (!tarvelon::cli::ReadCommand(edit, args, err, line)) {
        return false;
    }
    if (line.operands.size() != 1) {
        err << "tarvelon edit: give one file of equations\n" << tarvelon::cli::UsageAfterError(edit) << '\n';
        return false;
    }
    file = QFileInfo(line.operands.first()).absoluteFilePath();
    return true;
}

// The usage lines of the commands, as their --help begins.
QStringList CommandUsages()
{
    QStringList usages;
    for (const QString& command : tarvelon::cli::CommandNames()) {
        usages << tarvelon::UsageLine(tarvelon::cli::FindCommand(command)->form, 94);
    }
    return usages;
}

int Run(int argc, char** argv)
{
    // Past the file-size limit a write fails and is reported (the log's disk-error box, a
    // command's write error) instead of killing the program in the middle of a line.
    tarvelon::IgnoreFileSizeSignal();
    // The command-line forms write the same bytes on every system.
    tarvelon::UseBinaryOutput();
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    tarvelon::cli::Streams io{out, err, &in};
    // Whatever printed to standard output ends with status 2 when it could not be written.
    const auto finish = [&io](int status) { return tarvelon::cli::FinishOutput(io, status); };

    // `tarvelon edit FILE` opens the windows on "Make a file of equations".
    QString editFile;
    if (!args.isEmpty() && !args.first().startsWith(QLatin1String("-"))) {
        const QString command = args.takeFirst();
        const QString help = tarvelon::cli::CommandHelp(command);
        if (!help.isEmpty() && tarvelon::cli::AsksForHelp(args)) {
            out << help;
            return finish(0);
        }
        // simplify and analyse answer from the engine alone: they start without an
        // application object, as a small tool does.
        if (command == QLatin1String("simplify")) {
            return finish(tarvelon::cli::Simplify(args, io));
        }
        if (command == QLatin1String("analyse") || command == QLatin1String("analyze")) {
            return finish(tarvelon::cli::Analyse(args, io));
        }
        if (command == QLatin1String("edit")) {
            if (!EditFileArgument(args, err, editFile)) {
                return 2;
            }
            args.clear();
        } else {
            QCoreApplication app(argc, argv);
            // The commands speak English; its forms of the texts with a count ("1 line …").
            tarvelon::Translations english;
            english.Install(QStringLiteral("en"));
            if (command == QLatin1String("report")) {
                return finish(tarvelon::cli::Report(args, io));
            }
            if (command == QLatin1String("generate")) {
                return finish(tarvelon::cli::Generate(args, io));
            }
            if (command == QLatin1String("check")) {
                return finish(tarvelon::cli::Check(args, io));
            }
            err << "tarvelon: unknown command " << command << "\n\n" << tarvelon::UsageText(CommandUsages());
            return 2;
        }
    }

    tarvelon::StartOptions options;
    QString error;
    if (!tarvelon::ParseStartOptions(args, options, error)) {
        err << "tarvelon: " << error << "\n\n" << tarvelon::UsageText(CommandUsages());
        return 2;
    }
    options.editFile = editFile;
    if (options.help) {
        out << tarvelon::UsageText(CommandUsages());
        return finish(0);
    }
    if (options.version) {
        out << "TARVELON " << TARVELON_VERSION << "\n";
        return finish(0);
    }
    // The lower-case name names the user's folders (~/.config/tarvelon, ~/.local/share/tarvelon).
    QCoreApplication::setApplicationName(QStringLiteral("tarvelon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVELON_VERSION));
    if (options.printConfig) {
        QCoreApplication app(argc, argv);
        bool failed = false;
        tarvelon::SystemClock clock;
        out << tarvelon::ConfigurationText(
            tarvelon::ResolveHome(options.home, QCoreApplication::applicationDirPath()), clock, failed,
            options);
        return finish(failed ? 1 : 0);
    }
    const QString noDisplay = tarvelon::NoDisplayMessage();
    if (!noDisplay.isEmpty()) {
        err << noDisplay << "\n";
        return 2;
    }
    // The windows' library: in the installation's private library folder, or beside the
    // program in a build tree.
    const QString programFolder = tarvelon::ProgramFolder();
    tarvelon::ReleaseOwnConsole();
    return tarvelon::RunWindowsLibrary(
        {programFolder + QStringLiteral("/" TARVELON_WINDOWS_FOLDER), programFolder}, TARVELON_VERSION,
        argc, argv, options);
}

}  // namespace

int main(int argc, char** argv)
{
    // Everything the run made is closed and destroyed when Run returns.
    tarvelon::EndProcess(Run(argc, argv));
}
