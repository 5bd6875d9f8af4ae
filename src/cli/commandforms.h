// Each command's command line, declared once: its options, what they take and which exclude
// each other. The commands read their arguments by it, and their usage and --help are
// written from it.
#pragma once

#include "platform/commandline.h"

#include <QTextStream>

namespace tarvelon::cli {

struct CommandDeclaration {
    CommandLineForm form;
    QString about;  // what the command does, the lines after the usage in --help
};

// The declaration of command ("simplify", "analyse" or "analyze", "generate", "check",
// "report", "edit"); null for any other name.
const CommandDeclaration* FindCommand(const QString& command);

// The commands' names in the order the program's usage and the manual list them.
const QStringList& CommandNames();

// The line printed after a usage error: "usage: tarvelon check [--json] FILE|-".
QString UsageAfterError(const CommandDeclaration& command);

// Reads the arguments by the command's declaration; false after printing the mistake and the
// usage on standard error ("tarvelon check: unknown option --x").
bool ReadCommand(const CommandDeclaration& command, const QStringList& args, QTextStream& err, CommandLine& line);

}  // namespace tarvelon::cli
