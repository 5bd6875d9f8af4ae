// tarvelon check: what the program will do with each entry of a file of equations.
#include "cli/commands.h"

#include "session/session.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "puzzles/equationfile.h"
#include "puzzles/numberreading.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace tarvelon::cli {

namespace {

// No one is there to answer: a disk error is given up at once (Cancel), and remembered.
class UnattendedDialogs final : public Dialogs {
public:
    void Message(const QString&, const QString&) override {}
    bool RetryCancel(const QString&, const QString& text) override
    {
        lastError = text;
        return false;
    }
    std::optional<QString> Input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString OpenFile(const QString&, const QString&, const QString&, const QString&, bool) override { return {}; }
    QString GetDir(const QString&) override { return {}; }
    void Beep() override {}

    QString lastError;
};

// usable decides which fields count: level and answer when it is true, reason when it is false.
// entry counts from 1, as the table's rows do.
struct EntryVerdict {
    int entry = 0;
    bool wordProblem = false;
    QString text;
    bool usable = false;
    int level = 0;
    float answer = 0;
    QString reason;
    bool playedAnyway = false;  // unusable, yet the game plays it with a wrong answer
};

QString Kind(const EntryVerdict& v) { return v.wordProblem ? QStringLiteral("word problem") : QStringLiteral("equation"); }

// playedAnyway is not written: a word problem that the game would still play differs from other
// unusable entries only in its reason.
QString JsonLine(const EntryVerdict& v)
{
    QString line = QStringLiteral("{\"entry\": ") + QString::number(v.entry) + QStringLiteral(", \"kind\": ")
        + JsonString(Kind(v)) + QStringLiteral(", \"text\": ") + JsonString(v.text);
    if (v.usable) {
        return line + QStringLiteral(", \"usable\": true, \"level\": ") + QString::number(v.level)
            + QStringLiteral(", \"answer\": ") + JsonNumber(v.answer) + QLatin1Char('}');
    }
    return line + QStringLiteral(", \"usable\": false, \"reason\": ") + JsonString(v.reason) + QLatin1Char('}');
}

// One line of the table: line breaks and tabs inside a value are shown escaped.
QString Shortened(QString text, qsizetype length)
{
    // Escaping comes before measuring, so that length counts both characters of each escape.
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    // The ellipsis takes one of the places: with a length of 60, a text of 61 characters keeps 59
    // and the mark.
    return text.size() <= length ? text : text.left(length - 1) + QChar(0x2026);
}

}  // namespace

// Reads the file into table, takes the entries one after another keeping a verdict for each, and
// prints at the end, because the table's column width depends on all the verdicts. A wrong
// argument or a file that cannot be opened returns 2 with nothing on standard output; a line that
// stops the reading also gives 2, but the entries that were read are still printed.
int Check(const QStringList& args, Streams& io)
{
    bool json = false;
    QStringList files;
    bool optionsEnded = false;
    for (const QString& arg : args) {
        // After the first "--" even "--json" is a file name. A lone "-" gets to the file list
        // either way, as it does not start with two dashes.
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && arg == QLatin1String("--json")) {
            json = true;
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--"))) {
            io.err << "tarvelon check: unknown option " << arg << "\nusage: tarvelon check [--json] FILE|-\n";
            return 2;
        } else {
            files << arg;
        }
    }
    if (files.size() != 1) {
        io.err << "tarvelon check: give exactly one file of equations\nusage: tarvelon check [--json] FILE|-\n";
        return 2;
    }
    const QString path = files.first();
    // This holds after "--" too, so a file that is really named "-" has to be given as "./-".
    const bool standardInput = path == QLatin1String("-");
    const QFileInfo info(path);
    if (!standardInput && !info.exists()) {
        io.err << "tarvelon check: " << path << ": no such file\n";
        return 2;
    }
    if (!standardInput && info.isDir()) {
        io.err << "tarvelon check: " << path << ": is a directory\n";
        return 2;
    }

    ManualClock clock;
    // A fixed seed, so that whatever the session draws from it is the same in every run.
    SeededRandom random(1);
    UnattendedDialogs dialogs;
    Session session(clock, random, dialogs);
    FilePuzzles table;
    EquationFileReading reading;
    if (standardInput) {
        QFile input;
        // Opened without asking QFile to close the handle, so stdin itself stays open when input
        // is destroyed.
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            io.err << "tarvelon check: cannot read standard input: " << input.errorString() << "\n";
            return 2;
        }
        reading = ReadEquationFile(session, table, input, QStringLiteral("standard input"));
    } else {
        // Opened once, as it is: a named pipe is read as it comes.
        reading = ReadEquationFile(session, table, path);
    }
    // Covers only a file that could not be opened. A line that stopped the reading is reported
    // further down, along with the entries.
    if (!reading.Opened) {
        io.err << "tarvelon check: cannot read " << path << ": " << reading.Error << "\n";
        return 2;
    }

    QList<EntryVerdict> verdicts;
    const int count = session.FilePuzzleCount;
    for (int entry = 1; entry <= count; ++entry) {
        EntryVerdict v;
        v.entry = entry;
        // Field 1 settles the kind. A word problem has its text in field 3 and its answer in field
        // 4; otherwise field 1 is the equation itself.
        v.wordProblem = FilePuzzles::IsWordProblem(table.Field(entry, 1));
        v.text = v.wordProblem ? table.Field(entry, 3) : table.Field(entry, 1);
        QString reason;
        // The call is given no entry number: it goes on from where the session stands. It must
        // therefore run once in each turn, whatever the verdict, or entry and the puzzle taken
        // would drift apart.
        v.usable = TakeNextFilePuzzle(session, table, &reason) == FilePuzzleChoice::Start;
        if (v.usable && v.wordProblem && !IsNumberInFull(table.Field(entry, 4))) {
            // The game plays it with what it reads ("12abc" as 12, "abc" as 0): not what the
            // teacher meant.
            v.usable = false;
            v.playedAnyway = true;
            // The two texts go in through one arg call. With a call for each, a "%3" inside the
            // teacher's answer would be replaced as well.
            v.reason = QStringLiteral("Line %1: the answer \"%2\" is not a number (the program would read it as %3)")
                           .arg(reading.AnswerLines[entry])
                           .arg(table.Field(entry, 4), SingleText(session.PuzzleAnswer));
        } else if (v.usable) {
            // Both values are what the call above left in the session, so they are copied before
            // the next turn takes another puzzle.
            v.level = session.Level;
            v.answer = session.PuzzleAnswer;
        } else if (entry == reading.CutOffEntry) {
            // Asked before the general reason, so that a cut-off word problem is named as such
            // even when the call gave a reason of its own.
            v.reason = QStringLiteral("The word problem is cut off by the end of the file");
        } else {
            v.reason = reason.isEmpty() ? QStringLiteral("The equation is not accepted") : reason;
        }
        verdicts << v;
    }

    QString stopped;
    QString stoppedReason;
    // One cause is reported, the first that holds. The empty file comes last, so that a file with
    // no entries because its reading stopped early is given that cause instead.
    if (reading.UnreadableLine != 0) {
        stopped = QStringLiteral("unreadable");
        stoppedReason = reading.Error + QStringLiteral("; reading stopped there");
    } else if (reading.LimitReached) {
        stopped = QStringLiteral("limit");
        stoppedReason = QStringLiteral("Only the first 100 entries are read; the rest of the file is left out");
    } else if (reading.CutOffEntry != 0) {
        stopped = QStringLiteral("end of file");
        stoppedReason = QStringLiteral("Entry %1, a word problem, is cut off by the end of the file").arg(reading.CutOffEntry);
    } else if (count == 0) {
        stopped = QStringLiteral("empty");
        stoppedReason = QStringLiteral("The file holds no entries");
    }

    // An unreadable line gives 2, any other stop gives 1, and the loop below only ever raises 0 to
    // 1. A file whose entries are all usable but which runs past the limit thus ends with 1.
    int status = reading.UnreadableLine != 0 ? 2 : stopped.isEmpty() ? 0 : 1;
    for (const EntryVerdict& v : verdicts) {
        if (!v.usable && status == 0) {
            status = 1;
        }
    }

    if (json) {
        for (const EntryVerdict& v : verdicts) {
            io.out << JsonLine(v) << "\n";
        }
        // The stop is an object of its own after the entries, told apart by having "stopped" in
        // place of "entry".
        if (!stopped.isEmpty()) {
            io.out << "{\"stopped\": " << JsonString(stopped) << ", \"reason\": " << JsonString(stoppedReason) << "}\n";
        }
        io.out.flush();
        return status;
    }

    io.out << path << ": " << count << (count == 1 ? " entry" : " entries") << "\n";
    // The last entry has the highest number, so its digits set the column: 12 entries make it 2
    // wide.
    const int numberWidth = static_cast<int>(QString::number(count).size());
    qsizetype verdictWidth = 0;
    QStringList verdictTexts;
    // The verdicts are worded in a first pass, because the width of their column must be known
    // before the first row is printed.
    for (const EntryVerdict& v : verdicts) {
        verdictTexts << (v.usable ? QStringLiteral("level %1, answer %2").arg(v.level).arg(SingleText(v.answer))
                                  : v.playedAnyway ? QStringLiteral("unusable") : QStringLiteral("skipped"));
        verdictWidth = std::max(verdictWidth, verdictTexts.last().size());
    }
    for (qsizetype i = 0; i < verdicts.size(); ++i) {
        const EntryVerdict& v = verdicts.at(i);
        // 12 is the length of "word problem", the longer of the two kinds.
        io.out << QString::number(v.entry).rightJustified(numberWidth) << "  " << Kind(v).leftJustified(12) << "  "
               << verdictTexts.at(i).leftJustified(verdictWidth) << "  " << Shortened(v.text, 60) << "\n";
        if (!v.usable) {
            // 16 is the 12 of the kind and the two blanks on each side of it, so the reason starts
            // under the verdict.
            io.out << QString().leftJustified(numberWidth + 16) << "(" << v.reason << ")\n";
        }
    }
    if (!stopped.isEmpty()) {
        io.out << stoppedReason << "\n";
    }
    io.out.flush();
    return status;
}

}  // namespace tarvelon::cli
