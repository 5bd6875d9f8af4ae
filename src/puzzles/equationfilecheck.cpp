// Judging the entries of a file of equations.
#include "puzzles/equationfilecheck.h"

#include "platform/numbers.h"
#include "puzzles/equationmessages.h"
#include "puzzles/numberreading.h"

#include <QCoreApplication>

namespace tarvelon {

namespace {

// Judges the entries of a file that has been read, for the teacher who wrote it, and explains why
// reading stopped early. JudgeEquationFile takes every entry through TakeNextFilePuzzle, so a
// verdict starts from what the game itself would do. It then marks as unusable entries that would
// start but were probably split or quoted differently from what was meant, going by the places
// recorded during reading. Session, table and reading must come from the same read, and judging
// overwrites the session's current puzzle and index. StopOfReading needs only the reading and the
// number of entries.
bool IsCurlyQuote(QChar c)
{
    switch (c.unicode()) {
    case 0x201C:  // left double quotation mark
    case 0x201D:  // right double quotation mark
    case 0x201E:  // low double quotation mark
    case 0x201F:
    case 0x00AB:  // guillemets
    case 0x00BB:
        return true;
    default:
        return false;
    }
}

// Both values go in through one call, so a percent sign with a digit inside the text is not taken
// for a place to fill.
QString OnLine(qint64 line, const QString& text)
{
    //: %1 is a line of the file, %2 what is wrong with it.
    return QCoreApplication::translate("EquationFileCheck", "Line %1: %2").arg(QString::number(line), text);
}

// A value as written, begun or ended by a curly quote.
bool HasCurlyQuoteAtAnEnd(const QString& value)
{
    const QString trimmed = value.trimmed();
    return !trimmed.isEmpty() && (IsCurlyQuote(trimmed.front()) || IsCurlyQuote(trimmed.back()));
}

// What is surprising about how the entry's values were read: a quote that runs over lines,
// curly quotes, semicolons. Empty when nothing is.
QString ReadingSurprise(const std::array<ValuePlace, 5>& places, bool wordProblem)
{
    const int fields = wordProblem ? 4 : 1;
    // Each kind of trouble is looked for in all fields before the next kind. A missing quote is
    // thus reported first, since it can upset the values after it.
    for (int field = 1; field <= fields; ++field) {
        const ValuePlace& p = places[field];
        // This comes before the test for several lines, because a quote that never closes usually
        // runs over lines too.
        if (p.Unclosed) {
            return OnLine(p.FirstLine, QCoreApplication::translate("EquationFileCheck", "the quote opened here never closes: a closing quote (\") is "
                                                      "missing, and the rest of the file was read into this entry"));
        }
        // The reader accepts a quoted value over several lines. It is reported all the same,
        // because a forgotten closing quote that meets a later one looks just like it.
        if (p.Quoted && p.LastLine != p.FirstLine) {
            return OnLine(p.FirstLine, QCoreApplication::translate("EquationFileCheck", "the quote opened on line %1 closes on line %2: a closing quote "
                                                      "(\") is missing? A value in quotes must end on its own line")
                                           .arg(p.FirstLine)
                                           .arg(p.LastLine));
        }
    }
    for (int field = 1; field <= fields; ++field) {
        const ValuePlace& p = places[field];
        if (!p.Quoted && HasCurlyQuoteAtAnEnd(p.AsWritten)) {
            return OnLine(p.FirstLine, QCoreApplication::translate("EquationFileCheck", "curly quotes (“ ”), as a word processor writes them, "
                                                      "do not hold a text together: type straight double quotes (\") "
                                                      "instead"));
        }
    }
    for (int field = 1; field <= fields; ++field) {
        const ValuePlace& p = places[field];
        // The problem text is left out because a semicolon is ordinary punctuation there.
        if (field != 3 && !p.Quoted && p.AsWritten.contains(QLatin1Char(';'))) {
            return OnLine(p.FirstLine, QCoreApplication::translate("EquationFileCheck", "a semicolon (;) does not separate values: put a comma between "
                                                      "the values of a word problem, and each equation on a line of "
                                                      "its own"));
        }
    }
    return {};
}

// A hint for an equation that cannot be used, from the way its line was split.
QString EquationHint(const ValuePlace& p, bool sharesLine, const QString& message)
{
    // The hint is chosen by the English wording that AnalyseEquation uses, so a change to those
    // messages must be made here as well.
    if (message.contains(QLatin1String("more than one letter")) || message.contains(QLatin1String("only 1 letter"))) {
        return QCoreApplication::translate("EquationFileCheck", " (the equation holds two different letters: write it with one letter throughout, "
                              "such as x)");
    }
    if (!p.Quoted && sharesLine) {
        const QString value = p.AsWritten.trimmed();
        // A digit right before the comma suggests a decimal comma, as in 2,5x, so this hint offers
        // the decimal point. Otherwise only quotes are suggested.
        if (p.CommaAfter && !value.isEmpty() && value.back().isDigit()) {
            return QCoreApplication::translate("EquationFileCheck", " (a comma ends a value, so this line was split into several entries: for a "
                                  "decimal comma give the equation a line of its own or write a point, 2.5; an "
                                  "equation with another comma goes in double quotes)");
        }
        return QCoreApplication::translate("EquationFileCheck", " (a comma ends a value, so this line was split into several entries: put an "
                              "equation with a comma in double quotes)");
    }
    return {};
}

}  // namespace

QList<EntryVerdict> JudgeEquationFile(Session& session, FilePuzzles& table, const EquationFileReading& reading)
{
    QList<EntryVerdict> verdicts;
    const int count = session.FilePuzzleCount;
    // Starting from 0 keeps the index equal to entry in each round, as every call below advances
    // it by one. The loop stops at the last entry, so the call that would find the file used up
    // and set the count to 0 is not made.
    session.FilePuzzleIndex = 0;
    for (int entry = 1; entry <= count; ++entry) {
        const auto& places = reading.Places[entry];
        EntryVerdict v;
        v.entry = entry;
        v.line = places[1].FirstLine;
        v.wordProblem = FilePuzzles::IsWordProblem(table.Field(entry, 1));
        v.text = v.wordProblem ? table.Field(entry, 3) : table.Field(entry, 1);
        // Another value before or after this entry on its line: a comma split the line.
        const int last = v.wordProblem ? 4 : 1;
        // The entry before counts only when it is an equation whose comma stands on the line where
        // this entry begins.
        const bool sharesLine = places[last].CommaAfter
            || (entry > 1 && reading.Places[entry - 1][1].CommaAfter
                && reading.Places[entry - 1][1].LastLine == places[1].FirstLine
                && !FilePuzzles::IsWordProblem(table.Field(entry - 1, 1)));
        QString reason;
        // This call is needed for every entry, even one that a surprise will rule out, because it
        // moves the index on. It also leaves the level and the answer in the session for use
        // below.
        v.usable = TakeNextFilePuzzle(session, table, &reason) == FilePuzzleChoice::Start;
        QString surprise = ReadingSurprise(places, v.wordProblem);
        if (surprise.isEmpty() && entry > 1) {
            // "2,5x = 5, 3b = 9": the comma between 2 and 5 ended the entry before this one.
            const ValuePlace& before = reading.Places[entry - 1][FilePuzzles::IsWordProblem(table.Field(entry - 1, 1)) ? 4 : 1];
            const QString previous = before.AsWritten.trimmed();
            const QString own = places[1].AsWritten;
            // All conditions together describe a comma with a digit directly on either side and no
            // quotes. A blank after the comma, as in "2, 5x", shows that two values were meant.
            if (!before.Quoted && !places[1].Quoted && before.CommaAfter && before.LastLine == places[1].FirstLine
                && !places[1].BlanksBefore && !previous.isEmpty() && previous.back().isDigit() && !own.isEmpty()
                && own.front().isDigit()) {
                // Only the words next to the comma are shown. The line "3b = 2,5, 4b = 8" gives
                // the entries "3b = 2", "5" and "4b = 8", and the message for the second quotes
                // "2,5".
                surprise = OnLine(v.line, QCoreApplication::translate("EquationFileCheck", "the comma in \"%1,%2\" ends a value, so \"%2\" was read as "
                                                         "an entry of its own: for a decimal comma give the entry a "
                                                         "line of its own or write a point, 2.5")
                                              .arg(previous.section(QLatin1Char(' '), -1), own.section(QLatin1Char(' '), 0, 0)));
            }
        }
        // A surprise outweighs the game's own judgement. playedAnyway keeps the fact that the game
        // would start the entry regardless.
        if (!surprise.isEmpty()) {
            v.playedAnyway = v.usable;
            v.usable = false;
            v.reason = surprise;
        } else if (v.usable && v.wordProblem && !IsNumberInFull(table.Field(entry, 4))) {
            // The game plays it with what it reads ("12abc" as 12, "abc" as 0): not what the
            // teacher meant.
            v.usable = false;
            v.playedAnyway = true;
            QString hint;
            // An unquoted text ends at its first comma. In "mp,13,Take it, add some,7" the text is
            // "Take it" and the answer "add some", which is why the hint asks about a comma.
            if (!places[3].Quoted) {
                hint = QCoreApplication::translate("EquationFileCheck", " (is there a comma in the text? Put the text in double quotes)");
            }
            // The number shown as the program's reading is the one TakeNextFilePuzzle has just put
            // into the session for this entry.
            v.reason = QCoreApplication::translate("EquationFileCheck", "Line %1: the answer \"%2\" is not a number (the program would read it as %3)%4")
                           .arg(places[4].LastLine)
                           .arg(places[4].AsWritten.trimmed(), SingleText(session.PuzzleAnswer), hint);
        } else if (v.usable) {
            v.level = session.Level;
            v.answer = session.PuzzleAnswer;
        } else if (entry == reading.CutOffEntry) {
            v.reason = OnLine(v.line, QCoreApplication::translate("EquationFileCheck", "the word problem is cut off by the end of the file"));
        } else if (v.wordProblem) {
            QString hint;
            // A comma after the fourth value means that the line held more than a word problem
            // needs, which an unquoted comma in the text would explain.
            if (!places[3].Quoted && places[4].CommaAfter) {
                hint = QCoreApplication::translate("EquationFileCheck", " (is there a comma in the text? Put the text in double quotes)");
            }
            v.reason = OnLine(v.line, ShownEquationMessage(reason)) + hint;
        } else {
            // The reason can be empty: AnalyseEquation refuses a text of blanks without giving a
            // message.
            const QString message = reason.isEmpty() ? QCoreApplication::translate("EquationFileCheck", "The equation is not accepted") : reason;
            // The hint is given the message itself and not its shown form, because it looks for
            // the English words.
            v.reason = OnLine(v.line, ShownEquationMessage(message)) + EquationHint(places[1], sharesLine, message);
        }
        // How decimal commas were read, for the teacher to see.
        if (!v.wordProblem && places[1].AsWritten != table.Field(entry, 1)
            && places[1].AsWritten.contains(QLatin1Char(','))) {
            v.note = OnLine(v.line, QCoreApplication::translate("EquationFileCheck", "\"%1\" is read with a decimal comma, as %2")
                                        .arg(places[1].AsWritten.trimmed(), table.Field(entry, 1).trimmed()));
        } else if (v.wordProblem && places[4].DecimalCommas) {
            QString number = places[4].AsWritten.trimmed();
            v.note = QCoreApplication::translate("EquationFileCheck", "Line %1: the answer \"%2\" is read with a decimal comma, as %3")
                         .arg(places[4].LastLine)
                         .arg(number, WithDecimalPoints(number));
            // Three digits after the last comma may be meant as thousands. "1,000" has 5
            // characters and its comma at index 1, so 5 - 1 - 1 = 3 and the teacher is told that
            // it was not read as a thousand; "2,5" leaves 1 and gets no such advice.
            const qsizetype comma = number.lastIndexOf(QLatin1Char(','));
            if (number.size() - comma - 1 == 3) {
                v.note += QCoreApplication::translate("EquationFileCheck", " (for a thousand or more, write the number without a comma: 1000)");
            }
        }
        verdicts << v;
    }
    return verdicts;
}

ReadingStop StopOfReading(const EquationFileReading& reading, int entryCount)
{
    ReadingStop stop;
    // The first cause that applies is reported. When none does, stop is returned as it was
    // created.
    if (reading.UnreadableLine != 0) {
        stop.kind = QStringLiteral("unreadable");
        stop.line = reading.UnreadableLine;
        stop.reason = reading.Error + QStringLiteral("; reading stopped there");
        // This relies on the wording of the error recorded during reading.
        if (reading.Error.contains(QLatin1String("is not text"))) {
            stop.reason += QStringLiteral(" (the file holds bytes that are no text: is it a document of a word "
                                          "processor? Save it as plain text, .txt, and check it again)");
        }
    } else if (reading.LimitReached) {
        stop.kind = QStringLiteral("limit");
        stop.line = std::max(reading.Places[FilePuzzles::Capacity][4].LastLine,
                             reading.Places[FilePuzzles::Capacity][1].LastLine);
        stop.reason = QStringLiteral("Only the first 100 entries are read; the rest of the file, after line %1, is "
                                     "left out: make a second file for the others")
                          .arg(stop.line);
    } else if (reading.CutOffEntry != 0) {
        stop.kind = QStringLiteral("end of file");
        // The line named is the one where the entry begins, not the one where the file ends.
        stop.line = reading.Places[reading.CutOffEntry][1].FirstLine;
        stop.reason = QStringLiteral("Line %1: entry %2, a word problem, is cut off by the end of the file: it needs "
                                     "four values, mp, the level, the text and the answer")
                          .arg(stop.line)
                          .arg(reading.CutOffEntry);
    } else if (entryCount == 0) {
        stop.kind = QStringLiteral("empty");
        stop.reason = QStringLiteral("The file holds no entries");
    }
    return stop;
}

}  // namespace tarvelon
