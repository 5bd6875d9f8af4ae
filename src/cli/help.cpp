// The text each command-line form prints for --help.
#include "cli/help.h"

namespace tarvelon::cli {

namespace {

const char kExitStatus[] =
    "Exit status: 0 every input accepted, 1 an input rejected or unusable, 2 usage error or\n"
    "unreadable file.\n";

}  // namespace

QString CommandHelp(const QString& command)
{
    QString text;
    if (command == QLatin1String("simplify")) {
        text = QStringLiteral(
            "Usage: tarvelon simplify [--json] EXPRESSION...\n"
            "Simplifies each expression as the program does; without expressions, reads one per\n"
            "line from standard input. \"--\" ends the options.\n"
            "  --json     one JSON object per expression\n");
    } else if (command == QLatin1String("analyse") || command == QLatin1String("analyze")) {
        text = QStringLiteral(
            "Usage: tarvelon analyse [--json] EQUATION...\n"
            "Tells for each equation whether the program accepts it, with its level and answer;\n"
            "without equations, reads one per line from standard input. \"--\" ends the options.\n"
            "  --json     one JSON object per equation\n");
    } else if (command == QLatin1String("generate")) {
        text = QStringLiteral(
            "Usage: tarvelon generate [--json] --level N [--count K] [--seed S] [--lang CODE]\n"
            "Makes puzzles of a level as \"Solve a puzzle\" does.\n"
            "  --level    the level, 1 to 18\n"
            "  --count    how many puzzles (default 1)\n"
            "  --seed     a seed, so that a run can be repeated (default: a random one)\n"
            "  --lang     the language of the word problems' stories, e.g. de (default: en);\n"
            "             the numbers and answers are the same in every language\n"
            "  --json     one JSON object per puzzle\n"
            "An option's value follows it as the next argument or after \"=\": --level=5.\n");
    } else if (command == QLatin1String("check")) {
        text = QStringLiteral(
            "Usage: tarvelon check [--json] FILE|-\n"
            "Tells what the program will do with each entry of a file of equations and word\n"
            "problems. FILE may be a named pipe, or \"-\" for standard input. \"--\" ends the\n"
            "options.\n"
            "  --json     one JSON object per entry\n");
    } else if (command == QLatin1String("edit")) {
        text = QStringLiteral(
            "Usage: tarvelon edit FILE\n"
            "Opens \"Make a file of equations\" on FILE (a new file when it does not exist yet):\n"
            "a table of its entries, each checked as \"tarvelon check\" checks it, to change,\n"
            "save and try. \"--\" ends the options.\n");
    } else if (command == QLatin1String("report")) {
        text = QStringLiteral(
            "Usage: tarvelon report [--json | --csv | --steps [--json] | --datashop | --codes]\n"
            "                       [--html FILE] [--summary FILE] [--jobs N] [--pseudonymise KEY]\n"
            "                       [--idle SECONDS] [--timezone ZONE] [--date-locale LOCALE]\n"
            "                       [--strict] LOG|FOLDER|- ...\n"
            "Replays research logs without showing them, each read as a stream, and prints\n"
            "their rows with the sessions in time order: one row per section (level, puzzle, outcome, costly\n"
            "tries, seconds, score, level after) with the log, session, class, students and\n"
            "start. Every \"Start: \" entry of a log begins a session (numbered 1, 2, ...) with\n"
            "its own class, students and start, at score 0. A folder gives its files, sorted,\n"
            "recursively, each named by its path inside the folder (its recordings and the files\n"
            "kept beside its logs passed by); \"-\" reads standard input.\n"
            "\"--\" ends the options.\n"
            "  --json     JSON Lines, one object per row, every row with the same keys\n"
            "  --csv      comma-separated values with a header row\n"
            "  --steps    one row per action (CSV; with --json, JSON Lines)\n"
            "  --datashop DataShop tab-delimited transactions, one row per attempt at a step\n"
            "  --codes    the codes marked beside each log in the replay (LOG.codes), one CSV\n"
            "             row each: log, session, time, code, note, section and step\n"
            "  --html FILE  also write a page on the study to FILE: the classes side by side,\n"
            "             a section per class with a row per learner, levels, puzzles given up,\n"
            "             learning curves\n"
            "  --summary FILE  also write what each log held to FILE, one JSON line per session\n"
            "  --jobs N   replay N logs at a time (default: the number of cores)\n"
            "  --pseudonymise KEY  replace class, names and log paths by keyed pseudonyms,\n"
            "             on standard error too\n"
            "  --idle SECONDS  a pause between two entries longer than this is idle, left out of\n"
            "             time spent, times to solve and DataShop durations (default: 300)\n"
            "  --timezone ZONE  read starts written without a zone, or with one the report does\n"
            "             not know, in ZONE: a name such as Europe/Berlin, UTC, or +01:00\n"
            "  --date-locale LOCALE  read a start whose date locales write alike for different\n"
            "             days (5/1/27) as LOCALE writes it, such as en_AU or es_ES\n"
            "  --codebook  print the codebook (every column of every form, its type, unit and\n"
            "             meaning, and the rules its values follow) and nothing else\n"
            "  --strict   entries the program never writes and time stamps that run backwards\n"
            "             (told on standard error in any case) give status 1\n");
    } else {
        return {};
    }
    return text + QStringLiteral("  --help     this text\n") + QLatin1String(kExitStatus);
}

bool AsksForHelp(const QStringList& args)
{
    for (const QString& arg : args) {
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
