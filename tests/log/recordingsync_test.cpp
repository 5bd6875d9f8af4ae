// The recording beside a replay: the offset between the two clocks, the entry due at a
// moment, the drift rule, and the settings file kept beside the log.
#include "log/recordingsync.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace tarvelon {
namespace {

TEST(RecordingSyncTest, SyncHereMakesThePairOneMomentBothWays)
{
    const struct {
        const char* name;
        double position;  // recording, at the moment recognised
        double clock;     // replay, at the same moment
    } cases[] = {
        {"recording started before the class", 95.5, 12.0},
        {"recording started after the class", 3.0, 40.25},
        {"same start", 7.0, 7.0},
    };
    for (const auto& c : cases) {
        RecordingSync sync;
        sync.SyncHere(c.position, c.clock);
        EXPECT_DOUBLE_EQ(sync.PositionAt(c.clock), c.position) << c.name;
        EXPECT_DOUBLE_EQ(sync.ClockAt(c.position), c.clock) << c.name;
        // Ten seconds on in either is ten seconds on in the other.
        EXPECT_DOUBLE_EQ(sync.PositionAt(c.clock + 10), c.position + 10) << c.name;
        EXPECT_DOUBLE_EQ(sync.ClockAt(sync.PositionAt(123.4)), 123.4) << c.name;
    }
}

TEST(RecordingSyncTest, DriftBeyondTheLimitAsksForAResync)
{
    RecordingSync sync;
    sync.SetOffset(30);
    const struct {
        double position;
        double clock;
        bool drifted;
    } cases[] = {
        {40.0, 10.0, false}, {40.07, 10.0, false}, {39.93, 10.0, false},
        {40.09, 10.0, true}, {39.5, 10.0, true},   {10.0, 10.0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sync.Drifted(c.position, c.clock), c.drifted) << c.position << " at " << c.clock;
    }
    EXPECT_LT(RecordingSync::DriftLimit, 0.1);
}

TEST(RecordingSyncTest, APlayingRecordingIsSentAheadByWhatItsSeeksLagged)
{
    RecordingSync sync;
    sync.SetOffset(5);
    EXPECT_DOUBLE_EQ(sync.PlayingTarget(10), 15);
    sync.LearnLead(14.82, 10);  // sent to 15, it moved on 0.18 s late
    EXPECT_NEAR(sync.PlayingTarget(10), 15.18, 1e-9);
    sync.LearnLead(15.02, 10);  // the next seek overshot a little
    EXPECT_NEAR(sync.Lead(), 0.16, 1e-9);
    sync.LearnLead(30, 10);     // a jump far ahead is no lag to learn from
    EXPECT_DOUBLE_EQ(sync.Lead(), 0);
    sync.LearnLead(0, 10);
    EXPECT_DOUBLE_EQ(sync.Lead(), RecordingSync::MaxLead);
}

TEST(RecordingSyncTest, TheEntryDueIsTheLastAtOrBeforeTheMoment)
{
    // Entries 3..8 due at these clocks; entry 7 starts a second session whose clock falls back.
    const std::vector<double> due{0, 2.5, 2.5, 10, 20, 5, 6};
    const auto dueAt = [&](int i) { return due[i - 2]; };
    const struct {
        double clock;
        int entry;
    } cases[] = {
        {-4, 2}, {0, 2}, {2.4, 2}, {2.5, 4}, {9.99, 4}, {10, 5}, {15, 5}, {20, 6}, {500, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryDueAt(2, 8, dueAt, c.clock), c.entry) << "clock " << c.clock;
    }
    EXPECT_EQ(EntryDueAt(5, 4, dueAt, 3), -1);
}

class RecordingSettingsTest : public ::testing::Test {
protected:
    QString LogPath() const { return dir.filePath(QStringLiteral("class 4a.txt")); }
    void WriteRaw(const QByteArray& text)
    {
        QFile file(RecordingSettingsPath(LogPath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir;
};

TEST_F(RecordingSettingsTest, RoundTripKeepsPathAndOffset)
{
    EXPECT_EQ(RecordingSettingsPath(LogPath()), dir.filePath(QStringLiteral("class 4a.txt.recording")));
    QDir(dir.path()).mkpath(QStringLiteral("videos"));
    QTemporaryDir elsewhere;
    const struct {
        const char* name;
        QString recording;
        QString written;  // the line as it stands in the file
    } cases[] = {
        {"beside the log", dir.filePath(QStringLiteral("Klasse ä.mp4")), "recording=Klasse ä.mp4"},
        {"below the log", dir.filePath(QStringLiteral("videos/a.webm")), "recording=videos/a.webm"},
        {"elsewhere", elsewhere.filePath(QStringLiteral("b.wav")),
         "recording=" + elsewhere.filePath(QStringLiteral("b.wav"))},
    };
    for (const auto& c : cases) {
        QString error;
        ASSERT_TRUE(WriteRecordingSettings(LogPath(), {c.recording, -12.345}, &error)) << error.toStdString();
        QFile file(RecordingSettingsPath(LogPath()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Written as a text file: its lines end in "\r\n" on Windows.
        const QString content = QString::fromUtf8(file.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        EXPECT_TRUE(content.split(QLatin1Char('\n')).contains(c.written)) << c.name << ":\n"
                                                                           << content.toStdString();
        const auto read = ReadRecordingSettings(LogPath(), &error);
        ASSERT_TRUE(read) << c.name << ": " << error.toStdString();
        EXPECT_EQ(read->recording, c.recording) << c.name;
        EXPECT_DOUBLE_EQ(read->offset, -12.345) << c.name;
    }
    // The whole folder moved: a recording kept beside the log moves with it.
    ASSERT_TRUE(WriteRecordingSettings(LogPath(), {dir.filePath(QStringLiteral("v.mp4")), 1}));
    QTemporaryDir moved;
    const QString movedLog = moved.filePath(QStringLiteral("class 4a.txt"));
    ASSERT_TRUE(QFile::copy(RecordingSettingsPath(LogPath()), RecordingSettingsPath(movedLog)));
    EXPECT_EQ(ReadRecordingSettings(movedLog)->recording, moved.filePath(QStringLiteral("v.mp4")));
}

TEST_F(RecordingSettingsTest, AbsentOrBrokenFilesGiveNothingAndSayWhy)
{
    QString error = QStringLiteral("stale");
    EXPECT_FALSE(ReadRecordingSettings(LogPath(), &error));
    EXPECT_TRUE(error.isEmpty()) << "an absent file is no error";
    const struct {
        const char* name;
        QByteArray text;
        const char* why;
    } cases[] = {
        {"empty", "", "no recording is named"},
        {"no offset", "recording=a.mp4\n", "no offset is given"},
        {"offset not a number", "recording=a.mp4\noffset=twelve\n", "not a number"},
        {"offset infinite", "recording=a.mp4\noffset=inf\n", "not a number"},
        {"not key=value", "recording=a.mp4\n\x89PNG garbage\noffset=1\n", "without"},
    };
    for (const auto& c : cases) {
        WriteRaw(c.text);
        EXPECT_FALSE(ReadRecordingSettings(LogPath(), &error)) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.why))) << c.name << ": " << error.toStdString();
    }
    // Comments, blank lines and keys of a later version are passed over.
    WriteRaw("# kept by the replay\n\nrecording=a.mp4\nspeed=2\noffset=4.5\n");
    const auto read = ReadRecordingSettings(LogPath(), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_DOUBLE_EQ(read->offset, 4.5);
}

}  // namespace
}  // namespace tarvelon
