// The command lines of simplify, analyse, generate, check, report and edit.
#include "cli/commandforms.h"


namespace tarvelon::cli {

namespace {

// Builds one CommandDeclaration per command from small option helpers, and reads arguments against
// it. FindCommand makes the declarations and hands out pointers to them; ReadCommand passes a
// declaration's form to ReadCommandLine and, on failure, prints the error with a usage line made
// from the same form. Since parsing and usage share that form, an option added to it reaches both.
CommandOption Flag(const QString& name, const QString& help)
{
    // Filled by position: name, value name, help, aliases, required, inUsage. A member inserted in
    // the middle of CommandOption would shift the values here and in the two helpers below.
    return {name, {}, help, {}, false, true};
}

// Differs from Flag in the value name, the word that stands for the value, such as N or FILE. The
// option starts out optional and without aliases; a caller changes that on the returned copy, as
// Generate does for --level.
CommandOption Valued(const QString& name, const QString& valueName, const QString& help)
{
    return {name, valueName, help, {}, false, true};
}

// The last false keeps --help out of the usage line, and "-h" is its alias.
CommandOption HelpOption()
{
    return {QStringLiteral("--help"), {}, QStringLiteral("this text"), {QStringLiteral("-h")}, false, false};
}

// Shared by simplify, analyse and check, which differ only in wording. per completes the help of
// --json: "entry" gives "one JSON object per entry". The name also goes into the usage, which
// begins the command's error messages.
CommandDeclaration Inputs(const QString& name, const QString& operand, const QString& about, const QString& per)
{
    CommandDeclaration d;
    d.form.usage = QStringLiteral("tarvelon ") + name;
    d.form.operands = operand;
    d.form.options = {Flag(QStringLiteral("--json"), QStringLiteral("one JSON object per ") + per), HelpOption()};
    d.about = about;
    return d;
}

CommandDeclaration Generate()
{
    CommandDeclaration d;
    d.form.usage = QStringLiteral("tarvelon generate");
    d.form.takesOperands = false;
    d.form.singleDash = true;
    // Made apart because it has to be marked required before it goes into the list: the list holds
    // copies, so a later change to level would have no effect. Report prepares its special options
    // first for the same reason.
    CommandOption level = Valued(QStringLiteral("--level"), QStringLiteral("N"), QStringLiteral("the level, 1 to 18"));
    level.required = true;
    // The range of 1 to 18 and the defaults are only words for the help; the form carries no check
    // of them, so the code that reads the values has to apply them.
    d.form.options = {
        Flag(QStringLiteral("--json"), QStringLiteral("one JSON object per puzzle")),
        level,
        Valued(QStringLiteral("--count"), QStringLiteral("K"), QStringLiteral("how many puzzles (default 1)")),
        Valued(QStringLiteral("--seed"), QStringLiteral("S"),
               QStringLiteral("a seed, so that a run can be repeated (default: a random one)")),
        Valued(QStringLiteral("--lang"), QStringLiteral("CODE"),
               QStringLiteral("the language of the word problems' stories, e.g. de (default: en);\n"
                              "the numbers and answers are the same in every language")),
        HelpOption(),
    };
    d.about = QStringLiteral("Makes puzzles of a level as \"Solve a puzzle\" does.\n");
    return d;
}

CommandDeclaration Report()
{
    CommandDeclaration d;
    d.form.usage = QStringLiteral("tarvelon report");
    d.form.operands = QStringLiteral("LOG|FOLDER|- ...");
    CommandOption steps = Flag(QStringLiteral("--steps"), QStringLiteral("one row per action (CSV; with --json, JSON Lines)"));
    steps.inUsage = false;  // shown in the choice of forms
    CommandOption codes = Flag(QStringLiteral("--codes"),
                               QStringLiteral("the codes marked beside each log in the replay (LOG.codes), one CSV\n"
                                              "row each: log, session, time, code, note, section and step"));
    // Left out of the usage's own list, as the choice of forms in onlyOneOf already shows --codes.
    codes.inUsage = false;
    CommandOption pseudonymise = Valued(QStringLiteral("--pseudonymise"), QStringLiteral("KEY"),
                                        QStringLiteral("replace class, names and log paths by keyed pseudonyms,\n"
                                                       "on standard error too"));
    // Both spellings are accepted; the help and usage are declared with the first.
    pseudonymise.aliases = {QStringLiteral("--pseudonymize")};
    CommandOption codebook = Flag(QStringLiteral("--codebook"),
                                  QStringLiteral("print the codebook (every column of every form, its type, unit and\n"
                                                 "meaning, and the rules its values follow) and nothing else"));
    codebook.inUsage = false;
    d.form.options = {
        Flag(QStringLiteral("--json"), QStringLiteral("JSON Lines, one object per row, every row with the same keys")),
        Flag(QStringLiteral("--csv"), QStringLiteral("comma-separated values with a header row")),
        steps,
        Flag(QStringLiteral("--datashop"), QStringLiteral("DataShop tab-delimited transactions, one row per attempt at a step")),
        codes,
        Valued(QStringLiteral("--html"), QStringLiteral("FILE"),
               QStringLiteral("also write a page on the study to FILE: the classes side by side,\n"
                              "a section per class with a row per learner, levels, puzzles given up,\n"
                              "learning curves")),
        Valued(QStringLiteral("--summary"), QStringLiteral("FILE"),
               QStringLiteral("also write what each log held to FILE, one JSON line per session")),
        Valued(QStringLiteral("--jobs"), QStringLiteral("N"),
               QStringLiteral("replay N logs at a time (default: the number of cores)")),
        pseudonymise,
        Valued(QStringLiteral("--idle"), QStringLiteral("SECONDS"),
               QStringLiteral("a pause between two entries longer than this is idle, left out of\n"
                              "time spent, times to solve and DataShop durations (default: 300)")),
        Valued(QStringLiteral("--timezone"), QStringLiteral("ZONE"),
               QStringLiteral("read starts written without a zone, or with one the report does\n"
                              "not know, in ZONE: a name such as Europe/Berlin, UTC, or +01:00")),
        Valued(QStringLiteral("--date-locale"), QStringLiteral("LOCALE"),
               QStringLiteral("read a start whose date locales write alike for different\n"
                              "days (5/1/27) as LOCALE writes it, such as en_AU or es_ES")),
        codebook,
        Flag(QStringLiteral("--strict"),
             QStringLiteral("entries the program never writes and time stamps that run backwards\n"
                            "(told on standard error in any case) give status 1")),
        HelpOption(),
    };
    // These strings have to match the option names above letter for letter, since a group refers
    // to its options by name.
    const QString json = QStringLiteral("--json"), csv = QStringLiteral("--csv"), datashop = QStringLiteral("--datashop");
    // Each group names options that exclude one another. Only the first has text for the usage
    // line, and that text covers the whole choice; the others add the pairs it does not rule out.
    // --steps and --json share no group, so "--steps --json" is accepted, while "--steps --csv"
    // breaks the second group. One group with --codes, --steps and --json together would forbid
    // --steps with --json too, hence the separate pairs.
    d.form.onlyOneOf = {
        {{json, csv, datashop}, QStringLiteral("[--json | --csv | --steps [--json] | --datashop | --codes]"), false},
        {{QStringLiteral("--steps"), csv, datashop}, {}, true},
        // The codes are a form of their own; --steps takes --json.
        {{QStringLiteral("--codes"), json}, {}, true},
        {{QStringLiteral("--codes"), csv}, {}, true},
        {{QStringLiteral("--codes"), QStringLiteral("--steps")}, {}, true},
        {{QStringLiteral("--codes"), datashop}, {}, true},
    };
    d.about = QStringLiteral(
        "Replays research logs without showing them, each read as a stream, and prints\n"
        "their rows with the sessions in time order: one row per section (level, puzzle, outcome, costly\n"
        "tries, seconds, score, level after) with the log, session, class, students and\n"
        "start. Every \"Start: \" entry of a log begins a session (numbered 1, 2, ...) with\n"
        "its own class, students and start, at score 0. A folder gives its files, sorted,\n"
        "recursively, each named by its path inside the folder (its recordings and the files\n"
        "kept beside its logs passed by); \"-\" reads standard input.\n"
        "\"--\" ends the options.\n");
    return d;
}

CommandDeclaration Edit()
{
    CommandDeclaration d;
    d.form.usage = QStringLiteral("tarvelon edit");
    d.form.operands = QStringLiteral("FILE");
    d.form.singleDash = true;
    // edit has no --json, so it does not go through Inputs, which would add it.
    d.form.options = {HelpOption()};
    d.about = QStringLiteral(
        "Opens \"Make a file of equations\" on FILE (a new file when it does not exist yet):\n"
        "a table of its entries, each checked as \"tarvelon check\" checks it, to change,\n"
        "save and try. \"--\" ends the options.\n");
    return d;
}

}  // namespace

// Returns null for an unknown name. Analyse and Check dereference the result for their own literal
// names without a test, so renaming a command here has to be matched there.
const CommandDeclaration* FindCommand(const QString& command)
{
    // The six declarations are all built on the first call, whichever command is asked for, and
    // last until the program ends, so a caller may keep the pointer.
    static const CommandDeclaration simplify = Inputs(
        QStringLiteral("simplify"), QStringLiteral("EXPRESSION..."),
        QStringLiteral("Simplifies each expression as the program does; without expressions, reads one per\n"
                       "line from standard input. \"--\" ends the options.\n"),
        QStringLiteral("expression"));
    static const CommandDeclaration analyse = Inputs(
        QStringLiteral("analyse"), QStringLiteral("EQUATION..."),
        QStringLiteral("Tells for each equation whether the program accepts it, with its level and answer;\n"
                       "without equations, reads one per line from standard input. \"--\" ends the options.\n"),
        QStringLiteral("equation"));
    static const CommandDeclaration check = Inputs(
        QStringLiteral("check"), QStringLiteral("FILE|-"),
        QStringLiteral("Tells what the program will do with each entry of a file of equations and word\n"
                       "problems. FILE may be a named pipe, or \"-\" for standard input. \"--\" ends the\n"
                       "options.\n"),
        QStringLiteral("entry"));
    static const CommandDeclaration generate = Generate();
    static const CommandDeclaration report = Report();
    static const CommandDeclaration edit = Edit();
    if (command == QLatin1String("simplify")) {
        return &simplify;
    }
    // Both spellings give the same declaration, so the usage reads "tarvelon analyse" for either.
    if (command == QLatin1String("analyse") || command == QLatin1String("analyze")) {
        return &analyse;
    }
    if (command == QLatin1String("generate")) {
        return &generate;
    }
    if (command == QLatin1String("check")) {
        return &check;
    }
    if (command == QLatin1String("report")) {
        return &report;
    }
    if (command == QLatin1String("edit")) {
        return &edit;
    }
    return nullptr;
}

// A separate list from the comparisons in FindCommand: a new command has to be added in both
// places. The spelling "analyze" is not listed, as it names no command of its own.
const QStringList& CommandNames()
{
    static const QStringList names{QStringLiteral("simplify"), QStringLiteral("analyse"), QStringLiteral("generate"),
                                   QStringLiteral("check"),    QStringLiteral("report"),  QStringLiteral("edit")};
    return names;
}

// A usage of several lines is indented to stand under the first: "usage: " has seven characters,
// so seven blanks follow each line break. The result has no line break at its end; callers add
// one.
QString UsageAfterError(const CommandDeclaration& command)
{
    return QStringLiteral("usage: ") + UsageLine(command.form).replace(QLatin1Char('\n'), QStringLiteral("\n       "));
}

// On true, line holds the options and operands. On false, the error and usage are already written
// to err and line is not to be used; the caller only picks the exit status, which is 2 in Check.
bool ReadCommand(const CommandDeclaration& command, const QStringList& args, QTextStream& err, CommandLine& line)
{
    QString error;
    if (ReadCommandLine(command.form, args, line, error)) {
        return true;
    }
    // form.usage is the program and command name, so the message begins like "tarvelon check: ",
    // the same prefix Check writes in its own errors.
    err << command.form.usage << ": " << error << '\n' << UsageAfterError(command) << '\n';
    return false;
}

}  // namespace tarvelon::cli
