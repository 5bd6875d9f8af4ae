// Reading a command line by its declaration, and the usage and help written from it.
#include "platform/commandline.h"

#include <limits>

namespace tarvelon {

namespace {

// Reads arguments by a declared form and writes the usage, its man(7) source and the options' help
// from the same declaration. ReadCommandLine looks each spelling up through Find, stores what it
// gets under the declared name and checks the exclusive groups once all arguments are read.
// UsageParts cuts the usage into entries, which UsageLine wraps to a width and UsageRoff turns
// into font macros through RoffLines. Nothing is kept between calls; results and error texts go
// into the caller's variables.
const CommandOption* Find(const CommandLineForm& form, const QString& spelling)
{
    for (const CommandOption& option : form.options) {
        if (option.name == spelling || option.aliases.contains(spelling)) {
            return &option;
        }
    }
    return nullptr;
}

// "--a", "--a and --b", "--a, --b and --c".
QString Listed(const QStringList& names)
{
    // One name is given back as it is and an empty list as an empty text, so last() below is
    // called only on a list that has names.
    if (names.size() < 2) {
        return names.join(QString());
    }
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

QString Shown(const CommandOption& option)
{
    return option.valueName.isEmpty() ? option.name : option.name + QLatin1Char(' ') + option.valueName;
}

// What the usage line shows after the form's name, one entry per option, choice or the
// operands: "[--json]", "--level N", "[--json | --csv]", "FILE|-".
QStringList UsageParts(const CommandLineForm& form)
{
    QStringList parts;
    // Pointers into form.onlyOneOf, which stays unchanged during the call. They mark the groups
    // already written, so a group gives one entry, at the place of its first option in the usage.
    QList<const OnlyOneOf*> shownGroups;
    for (const CommandOption& option : form.options) {
        if (!option.inUsage) {
            continue;
        }
        const OnlyOneOf* group = nullptr;
        // The first matching group wins. The match is on the declared name, so a group must list
        // declared names, not aliases.
        for (const OnlyOneOf& g : form.onlyOneOf) {
            if (group == nullptr && !g.ruleOnly && g.names.contains(option.name)) {
                group = &g;
            }
        }
        if (group != nullptr) {
            if (!shownGroups.contains(group)) {
                shownGroups << group;
                QStringList choices;
                // The choices follow the order of the group's names, not that of the options, and
                // a name without a declared option is left out. inUsage is not asked here: a
                // member hidden by itself still appears once another member brings the group in.
                for (const QString& name : group->names) {
                    if (const CommandOption* member = Find(form, name)) {
                        choices << Shown(*member);
                    }
                }
                parts << (group->shown.isEmpty() ? QLatin1Char('[') + choices.join(QStringLiteral(" | ")) + QLatin1Char(']')
                                                 : group->shown);
            }
            continue;
        }
        parts << (option.required ? Shown(option) : QLatin1Char('[') + Shown(option) + QLatin1Char(']'));
    }
    if (!form.operands.isEmpty()) {
        parts << form.operands;
    }
    return parts;
}

// A text as man(7) prints it literally: "-" is a minus, not a hyphen, and "\" an escape.
QString RoffEscaped(const QString& text)
{
    QString escaped = text;
    // Backslashes go first. In the other order the backslash put before a "-" would itself be
    // escaped, and "-" would come out as "\e-".
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    return escaped;
}

// A piece of a usage entry in one font: 'B' an option, 'I' a value or operand to fill in,
// 'R' the brackets, bars, dots and the blanks beside them.
struct Run {
    QChar font;
    QString text;
};

// One usage entry ("[--home DIR]") as lines of font macros, each line alternating two fonts
// (".RB [ \-\-home", ".IR DIR ]"). A blank between two words starts a new line, as man joins
// lines with a blank; a blank beside a bracket, bar or dots stays in the roman run, quoted.
QStringList RoffLines(const QString& part)
{
    // Words, with 'S' for a blank.
    QList<Run> tokens;
    // Each pass moves i itself: by one over a blank, or to the end of a word. "[--home DIR]"
    // becomes "[", "--home", a blank, "DIR" and "]".
    for (qsizetype i = 0; i < part.size();) {
        const QChar c = part.at(i);
        if (c == QLatin1Char(' ')) {
            tokens.append({QLatin1Char('S'), QStringLiteral(" ")});
            ++i;
            continue;
        }
        const auto isMark = [](QChar m) {
            return m == QLatin1Char('[') || m == QLatin1Char(']') || m == QLatin1Char('|') || m == QLatin1Char('.');
        };
        qsizetype end = i + 1;
        // A word holds either marks alone or no marks, so "FILE|-" falls into "FILE", "|" and "-"
        // without any blank.
        while (end < part.size() && part.at(end) != QLatin1Char(' ') && isMark(part.at(end)) == isMark(c)) {
            ++end;
        }
        const QString word = part.mid(i, end - i);
        // An option needs something after its dash: "--json" is bold, while a lone "-" is an
        // operand and italic.
        const QChar font = isMark(c) ? QLatin1Char('R')
            : (word.size() > 1 && word.startsWith(QLatin1Char('-'))) ? QLatin1Char('B')
                                                                     : QLatin1Char('I');
        tokens.append({font, word});
        i = end;
    }
    // One empty line to begin with, so that lines.last() is valid from the first token on.
    QList<QList<Run>> lines(1);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        Run token = tokens.at(i);
        if (token.font == QLatin1Char('S')) {
            // In "[--home DIR]" the blank has a word on both sides and ends the line. In "[--json
            // | --csv]" both blanks touch the bar and turn roman, and the merge below makes them
            // one run, " | ".
            const bool besideMark = (i > 0 && tokens.at(i - 1).font == QLatin1Char('R'))
                || (i + 1 < tokens.size() && tokens.at(i + 1).font == QLatin1Char('R'));
            if (!besideMark) {
                if (!lines.last().isEmpty()) {
                    lines.append(QList<Run>());
                }
                continue;
            }
            token.font = QLatin1Char('R');
        }
        QList<Run>& line = lines.last();
        // Neighbours in one font must be one run: the macro changes font with every argument, so a
        // second roman run in a row would be set in the other font.
        if (!line.isEmpty() && line.last().font == token.font) {
            line.last().text += token.text;
            continue;
        }
        // A macro alternates two fonts; a third begins a line of its own.
        if (line.size() >= 2 && line.at(line.size() - 2).font != token.font) {
            lines.append(QList<Run>());
        }
        // The last line is looked up again here, because appending to lines may have moved its
        // elements and left the reference line invalid.
        lines.last().append(token);
    }
    QStringList out;
    for (const QList<Run>& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        if (line.size() == 1) {
            const Run& run = line.first();
            // A roman run stands as plain text. The "\&" has no width and keeps a text beginning
            // with a dot, such as "...", from being read as a request.
            out << (run.font == QLatin1Char('R') ? QStringLiteral("\\&") + RoffEscaped(run.text)
                                                : QLatin1Char('.') + run.font + QLatin1Char(' ') + RoffEscaped(run.text));
            continue;
        }
        // The first two runs name the macro, and the later ones are known to alternate the same
        // two fonts: roman, bold, roman gives ".RB" with three arguments.
        QString text = QLatin1Char('.') + line.at(0).font + line.at(1).font;
        for (const Run& run : line) {
            const QString escaped = RoffEscaped(run.text);
            text += QLatin1Char(' ') + (escaped.contains(QLatin1Char(' ')) ? QLatin1Char('"') + escaped + QLatin1Char('"') : escaped);
        }
        out << text;
    }
    return out;
}

}  // namespace

// Stops at the first mistake. line is filled along the way and not cleared first, so after false
// it still holds what was read before the mistake.
bool ReadCommandLine(const CommandLineForm& form, const QStringList& args, CommandLine& line, QString& error)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // Anything with two dashes counts as an option, declared or not, so a misspelt one is
        // reported rather than taken as an operand. With one dash, "-3x" is an operand unless
        // singleDash is set or it is declared, and "-" alone is too short to be an option.
        const bool looksLikeOption = arg.startsWith(QLatin1String("--"))
            || (arg.size() > 1 && arg.startsWith(QLatin1Char('-')) && (form.singleDash || Find(form, arg) != nullptr));
        if (optionsEnded || !looksLikeOption) {
            if (!form.takesOperands) {
                error = QStringLiteral("unexpected argument %1").arg(arg);
                return false;
            }
            line.operands << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Only two-dash spellings are split, at the first "=": "--home=a=b" gives "--home" and
        // "a=b". "-x=1" is looked up whole.
        const qsizetype equals = arg.startsWith(QLatin1String("--")) ? arg.indexOf(QLatin1Char('=')) : -1;
        const QString spelling = equals > 0 ? arg.left(equals) : arg;
        const CommandOption* option = Find(form, spelling);
        if (option == nullptr) {
            error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        }
        QString value;
        if (option->valueName.isEmpty()) {
            if (equals > 0) {
                error = QStringLiteral("%1 takes no value").arg(option->name);
                return false;
            }
        } else {
            if (equals > 0) {
                value = arg.mid(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is the value whatever it looks like, so "--level --json" gives
                // the value "--json". The increment keeps it from being read again.
                value = args.at(++i);
            } else {
                error = QStringLiteral("%1 needs a value").arg(option->name);
                return false;
            }
            // Refuses both "--home=" and an empty next argument, so an empty text under a name in
            // line.given means a flag.
            if (value.isEmpty()) {
                error = QStringLiteral("%1 has an empty value").arg(option->name);
                return false;
            }
        }
        // An alias is stored under the declared name, which is what Has and the group check ask
        // for. A repeated option replaces its earlier value.
        line.given.insert(option->name, value);
    }
    // Counts names, not occurrences, so one option given twice does not break the rule. Groups
    // marked ruleOnly are checked like the others.
    for (const OnlyOneOf& group : form.onlyOneOf) {
        QStringList given;
        for (const QString& name : group.names) {
            if (line.Has(name)) {
                given << name;
            }
        }
        if (given.size() > 1) {
            error = QStringLiteral("only one of %1").arg(Listed(given));
            return false;
        }
    }
    return true;
}

// number is written only on success; after a mistake it keeps the value it had.
bool ReadNumber(const QString& name, const QString& text, qint64 low, qint64 high, qint64& number, QString& error)
{
    bool ok = false;
    // ok is false for an empty text, for one that is not a number and for one beyond 64 bits, so
    // all of these get the same message as a number out of range.
    const qint64 read = text.toLongLong(&ok);
    if (!ok || read < low || read > high) {
        // The user's own text is filled in last, so that a "%1" inside it cannot be taken for a
        // place marker by a later arg.
        error = high == std::numeric_limits<qint64>::max()
            ? QStringLiteral("%1 takes a whole number of at least %2, not %3").arg(name).arg(low).arg(text)
            : QStringLiteral("%1 takes a whole number from %2 to %3, not %4").arg(name).arg(low).arg(high).arg(text);
        return false;
    }
    number = read;
    return true;
}

QString UsageLine(const CommandLineForm& form, qsizetype width)
{
    const QStringList parts = UsageParts(form);
    QString text = form.usage;
    // One wider than the name, for the blank that separates it from the first entry.
    const QString indent(form.usage.size() + 1, QLatin1Char(' '));
    qsizetype lineStart = 0;
    for (const QString& part : parts) {
        // Counts the current line, a blank and the entry; exactly width still fits. The second
        // condition breaks only a line that already has an entry, so an entry too long for any
        // line stands alone instead of leaving an empty line before it.
        if (text.size() - lineStart + 1 + part.size() > width && text.size() > lineStart + indent.size()) {
            text += QLatin1Char('\n');
            lineStart = text.size();
            text += indent + part;
        } else {
            text += QLatin1Char(' ') + part;
        }
    }
    return text;
}

QString UsageRoff(const CommandLineForm& form)
{
    QStringList lines{QStringLiteral(".B ") + RoffEscaped(form.usage)};
    for (const QString& part : UsageParts(form)) {
        lines << RoffLines(part);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString OptionsHelp(const CommandLineForm& form)
{
    // Help begins 13 characters in: two blanks and a field of 11. "--level N" has 9 characters and
    // is padded; a left part of 10 or more gets two blanks instead, pushing its first help line
    // right while the continuation lines stay at 13.
    constexpr qsizetype Column = 11;
    QString text;
    for (const CommandOption& option : form.options) {
        if (option.help.isEmpty()) {
            continue;
        }
        // A value that lists its choices ("standard|free") is told by the help itself.
        const QString left = option.valueName.contains(QLatin1Char('|')) ? option.name : Shown(option);
        const QStringList lines = option.help.split(QLatin1Char('\n'));
        text += QStringLiteral("  ") + (left.size() < Column - 1 ? left.leftJustified(Column) : left + QStringLiteral("  "))
            + lines.first() + QLatin1Char('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            text += QString(Column + 2, QLatin1Char(' ')) + lines.at(i) + QLatin1Char('\n');
        }
    }
    return text;
}

}  // namespace tarvelon
