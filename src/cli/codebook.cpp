// The codebook of the report: every column of every form with its type, unit and meaning, and
// the rules the values follow. The columns are listed from the declared ones (SectionColumns,
// StepColumns, DataShopColumns), so the codebook names exactly what the report writes.
#include "cli/codebook.h"

#include "cli/reportcolumns.h"
#include "cli/reportwriters.h"

#include <map>

namespace tarvelon::cli {

namespace {

// Joins the declared columns of the report's forms with descriptions kept in static maps, and
// renders the result as one Markdown text. Described looks each column up by name, in the identity
// map or in the form's own, and Table writes the rows. Codebook does this for the section and step
// forms, then adds the summary keys, the codes table, the DataShop columns and the rules.
// SummaryKeys gives out names from the same array that the summary table is made from, so the two
// agree.
struct Entry {
    const char* type;
    const char* unit;
    const char* meaning;
};

// What the identity columns hold, the same in both row forms.
const std::map<QString, Entry>& IdentityEntries()
{
    // Built on the first call and kept until the program ends, so iterators and references into it
    // stay valid. The order of the entries here has no effect: the map sorts by name, and the
    // printed rows follow the declared columns.
    static const std::map<QString, Entry> entries{
        {QStringLiteral("log"), {"text", "", "the log's name: its path inside the folder given, or as given"}},
        {QStringLiteral("session"), {"integer", "", "the session within its log, from 1: every \"Start: \" entry begins one"}},
        {QStringLiteral("class"), {"text", "", "the \"Class: \" entry, as the class was first written in the study"}},
        {QStringLiteral("students"), {"text", "", "the \"Students: \" entry as typed"}},
        {QStringLiteral("learner"), {"text", "", "the learner id: tidied class and sorted names (see the rules)"}},
        {QStringLiteral("started"), {"text (ISO 8601)", "", "the session's start with its offset; empty when not read"}},
    };
    return entries;
}

// Descriptions for the section rows' columns that are not identity columns. The key must equal the
// name declared in SectionColumns: a column without a match is printed as "(undescribed)", and an
// entry without a column is not printed at all.
const std::map<QString, Entry>& SectionEntries()
{
    static const std::map<QString, Entry> entries{
        {QStringLiteral("section"), {"integer", "", "the section's number within the log, from 1"}},
        {QStringLiteral("level"), {"integer", "level 1-18", "the level the section was played at"}},
        {QStringLiteral("puzzle"), {"text", "", "the puzzle's text; its number in brackets without one; \"End\" for the last"}},
        {QStringLiteral("outcome"), {"text", "", "\"solved\", \"gave up\", \"passed by\" (a puzzle of a file given up a second time: the file went on), \"ended\" (still open when the program was ended from outside: no learner's give-up) or \"none\""}},
        {QStringLiteral("tries"), {"integer", "guesses", "the guesses that cost a point"}},
        {QStringLiteral("seconds"), {"integer", "seconds", "the whole section, separator to separator, in class (idle pauses included)"}},
        {QStringLiteral("score"), {"integer", "points", "the score after the section"}},
        {QStringLiteral("level_after"), {"integer", "level 1-18", "the level after the section"}},
        {QStringLiteral("seconds_to_solve"), {"integer or empty", "seconds",
                                              "from the puzzle's appearance to its right answer, idle pauses left out; "
                                              "empty (JSON null) when not solved"}},
        {QStringLiteral("idle"), {"integer", "seconds", "pauses between two entries longer than --idle (default 300 s)"}},
        {QStringLiteral("feedback"), {"text", "", "\"on\" or \"off\": whether the screens said why a guess or an action was wrong, as the session's log states it (\"Feedback: \"); empty for a log that does not"}},
        {QStringLiteral("language"), {"text", "", "the windows' language the log states (\"Language: \": en, de, fr, es); empty when not stated"}},
        {QStringLiteral("version"), {"text", "", "the program's version the log states (\"Version: \"); empty when not stated"}},
        {QStringLiteral("mode"), {"text", "", "the operating mode the log states (\"Mode: \", research); empty when not stated"}},
    };
    return entries;
}

// Kept apart from SectionEntries because the two forms share names with different meanings:
// "seconds" is the length of a whole section there and the time since the puzzle appeared here.
// "feedback", "language", "version" and "mode" are worded alike in both maps, so a change to one
// of them belongs in both.
const std::map<QString, Entry>& StepEntries()
{
    static const std::map<QString, Entry> entries{
        {QStringLiteral("section"), {"integer", "", "the section's number within the log, from 1"}},
        {QStringLiteral("step"), {"integer", "", "the action's number within its section, from 1"}},
        {QStringLiteral("time"), {"text (ISO 8601)", "",
                                  "when the action's answer or equation was given (the entry typed, not the "
                                  "button pressed), or of its verb without one; empty without a start"}},
        {QStringLiteral("seconds"), {"integer", "seconds",
                                     "since the puzzle appeared (since the section's separator before it did)"}},
        {QStringLiteral("level"), {"integer", "level 1-18", "the level the learners stood at when the action began"}},
        {QStringLiteral("puzzle"), {"text", "", "the section's puzzle so far, or empty"}},
        {QStringLiteral("action"), {"text", "", "the verb as logged: Solve, Guess, Take off weights, Subtract, Model, Level, ..."}},
        {QStringLiteral("input"), {"text", "", "what was typed for it"}},
        {QStringLiteral("outcome"), {"text", "",
                                     "\"correct\", \"incorrect\", \"refused\", \"error\" (an equation refused), "
                                     "\"gave up\", \"ended\" (the give-up a screen logged as the program was ended from outside), "
                                     "or empty for navigation"}},
        {QStringLiteral("message"), {"text", "", "the program's words for a refusal, a wrong guess or a refused equation"}},
        {QStringLiteral("score"), {"integer", "points", "the score after the action"}},
        {QStringLiteral("level_after"), {"integer", "level 1-18", "the level after the action"}},
        {QStringLiteral("duration"), {"integer", "seconds", "since the session's action before (since its start for the first)"}},
        {QStringLiteral("feedback"), {"text", "", "\"on\" or \"off\": whether the screens said why a guess or an action was wrong, as the session's log states it (\"Feedback: \"); empty for a log that does not"}},
        {QStringLiteral("language"), {"text", "", "the windows' language the log states (\"Language: \": en, de, fr, es); empty when not stated"}},
        {QStringLiteral("version"), {"text", "", "the program's version the log states (\"Version: \"); empty when not stated"}},
        {QStringLiteral("mode"), {"text", "", "the operating mode the log states (\"Mode: \", research); empty when not stated"}},
        {QStringLiteral("codes"), {"text", "", "the codes a researcher marked beside the log in the replay (LOG.codes) that fall in this step, joined by \"; \""}},
        {QStringLiteral("shown"), {"text", "", "what the learners saw of the message: the message, or empty where the log says feedback was off and the message was the screen's feedback line; empty when the log does not state its feedback"}},
    };
    return entries;
}

// Pairs a key with its description in place, so the summary table needs no lookup and cannot have
// an undescribed row.
struct SummaryKey {
    const char* name;
    Entry entry;
};

// An array and not a map, because the order is part of the result: both the codebook's table and
// SummaryKeys follow it. Plain character pointers let it be constexpr; the names become QString
// where they are used.
constexpr SummaryKey kSummaryKeys[] = {
    {"log", {"text", "", "the log's name"}},
    {"session", {"integer", "", "the session within its log"}},
    {"class", {"text", "", "as in the rows"}},
    {"students", {"text", "", "as in the rows"}},
    {"learner", {"text", "", "as in the rows"}},
    {"started", {"text (ISO 8601)", "", "as in the rows"}},
    {"entries", {"integer", "entries", "the log's entries"}},
    {"sections", {"integer", "sections", "the session's sections"}},
    {"skipped_lines", {"integer", "lines", "the log's lines skipped: unreadable, with a negative stamp, or damaged"}},
    {"problems", {"list of text", "", "the messages about the log"}},
};

// A bare "|" would end a Markdown table cell early, so "a|b" is written as "a\|b". Other Markdown
// signs pass through, which lets a meaning use them.
QString Cell(const char* text)
{
    QString cell = QString::fromUtf8(text);
    cell.replace(QLatin1Char('|'), QLatin1String("\\|"));
    return cell;
}

// Appends to out and keeps the order of rows; with no rows, the two heading lines still appear.
void Table(QString& out, const std::vector<std::pair<QString, Entry>>& rows)
{
    out += QStringLiteral("| column | type | unit | meaning |\n| --- | --- | --- | --- |\n");
    for (const auto& [name, entry] : rows) {
        // The four values go in with a single arg call, which fills the places in one pass.
        // Chained calls would also replace a "%1" that came in with a meaning. The name stands
        // between backquotes and does not go through Cell, so a column name must contain neither
        // "|" nor a backquote.
        out += QStringLiteral("| `%1` | %2 | %3 | %4 |\n")
                   .arg(name, Cell(entry.type), Cell(entry.unit), Cell(entry.meaning));
    }
}

// Gives one row per declared column, in declared order, so a column can be undescribed but never
// absent. The column's ofIdentity flag decides which map is asked; own is not a fallback for an
// identity column, nor the other way round.
template <typename Row>
std::vector<std::pair<QString, Entry>> Described(std::span<const Column<Row>> columns,
                                                 const std::map<QString, Entry>& own)
{
    // Takes the place of a missing description, so that a gap shows in the printed text instead of
    // dropping the row.
    static const Entry undescribed{"", "", "(undescribed)"};
    std::vector<std::pair<QString, Entry>> rows;
    for (const Column<Row>& column : columns) {
        const QString name = QString::fromLatin1(column.name);
        const auto found = column.ofIdentity ? IdentityEntries().find(name) : own.find(name);
        // The result must be compared with the end of the map that was searched, since iterators
        // of two different maps cannot be compared. That is why the flag is tested again here.
        const bool known = column.ofIdentity ? found != IdentityEntries().end() : found != own.end();
        // Copies the entry, but only its pointers: the texts are string literals, which last as
        // long as the program.
        rows.emplace_back(name, known ? found->second : undescribed);
    }
    return rows;
}

// A raw string, so quotes, backquotes and line breaks come out as they stand; a closing
// parenthesis directly followed by a double quote would end it. The numbers are plain prose, tied
// to no constant: the idle default of 300 seconds is written here, in the "idle" column's meaning
// and in the --idle option's help, so a change has to reach each of them.
constexpr const char* kRules = R"(## Rules

- **Order.** Every form puts the sessions in time order (each session's start), whatever the
  order of the files or arguments; a session's rows follow the log. Sessions whose start is not
  read, and standard input, come after the others in the order given. The table keeps a log's
  sessions under its name and orders whole logs by their earliest start.
- **Learner.** The class and the names of "Students: " are tidied (blanks and letter case made
  alike, dots they end in dropped), the names sorted and their joining words ("&", "+", ",",
  ";", "/", "and", "und", "u.", "et", "y", "en") dropped: "Ann und Bob" in 7b and "Bob u. Ann."
  in 7B. are one learner, `7b: ann & bob`. A class is written throughout as first written.
- **Models.** A model the program took is correct when its solution equals the puzzle's answer
  (within 0.00001, as a guess is checked), incorrect otherwise; one it refused is an error. A
  word problem has one model step however often it is modelled, and a give-up before any model
  is a hint on that step.
- **Levels.** A step that begins before its section's puzzle is drawn (a refused equation, a
  change of level) stands at the level the learners stood at.
- **Times.** Times count from the session's start with the log's stamps. An attempt's time is
  when its answer was given. A pause between two entries longer than `--idle SECONDS` (default
  300) is idle: counted in `idle`, left out of `seconds_to_solve`, the page's time spent and
  medians, and DataShop's Duration (sec).
- **Starts.** A start is read in the date and time forms of every locale of the system's
  locale data; a date those forms read as more than one day is not read (`--date-locale`
  names the logs' locale). `--timezone` gives the zone of a start without one, never its date.
  A session without a start the report reads has no DataShop rows and no steps on the page's
  learning curves.
- **Damage.** A run of bytes that is not text (NUL bytes) is skipped to the last of them on its
  line and named with its line and size; reading goes on.
- **Condition.** A session's log states its condition after "Start: " (`Feedback: `,
  `Language: `, `Version: `, `Mode: `); the rows carry it, and `shown` (and DataShop's
  Feedback Text) leave out the screen's feedback line where feedback was off. Older logs state
  none: their condition columns are empty.
- **Endings.** A session ended from outside (`Ended: ` in the log: a shutdown, a signal, the
  desktop session ending) ends its open puzzle as "ended", which counts in no give-up rate,
  level or puzzle figure of the page and is no hint in DataShop.
- **Pseudonyms.** `--pseudonymise KEY` replaces class, names, learners and logs by keyed
  pseudonyms, and every word of the study's learners' names in puzzles, typed entries and
  messages by `name-...`.
)";

}  // namespace

// Builds the whole text anew on each call. Every part begins with its own blank line and heading,
// because a Markdown table runs on until a blank line ends it.
QString Codebook()
{
    QString out = QStringLiteral(
        "# The report's codebook\n\n"
        "What every column of `tarvelon report` holds: the rows per section (the table, `--csv`, "
        "`--json`), the rows per action (`--steps`), the summary file (`--summary`) and DataShop "
        "(`--datashop`). CSV and JSON Lines have the same columns in the same order; a number "
        "missing in CSV is an empty field, in JSON `null`. `tarvelon report --codebook` prints "
        "this text.\n\n");
    out += QStringLiteral("## Sections (one row per section)\n\n");
    // The columns and the map have to be of the same form. The compiler does not check this, as
    // both maps have one type: StepEntries here would compile and print wrong meanings or
    // "(undescribed)".
    Table(out, Described(SectionColumns(), SectionEntries()));
    out += QStringLiteral("\n## Steps (one row per action, `--steps`)\n\n");
    Table(out, Described(StepColumns(), StepEntries()));
    out += QStringLiteral("\n## Summary (`--summary FILE`, one JSON line per session)\n\n");
    // The summary keys are not Column objects, so Described cannot take them; the pairs that Table
    // expects are made here.
    std::vector<std::pair<QString, Entry>> keys;
    for (const SummaryKey& key : kSummaryKeys) {
        keys.emplace_back(QString::fromLatin1(key.name), key.entry);
    }
    Table(out, keys);
    // Written out by hand, unlike the tables above. The names and their order repeat the heading
    // line of the codes form, "log,session,time,code,note,section,step", and nothing links the
    // two, so a column added there has to be added here as well.
    out += QStringLiteral(
        "\n## Codes (`--codes`, CSV, one row per code marked beside a log in the replay)\n\n"
        "| column | type | unit | meaning |\n| --- | --- | --- | --- |\n"
        "| `log` | text | | as in the rows |\n"
        "| `session` | integer | | the session the code was marked in |\n"
        "| `time` | text (ISO 8601) | | the moment marked, as the step rows write times |\n"
        "| `code` | text | | the code, from the researcher's list |\n"
        "| `note` | text | | the researcher's note; left out under `--pseudonymise` |\n"
        "| `section` | integer or empty | | the section of the first step at or after the code; empty after the session's last step |\n"
        "| `step` | integer or empty | | that step within its section |\n");
    out += QStringLiteral("\n## DataShop (`--datashop`, tab-delimited, one row per attempt)\n\n"
                          "| column | meaning |\n| --- | --- |\n");
    // These columns bring their own meaning, so no map is needed, and the table has only two
    // columns. The names go through Cell, as they are printed without backquotes.
    for (const DataShopColumn& column : DataShopColumns()) {
        out += QStringLiteral("| %1 | %2 |\n").arg(Cell(column.name), Cell(column.meaning));
    }
    // The extra line break makes the blank line that separates the DataShop table from the "##
    // Rules" heading.
    out += QLatin1Char('\n') + QString::fromUtf8(kRules);
    return out;
}

// Returns a fresh list in the array's order; adding a key to kSummaryKeys is enough for it to
// appear here.
QStringList SummaryKeys()
{
    QStringList names;
    for (const SummaryKey& key : kSummaryKeys) {
        names << QString::fromLatin1(key.name);
    }
    return names;
}

}  // namespace tarvelon::cli
