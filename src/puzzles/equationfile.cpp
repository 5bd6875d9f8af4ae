// Reading files of equations and choosing their next puzzle.
#include "puzzles/equationfile.h"

#include "platform/fieldreader.h"
#include "platform/linereader.h"
#include "platform/numbers.h"
#include "platform/typedtext.h"
#include "puzzles/equationanalysis.h"
#include "puzzles/numberreading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvelon {

namespace {

// Reads a stream of separated values into numbered table entries and later hands them out one at a
// time as puzzles. The overload for a path opens the file and passes it to the overload for a
// device, where a line supplier feeds the field reader. A step that fails goes through AskRetry,
// and its answer decides between reading on and stopping with what is there. FilePuzzleCount and
// FilePuzzleIndex in the session link the two halves: reading fills the first and sets the second
// to 0, and TakeNextFilePuzzle advances it. Reading must therefore come first, with the same
// session and table.
bool AskRetry(Session& session, const QString& path, const QString& description)
{
    std::fprintf(stderr, "tarvelon: Disk error in GetAFileOfEquations: %s: %s\n", qPrintable(path),
                 qPrintable(description));
    return session.dialogs.RetryCancel(
        QCoreApplication::translate("EquationFile", "TARVELON cannot read the file of equations"),
        //: %1 is the file's path, %2 what went wrong.
        QCoreApplication::translate("EquationFile", "Trying to read %1\r\n%2").arg(path, description));
}

// True when a non-empty value is still to come.
bool HasMoreValues(FieldReader& reader)
{
    // This uses up values from the reader, so it may run only when no further entry will be read.
    while (!reader.AtEnd()) {
        if (!reader.Read().value_or(QString()).isEmpty()) {
            return true;
        }
    }
    return false;
}

// A word problem's level: rounded halves to even and held to 13..18.
std::int16_t WordProblemLevel(double level)
{
    // 14.5 becomes 14 and 15.5 becomes 16. Holding the value to the range before the cast keeps a
    // huge level within sixteen bits.
    return static_cast<std::int16_t>(std::clamp(RoundHalfEven(level), 13.0, 18.0));
}

// A value with each line break (CR LF, CR or LF) read as one blank.
QString WithBreaksAsBlanks(QString value)
{
    // The pair has to go first, or CR LF would turn into two blanks.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

}  // namespace

EquationFileReading ReadEquationFile(Session& session, FilePuzzles& table, const QString& path,
                                     const std::function<void(const QString&)>& onOpened)
{
    EquationFileReading reading;
    reading.Path = QFileInfo(path).absoluteFilePath();
    // The old entries are dropped before the file is opened, so a cancelled open leaves none of
    // them to be played.
    session.FilePuzzleCount = 0;
    table = FilePuzzles{};

    QFile file(reading.Path);
    while (!file.open(QIODevice::ReadOnly)) {
        if (!AskRetry(session, reading.Path, file.errorString())) {
            reading.Error = file.errorString();
            session.FilePuzzleIndex = 0;
            return reading;
        }
    }
    if (onOpened) {
        onOpened(reading.Path);
    }
    return ReadEquationFile(session, table, file, reading.Path);
}

EquationFileReading ReadEquationFile(Session& session, FilePuzzles& table, QIODevice& device,
                                     const QString& name)
{
    EquationFileReading reading;
    reading.Path = name;
    reading.Opened = true;
    session.FilePuzzleCount = 0;
    session.FileGiveUpEntry = 0;
    session.FileGiveUps = 0;
    table = FilePuzzles{};

    LineReader lines(device);
    QString lineError;
    // Each line is passed on with its line end, so a break inside a quoted value reaches the
    // reader. No line means either the end or an error, and lineError tells which. While an error
    // is pending nothing more is supplied.
    FieldReader reader([&]() -> std::optional<QString> {
        if (!lineError.isEmpty()) {
            return std::nullopt;
        }
        std::optional<LineReader::Line> line = lines.Next();
        if (!line) {
            lineError = lines.Error();
            return std::nullopt;
        }
        return line->text + line->end;
    });
    // After each step of reading: a line that could not be read asks Retry (read on after it)
    // or Cancel (stop, keeping the entries read so far). False after Cancel.
    const auto readOn = [&] {
        if (lineError.isEmpty() && !reader.Overlong()) {
            return true;
        }
        const QString why = !lineError.isEmpty()
            ? lineError
            : QCoreApplication::translate("EquationFile", "Line %1 holds a quoted value longer than 1 MB")
                  .arg(lines.LineNumber());
        if (AskRetry(session, reading.Path, why)) {
            // Clearing the error lets the supplier go on with the next line.
            lineError.clear();
            return true;
        }
        reading.Error = why;
        reading.UnreadableLine = lines.LineNumber();
        session.FilePuzzleIndex = 0;
        return false;
    };

    while (session.FilePuzzleCount < FilePuzzles::Capacity) {
        // Asking for the end can itself fetch a line and fail. The error is therefore looked at
        // before atEnd is believed, or a bad line would pass for the end of the file.
        const bool atEnd = reader.AtEnd();
        if (!lineError.isEmpty()) {
            if (!readOn()) {
                return reading;
            }
            continue;
        }
        if (atEnd) {
            break;
        }
        // The entry is counted before its first value is read, so that Cancel during that read
        // still counts it. An empty value takes the count back below and its number is used again.
        const int entry = ++session.FilePuzzleCount;
        // Both are taken before the read, which moves the reader on.
        const bool entryBeginsLine = reader.AtLineStart();
        const qint64 firstLine = lines.LineNumber();
        // Only an entry that begins its line can be alone on it, so only there may a comma be a
        // decimal comma.
        const QString first =
            reader.Read(entryBeginsLine ? FieldReader::Commas::DecimalAtLineEnd : FieldReader::Commas::Delimit)
                .value_or(QString());
        if (!readOn()) {
            return reading;
        }
        if (first.isEmpty()) {
            --session.FilePuzzleCount;
            continue;
        }
        // The flags describe the reader's latest value, so this must run before the reader is used
        // again.
        const auto place = [&](int field, qint64 from, const QString& value) {
            ValuePlace& p = reading.Places[entry][field];
            p.FirstLine = from;
            p.LastLine = lines.LineNumber();
            p.Quoted = reader.LastQuoted();
            p.Unclosed = reader.LastUnclosed();
            p.DecimalCommas = reader.LastHeldDecimalCommas();
            p.CommaAfter = reader.LastEndedAtComma();
            p.BlanksBefore = reader.LastBegunAfterBlanks();
            p.AsWritten = value;
        };
        place(1, firstLine, first);
        // An equation, a level and an answer are read as typed into a box: typographic and
        // full-width characters in their plain forms. A story's text stays as written.
        table.Field(entry, 1) = AsPlainTyped(first);
        if (!FilePuzzles::IsWordProblem(table.Field(entry, 1))) {
            // An equation reads decimal commas as the dialog does, quoted or not.
            table.Field(entry, 1) = WithDecimalPoints(AsPlainTyped(WithBreaksAsBlanks(first)));
            continue;
        }
        for (int field = 2; field <= 4; ++field) {
            // The result is not used. The call lets the reader move on to the next value, so that
            // the line number taken after it is the one the value begins on.
            reader.AtEnd();
            const qint64 from = lines.LineNumber();
            const FieldReader::Commas commas =
                field == 4 && entryBeginsLine ? FieldReader::Commas::DecimalAtLineEnd : FieldReader::Commas::Delimit;
            std::optional<QString> value = reader.Read(commas);
            // The loop ends with a value in hand. After a bad line or an overlong value, Retry
            // keeps a value that was read nonetheless and otherwise reads again. No value and no
            // error means the file ended inside the word problem, and Cancel then records which
            // entry was cut off.
            while (!value || !lineError.isEmpty() || reader.Overlong()) {
                if (!lineError.isEmpty() || reader.Overlong()) {
                    if (!readOn()) {
                        return reading;
                    }
                    if (value) {
                        break;
                    }
                } else if (!AskRetry(session, reading.Path, FieldReader::PastEndMessage())) {
                    reading.Error = FieldReader::PastEndMessage();
                    reading.CutOffEntry = entry;
                    session.FilePuzzleIndex = 0;
                    return reading;
                }
                value = reader.Read(commas);
            }
            place(field, from, *value);
            // The problem text loses only its line breaks, while the level and the answer are also
            // brought to plain characters.
            const QString read = field == 3 ? WithBreaksAsBlanks(*value) : AsPlainTyped(WithBreaksAsBlanks(*value));
            table.Field(entry, field) = reader.LastHeldDecimalCommas() ? WithDecimalPoints(read) : read;
        }
        reading.AnswerLines[entry] = lines.LineNumber();
    }
    // The reader is asked for more only when the table is full. A hundred entries followed by
    // nothing but empty values do not count as reaching the limit.
    reading.LimitReached = session.FilePuzzleCount == FilePuzzles::Capacity && HasMoreValues(reader);
    session.FilePuzzleIndex = 0;
    reading.Completed = true;
    return reading;
}

FilePuzzleChoice TakeNextFilePuzzle(Session& session, FilePuzzles& table, QString* reason)
{
    // The index moves on before the entry is judged, so a skipped entry is not offered again.
    ++session.FilePuzzleIndex;
    if (session.FilePuzzleIndex > session.FilePuzzleCount) {
        session.FilePuzzleCount = 0;
        return FilePuzzleChoice::UsedUp;
    }
    const int entry = session.FilePuzzleIndex;
    QString why;
    session.PuzzleText = table.Field(entry, 1);
    if (FilePuzzles::IsWordProblem(session.PuzzleText)) {
        const std::optional<double> level = ParseNumber(table.Field(entry, 2));
        if (!level || std::isnan(*level)) {
            why = QStringLiteral("The level of the word problem is not a number");
        } else if (*level == 0) {
            why = QStringLiteral("The level of the word problem is 0");
        } else {
            // Level is written before the answer is judged, so it may have changed even when the
            // entry is skipped. A level of 0.4 is not 0 and is played at 13.
            session.Level = WordProblemLevel(*level);
            session.PuzzleText = table.Field(entry, 3);
            const std::optional<double> answer = ParseNumber(table.Field(entry, 4));
            if (!answer) {
                why = QStringLiteral("The answer of the word problem is not a number");
            } else if (!std::isfinite(static_cast<float>(*answer))) {
                // Beyond single precision: no answer typed in could ever match it.
                why = QStringLiteral("This program cannot handle such large numbers");
            } else {
                session.PuzzleAnswer = static_cast<float>(*answer);
                return FilePuzzleChoice::Start;
            }
        }
    } else if (!session.PuzzleText.isEmpty()) {
        QString message;
        // The session serves as the shape here, so its Barrels and Weights may change even when
        // the equation is refused.
        if (AnalyseEquation(session.PuzzleText, message, session, &session.Level, &session.PuzzleAnswer)) {
            return FilePuzzleChoice::Start;
        }
        why = message;
    } else {
        why = QStringLiteral("The entry is empty");
    }
    session.PuzzleText = QStringLiteral("Error");
    if (reason != nullptr) {
        *reason = why;
    }
    return FilePuzzleChoice::Skip;
}

}  // namespace tarvelon
