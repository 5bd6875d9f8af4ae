// One command line read by its declaration: each form (the windowed program, each command)
// lists its options once, and the same declaration reads the arguments, words every mistake
// the same way and writes the usage line and the options' help.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvelon {

struct CommandOption {
    QString name;       // "--json"
    QString valueName;  // what the value is called in the usage ("FILE"); empty: a flag
    QString help;       // its lines in the help; "\n" starts a continuation line
    QStringList aliases;  // other spellings read the same: "-h", "--pseudonymize"
    bool required = false;  // shown bare in the usage; the form itself says when it is missing
    bool inUsage = true;    // false: in the help only, not on the usage line
};

// Options of which at most one may be given. The usage shows them as one choice, at the place
// of the first: "[--a | --b]", or shown when the choice reads otherwise; a rule only is not
// shown, its options appear as they would without it.
struct OnlyOneOf {
    QStringList names;
    QString shown;
    bool ruleOnly = false;
};

struct CommandLineForm {
    QString usage;     // "tarvelon check": what the usage line begins with
    QString operands;  // what follows the options on the usage line: "FILE|-"; empty: none
    QList<CommandOption> options;
    QList<OnlyOneOf> onlyOneOf;
    bool takesOperands = true;  // false: any argument that is not an option is a mistake
    // Whether an argument with one leading "-" ("-x") is an option too; false, it is an
    // operand (an expression may begin with a minus) unless it is a declared spelling.
    bool singleDash = false;
};

// What a command line gave: each option under its declared name, with its value ("" for a
// flag), and the operands in order.
struct CommandLine {
    QHash<QString, QString> given;
    QStringList operands;

    bool Has(const QString& name) const { return given.contains(name); }
    QString Value(const QString& name, const QString& otherwise = {}) const
    {
        return given.value(name, otherwise);
    }
};

// Reads the arguments after the program's or command's name. A value follows its option as
// the next argument or after "=" (--level 5, --level=5); "--" ends the options and "-" is an
// operand. False with the mistake, in the words every form uses:
//   unknown option --x            --level needs a value       --json takes no value
//   --home has an empty value     only one of --json and --csv    unexpected argument x
bool ReadCommandLine(const CommandLineForm& form, const QStringList& args, CommandLine& line, QString& error);

// A whole number from low to high, or the mistake: "--jobs takes a whole number from 1 to 256,
// not x"; with no upper bound (the largest qint64), "of at least 1".
bool ReadNumber(const QString& name, const QString& text, qint64 low, qint64 high, qint64& number, QString& error);

// The usage line, "tarvelon check [--json] FILE|-", broken before width columns with the
// following lines indented under the first option.
QString UsageLine(const CommandLineForm& form, qsizetype width = 96);

// The usage as an entry of a manual page's synopsis, in man(7) font macros, one line each:
//   .B tarvelon check         the form's name in bold
//   .RB [ \-\-json ]           options in bold, with brackets and bars roman
//   .IR FILE | \-             values and operands in italics
// The entry is never broken for width; man fills the lines itself.
QString UsageRoff(const CommandLineForm& form);

// One line per option, "  --level N  the level, 1 to 18", continuation lines under the help.
QString OptionsHelp(const CommandLineForm& form);

}  // namespace tarvelon
