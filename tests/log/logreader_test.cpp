// Reading logs back: line format, quotes inside texts, unreadable lines, limits, encodings.
#include "log/logreader.h"
#include "log/sections.h"
#include "fakedialogs.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "printers.h"
#include "session/sessionlog.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

TEST(ParseLogLine, ReadsStampAndTextUpToTheLastQuote)
{
    struct Case {
        const char* line;
        bool ok;
        int stamp;
        const char* text;
    } cases[] = {
        {"1157,\"Solve\"", true, 1157, "Solve"},
        {"-12,\"Level: 3\"", true, -12, "Level: 3"},
        {"5,\"\"", true, 5, ""},
        {"7,\"Entry: \"5\"\"", true, 7, "Entry: \"5\""},
        {"8,\"Entry: 1,5\"", true, 8, "Entry: 1,5"},
        {" 9 , \"Guess\"", true, 9, "Guess"},
        {"Solve", false, 0, ""},
        {"abc,\"Solve\"", false, 0, ""},
        {"12,Solve", false, 0, ""},
        {"12,\"Solve", false, 0, ""},
        {"12,x\"Solve\"", false, 0, ""},
        {"99999999999,\"Solve\"", false, 0, ""},
    };
    for (const Case& c : cases) {
        std::int32_t stamp = 0;
        QString text;
        EXPECT_EQ(ParseLogLine(QString::fromUtf8(c.line), stamp, text), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(stamp, c.stamp) << c.line;
            EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.line;
        }
    }
}

TEST(ReadLogText, SkipsUnreadableLinesAndSetsTheSentinel)
{
    LoadedLog log;
    const auto result = ReadLogText(
        QStringLiteral("10,\"Solve\"\r\n\r\ngarbage\r\n20,\"Guess\"\r\n30 \"x\"\r\n40,\"Quit\"\r\n"), log, 4999);
    EXPECT_EQ(result.entryCount, 3);
    EXPECT_EQ(result.skippedLines, 2);
    EXPECT_EQ(result.firstSkippedLine, 3);
    EXPECT_EQ(log.LogTexts[2], "Guess");
    EXPECT_EQ(log.LogTimes[0], 10);
    EXPECT_EQ(log.LogTimes[4], 40);
    EXPECT_EQ(log.LogTexts[4], "");
}

TEST(ReadLogText, StopsAfter4999Entries)
{
    QString text;
    for (int i = 1; i <= 5100; ++i) {
        text += QStringLiteral("%1,\"e%1\"\n").arg(i);
    }
    LoadedLog log;
    const auto result = ReadLogText(text, log, 4999);
    EXPECT_EQ(result.entryCount, 4999);
    EXPECT_EQ(log.LogTexts[4999], "e4999");
    EXPECT_EQ(log.LogTexts[5000], "");
    EXPECT_EQ(log.LogTimes[5000], 4999);
    // Where it was cut, for the replay window to say; CR alone ends lines as well.
    EXPECT_EQ(result.cutAfterLine, 4999);
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    EXPECT_EQ(ReadLogText(text, log, 4999).cutAfterLine, 4999);
    EXPECT_EQ(ReadLogText(QStringLiteral("1,\"a\"\r2,\"b\"\r\n3,\"c\""), log, 4999).entryCount, 3);
}

// A log left in the middle of a line by a writer that was killed: the next session's batch
// starts on a line of its own, and the half line is read as one unreadable line.
TEST(ReadLogFile, AHalfLineLeftByAKilledWriterIsNotGluedToTheNextSession)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logfile.txt"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("0,\"Start: yesterday\"\r\n34,\"Gue");
    }
    ManualClock clock;
    ScriptedRandom random;
    testing::FakeDialogs dialogs;
    Session session(clock, random, dialogs);
    session.Mode = OperatingMode::ResearchMode;
    session.SessionStartTime = clock.Now();
    session.LogDirectory = dir.path() + QLatin1Char('/');
    LogInput(session, QStringLiteral("Start: today"));
    LogInput(session, LogSeparator());

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("0,\"Start: yesterday\"\r\n34,\"Gue\r\n"
                                            "0,\"Start: today\"\r\n0,\"=====================\"\r\n"));
    LoadedLog log;
    const LogReadResult result = ReadLogFile(path, log, 4999);
    EXPECT_EQ(result.entryCount, 3);
    EXPECT_EQ(result.skippedLines, 1);
    EXPECT_EQ(result.firstSkippedLine, 2);
    EXPECT_EQ(log.LogTexts[2], QStringLiteral("Start: today"));
}

TEST(ReadLogFile, ReadsWindows1252AndReportsAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,\"Students: J\xf6rg\"\r\n");
    file.close();
    LoadedLog log;
    const auto result = ReadLogFile(path, log, 4999);
    ASSERT_TRUE(result.opened);
    EXPECT_EQ(log.LogTexts[1], QString::fromUtf8("Students: J\u00f6rg"));

    const auto missing = ReadLogFile(dir.filePath(QStringLiteral("none.txt")), log, 4999);
    EXPECT_FALSE(missing.opened);
    EXPECT_FALSE(missing.error.isEmpty());
}

// Lines are checked eight bytes at a time: a NUL or a letter beyond ASCII is found wherever
// it stands, in a whole word of eight or in the bytes after the last.
TEST(LogStreamReader, FindsNulAndNonAsciiBytesAnywhereInALine)
{
    const QByteArray line("100,\"Students: Joerg and Ana Maria\"");
    for (qsizetype at = 0; at < line.size(); ++at) {
        QByteArray withNul = QByteArray("1,\"Solve\"\n") + line + "\n";
        withNul[10 + at] = '\0';
        QBuffer nulDevice(&withNul);
        ASSERT_TRUE(nulDevice.open(QIODevice::ReadOnly));
        LogStreamReader nulReader(nulDevice);
        LogEntry entry;
        ASSERT_TRUE(nulReader.Next(entry));
        while (nulReader.Next(entry)) {
            EXPECT_EQ(entry.line, 2) << "NUL at " << at;
        }
        EXPECT_TRUE(nulReader.Error().isEmpty()) << at;
        EXPECT_EQ(nulReader.DamagedRuns(), 1) << "NUL at " << at;
        EXPECT_EQ(nulReader.FirstDamagedLine(), 2) << "NUL at " << at;
        EXPECT_EQ(nulReader.FirstDamagedBytes(), at + 1) << "NUL at " << at;

        if (at < 5 || at == line.size() - 1) {
            continue;  // the stamp, the comma and the quotes stay as they are
        }
        QByteArray latin = line + "\n";
        latin[at] = '\xe9';  // Windows-1252
        QBuffer latinDevice(&latin);
        ASSERT_TRUE(latinDevice.open(QIODevice::ReadOnly));
        LogStreamReader latinReader(latinDevice);
        ASSERT_TRUE(latinReader.Next(entry)) << "e-acute at " << at;
        QString expected = QString::fromLatin1(line.mid(5, line.size() - 6));
        expected[at - 5] = QChar(0xe9);
        EXPECT_EQ(entry.text, expected) << at;
    }
}

TEST(LogStreamReader, PassingOverLinesKeepsEveryEntryLookedFor)
{
    // Lines of every kind the reader treats apart: a first entry that opens nothing, a byte
    // order mark, CR LF, damage before a start, Windows-1252, a negative stamp, a word inside
    // a text, an unreadable line and a start in a line whose stamp is not plain.
    static const char text[] = "7,\"Solve\"\r\n"
                               "\xEF\xBB\xBF" "8,\"Guess\"\r\n"
                               "9,\"Start: 1/2/2026, 09:00:00 UTC\"\r\n"
                               "10,\"Class: 7b\"\n"
                               "11,\"Entry: 3\"\n"
                               "12,\"Stud\0\0\0" "0,\"Start: 2/2/2026, 10:00:00 UTC\"\n"
                               "13,\"Class: 7\xe9\"\n"
                               "-5,\"Students: gone\"\n"
                               "14,\"Note \"Class: x\" here\"\n"
                               "15,Students: no quotes\n"
                               " 16 , \"Students: Ana\"\r"
                               "17,\"Continue\"";
    QByteArray log(text, sizeof text - 1);
    const std::vector<QByteArray> words = {"Start: ", "Class: ", "Students: "};
    const auto read = [&](bool passOver) {
        QByteArray bytes = log;
        QBuffer device(&bytes);
        EXPECT_TRUE(device.open(QIODevice::ReadOnly));
        LogStreamReader reader(device);
        if (passOver) {
            reader.PassOverLinesWithout(words);
        }
        // Line numbers leave out the lines passed over; the texts are what counts.
        std::vector<QString> kept;
        LogEntry entry;
        while (reader.Next(entry)) {
            const bool wanted = kept.empty() || std::any_of(words.begin(), words.end(), [&](const QByteArray& word) {
                return entry.text.startsWith(QLatin1String(word));
            });
            if (wanted) {
                kept.push_back(entry.text);
            }
        }
        return kept;
    };
    const auto all = read(false);
    EXPECT_EQ(read(true), all);
    EXPECT_EQ(all, (std::vector<QString>{QStringLiteral("Solve"), QStringLiteral("Start: 1/2/2026, 09:00:00 UTC"),
                                         QStringLiteral("Class: 7b"), QStringLiteral("Start: 2/2/2026, 10:00:00 UTC"),
                                         QStringLiteral("Class: 7\u00e9"), QStringLiteral("Students: Ana")}));

    // Past the reader's blocks: lines ended by CR, LF and CR LF, openings on either side of a
    // block's end and across it, a line cut off at the end.
    log.clear();
    const char* const ends[] = {"\n", "\r\n", "\r"};
    const char* const texts[] = {"Guess", "Start: 3/2/2026, 11:00:00 UTC", "Entry: 17", "Class: 8a",
                                 "Students: Ana and Joerg", "Note \"Stud\" here", "Take off weights"};
    for (int i = 0; log.size() < 300'000; ++i) {
        log += QByteArray::number(i) + ",\"" + texts[(i * 5 + i / 7) % 7] + QByteArray(i % 13, 'x') + "\"" +
               ends[(i / 3) % 3];
    }
    // An opening whose word runs over each 4 KiB boundary, a few bytes after its quote, so that
    // it runs over the end of a block of the reader's too.
    for (int k = int(log.size() / 4096) + 1; k < 120; ++k) {
        const qsizetype filler = 4096 * k - (k % 7 + 1) - 2 - log.size();
        if (filler >= 10) {
            log += "1,\"Guess" + QByteArray(filler - 10, 'x') + "\"\n";
        }
        const int opening[] = {1, 3, 4};
        log += QByteArray("9,\"") + texts[opening[k % 3]] + "\"" + ends[k % 3];
    }
    log += "5,\"Stud";
    const auto many = read(false);
    EXPECT_EQ(read(true), many);
    EXPECT_GT(many.size(), 3000u);
}

TEST(LogStreamReader, AnEntryReadAgainLeavesCopiesOfItsTextAlone)
{
    QByteArray bytes = "1,\"Puzzle: 2b + 1 = 5\"\n2,\"Guess\"\n3,\"Entry: 12345678901234\"\n";
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    LogStreamReader reader(device);
    LogEntry entry;
    std::vector<QString> copies;
    while (reader.Next(entry)) {
        copies.push_back(entry.text);
    }
    EXPECT_EQ(copies, (std::vector<QString>{QStringLiteral("Puzzle: 2b + 1 = 5"), QStringLiteral("Guess"),
                                            QStringLiteral("Entry: 12345678901234")}));
}

}  // namespace
}  // namespace tarvelon
