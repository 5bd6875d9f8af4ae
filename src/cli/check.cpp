// tarvelon check: what the program will do with each entry of a file of equations.
#include "cli/commands.h"
#include "cli/commandforms.h"

#include "session/session.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "puzzles/equationfile.h"
#include "puzzles/equationfilecheck.h"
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

QString Kind(const EntryVerdict& v) { return v.wordProblem ? QStringLiteral("word problem") : QStringLiteral("equation"); }

// Usable entries get level and answer, the others a reason. A note can follow either kind, and its
// key is left out when the note is empty.
QString JsonLine(const EntryVerdict& v)
{
    QString line = QStringLiteral("{\"entry\": ") + QString::number(v.entry) + QStringLiteral(", \"line\": ")
        + QString::number(v.line) + QStringLiteral(", \"kind\": ") + JsonString(Kind(v))
        + QStringLiteral(", \"text\": ") + JsonString(v.text);
    if (v.usable) {
        line += QStringLiteral(", \"usable\": true, \"level\": ") + QString::number(v.level)
            + QStringLiteral(", \"answer\": ") + JsonNumber(v.answer);
    } else {
        line += QStringLiteral(", \"usable\": false, \"reason\": ") + JsonString(v.reason);
    }
    if (!v.note.isEmpty()) {
        line += QStringLiteral(", \"note\": ") + JsonString(v.note);
    }
    return line + QLatin1Char('}');
}

// One line of the table: line breaks and tabs inside a value are shown escaped.
QString Shortened(QString text, qsizetype length)
{
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    // The ellipsis takes the last place, so the result never exceeds length: with 60, a text of 61
    // becomes 59 characters and the ellipsis. Escaping came first, so a line break counts as two
    // characters here and the cut can fall between them.
    return text.size() <= length ? text : text.left(length - 1) + QChar(0x2026);
}

}  // namespace

// Reads the file into a session's table, has the entries judged, then prints the verdicts as JSON
// Lines or as an aligned table. Returns 2 when the arguments or the file cannot be read, 1 when
// reading stopped early or an entry is unusable, otherwise 0.
int Check(const QStringList& args, Streams& io)
{
    const CommandDeclaration& declaration = *FindCommand(QStringLiteral("check"));
    CommandLine line;
    if (!ReadCommand(declaration, args, io.err, line)) {
        return 2;
    }
    const bool json = line.Has(QStringLiteral("--json"));
    const QStringList& files = line.operands;
    if (files.size() != 1) {
        io.err << "tarvelon check: give exactly one file of equations\n" << UsageAfterError(declaration) << '\n';
        return 2;
    }
    const QString path = files.first();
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

    // Session is constructed on these three objects, so they are declared before it and destroyed
    // after it. The seed is a constant, which keeps the random source the same from run to run.
    ManualClock clock;
    SeededRandom random(1);
    UnattendedDialogs dialogs;
    Session session(clock, random, dialogs);
    FilePuzzles table;
    EquationFileReading reading;
    if (standardInput) {
        QFile input;
        // Opened over the C stream, which Qt leaves open when input goes out of scope at the end
        // of this block.
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            io.err << "tarvelon check: cannot read standard input: " << input.errorString() << "\n";
            return 2;
        }
        reading = ReadEquationFile(session, table, input, QStringLiteral("standard input"));
    } else {
        // Opened once, as it is: a named pipe is read as it comes.
        reading = ReadEquationFile(session, table, path);
    }
    if (!reading.Opened) {
        io.err << "tarvelon check: cannot read " << path << ": " << reading.Error << "\n";
        return 2;
    }

    const int count = session.FilePuzzleCount;
    const QList<EntryVerdict> verdicts = JudgeEquationFile(session, table, reading);
    const ReadingStop stop = StopOfReading(reading, count);
    const QString& stopped = stop.kind;
    const QString& stoppedReason = stop.reason;

    // An unreadable line gives 2, and the loop below cannot lower it because it changes only a
    // status of 0. Any other stop gives 1 whatever the verdicts are. With no stop, one unusable
    // entry among twelve is enough for 1.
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
        // The stop comes as a last object of its own, without an "entry" key, which tells it from
        // the rows. A line of 0 means that none is known, and the key is left out.
        if (!stopped.isEmpty()) {
            io.out << "{\"stopped\": " << JsonString(stopped);
            if (stop.line != 0) {
                io.out << ", \"line\": " << stop.line;
            }
            io.out << ", \"reason\": " << JsonString(stoppedReason) << "}\n";
        }
        io.out.flush();
        return status;
    }

    io.out << path << ": " << count << (count == 1 ? " entry" : " entries") << "\n";
    // Each row begins with the line its entry begins on: "line 12".
    qsizetype lineWidth = 0;
    // The verdict texts are all built before a row is printed, since the column is as wide as the
    // longest of them.
    qsizetype verdictWidth = 0;
    QStringList verdictTexts;
    for (const EntryVerdict& v : verdicts) {
        lineWidth = std::max(lineWidth, QString::number(v.line).size());
        verdictTexts << (v.usable ? QStringLiteral("level %1, answer %2").arg(v.level).arg(SingleText(v.answer))
                                  : v.playedAnyway ? QStringLiteral("unusable") : QStringLiteral("skipped"));
        verdictWidth = std::max(verdictWidth, verdictTexts.last().size());
    }
    // Puts reasons and notes under the verdict column: 5 for "line ", lineWidth for the number,
    // then 16 for two blanks, the kind padded to 12 and two more blanks. With line numbers of two
    // digits that is 23 blanks. "word problem" fills its 12 exactly, so a longer kind would need
    // both widths changed.
    const QString indent = QString().leftJustified(5 + lineWidth + 16);
    for (qsizetype i = 0; i < verdicts.size(); ++i) {
        const EntryVerdict& v = verdicts.at(i);
        io.out << "line " << QString::number(v.line).leftJustified(lineWidth) << "  " << Kind(v).leftJustified(12)
               << "  " << verdictTexts.at(i).leftJustified(verdictWidth) << "  " << Shortened(v.text, 60) << "\n";
        if (!v.usable) {
            io.out << indent << "(" << v.reason << ")\n";
        }
        if (!v.note.isEmpty()) {
            io.out << indent << "(" << v.note << ")\n";
        }
    }
    if (!stopped.isEmpty()) {
        io.out << stoppedReason << "\n";
    }
    io.out.flush();
    return status;
}

}  // namespace tarvelon::cli
