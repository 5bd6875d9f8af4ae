// Whatever a learner types or pastes, each entry the log writer writes reads back as itself,
// through the reader the replay loads a log with and the one the report streams it with.
#include "fakedialogs.h"
#include "log/logreader.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "printers.h"
#include "session/logwords.h"
#include "session/sessionlog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace tarvelon;

namespace {

// A text as a keyboard, a paste or a broken clipboard may give it: quotes and commas, line
// breaks, tabs, NUL and other controls, accented and full-width letters, emoji, lone halves
// of surrogate pairs and the line and paragraph separators.
QString RandomTyped(std::mt19937& draw)
{
    static const char16_t special[] = {u'"', u',', u'\r', u'\n', u'\t', 0, 0x7F, 0x85, 0x2028,
                                       0x2029, 0x2212, 0x00A0, 0xFF12, 0x00E9, 0xFFFD, 0xFEFF,
                                       0xD800, 0xDC00};
    const int length = std::uniform_int_distribution<int>(0, 24)(draw);
    QString text;
    for (int i = 0; i < length; ++i) {
        switch (std::uniform_int_distribution<int>(0, 4)(draw)) {
        case 0:
        case 1:
            text += QChar(char16_t(std::uniform_int_distribution<int>(0x20, 0x7E)(draw)));
            break;
        case 2:
            text += QChar(special[std::uniform_int_distribution<std::size_t>(0, std::size(special) - 1)(draw)]);
            break;
        case 3:
            text += QString::fromUtf16(u"\U0001F600");
            break;
        default:
            text += QChar(char16_t(std::uniform_int_distribution<int>(0xA0, 0xD7FF)(draw)));
            break;
        }
    }
    return text;
}

bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

// The entry read back keeps every character of the typed one that a line can hold, in its
// place; a control character is a blank and a lone surrogate half the replacement character.
void ExpectReadsBackAsTyped(const QString& typed, const QString& read, int index)
{
    const QString written = LogWords::Entry + typed;
    ASSERT_EQ(read.size(), written.size()) << "entry " << index;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar c = written[i];
        const bool pair = (c.isHighSurrogate() && i + 1 < written.size() && written[i + 1].isLowSurrogate())
                          || (c.isLowSurrogate() && i > 0 && written[i - 1].isHighSurrogate());
        const QChar expected = IsControl(c)                  ? QChar(QLatin1Char(' '))
                               : c.isSurrogate() && !pair    ? QChar(QChar::ReplacementCharacter)
                                                             : c;
        ASSERT_EQ(read[i], expected) << "entry " << index << " at " << i;
    }
}

}  // namespace

TEST(TypedEntries, EveryWrittenEntryReadsBackAsItselfInTheReplayAndTheReport)
{
    QTemporaryDir dir;
    ManualClock clock;
    ScriptedRandom random;
    tarvelon::testing::FakeDialogs dialogs;
    Session session{clock, random, dialogs};
    session.Mode = OperatingMode::ResearchMode;
    session.SessionStartTime = clock.Now();
    session.LogDirectory = dir.path() + QLatin1Char('/');

    std::mt19937 draw(3005);
    QStringList typed;
    for (int i = 0; i < 2000; ++i) {
        typed << RandomTyped(draw);
        LogInput(session, LogWords::Entry + typed.last());
        clock.AdvanceSeconds(1);
    }
    LogInput(session, LogSeparator());
    const QString path = session.LogDirectory + session.LogFileName;

    // The replay's reading.
    LoadedLog replay;
    const LogReadResult loaded = ReadLogFile(path, replay, 4999);
    ASSERT_TRUE(loaded.opened);
    EXPECT_EQ(loaded.skippedLines, 0);
    EXPECT_EQ(loaded.stopped, QString());
    ASSERT_EQ(loaded.entryCount, typed.size() + 1);
    for (int i = 0; i < typed.size(); ++i) {
        ExpectReadsBackAsTyped(typed[i], replay.LogTexts[i + 1], i + 1);
    }
    EXPECT_EQ(replay.LogTexts[typed.size() + 1], LogSeparator());

    // The report's reading, line by line as a stream.
    LogStreamReader stream(path);
    ASSERT_TRUE(stream.Opened());
    LogEntry entry;
    for (int i = 0; i < typed.size(); ++i) {
        ASSERT_TRUE(stream.Next(entry)) << "entry " << i + 1;
        EXPECT_EQ(entry.text, replay.LogTexts[i + 1]) << "entry " << i + 1;
        EXPECT_EQ(entry.line, i + 1);
    }
    ASSERT_TRUE(stream.Next(entry));
    EXPECT_EQ(entry.text, LogSeparator());
    EXPECT_FALSE(stream.Next(entry));
    EXPECT_EQ(stream.SkippedLines(), 0);
}
