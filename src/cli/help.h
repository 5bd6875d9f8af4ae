// The text each command-line form prints for --help.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelon::cli {

// The usage, options and exit statuses of command ("simplify", "analyse" or "analyze",
// "generate", "check", "report"); empty for any other name.
QString CommandHelp(const QString& command);

// Whether the arguments after a command's name ask for its help: --help or -h before "--".
bool AsksForHelp(const QStringList& args);

}  // namespace tarvelon::cli
