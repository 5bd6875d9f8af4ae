// The recording beside a replay: the offset between the two clocks, the entry due at a
// moment, the drift rule, and the settings file kept beside the log.
#include "log/recordingsync.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <optional>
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

TEST_F(RecordingSettingsTest, EverySessionsOffsetAndTheCalibrationAreKept)
{
    const struct {
        const char* name;
        std::map<int, double> offsets;
        double offsetLine;  // what a reader of one offset finds
    } cases[] = {
        {"first and third", {{1, -12.5}, {3, 4000.25}}, -12.5},
        {"the second alone", {{2, 1500.0}}, 1500.0},
        {"the first alone", {{1, 7.125}}, 7.125},
    };
    for (const auto& c : cases) {
        RecordingSettings settings;
        settings.recording = dir.filePath(QStringLiteral("v.mp4"));
        settings.offsets = c.offsets;
        settings.logTimeFactor = 0.83;
        ASSERT_TRUE(WriteRecordingSettings(LogPath(), settings)) << c.name;
        const auto read = ReadRecordingSettings(LogPath());
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->offsets, c.offsets) << c.name;
        EXPECT_DOUBLE_EQ(read->offset, c.offsetLine) << c.name;
        EXPECT_DOUBLE_EQ(read->logTimeFactor.value_or(0), 0.83) << c.name;
    }
    // A file of one offset, as earlier versions wrote it, is the first session's.
    QFile old(RecordingSettingsPath(LogPath()));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("recording=v.mp4\noffset=2.5\n");
    old.close();
    const auto read = ReadRecordingSettings(LogPath());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->offsets, (std::map<int, double>{{1, 2.5}}));
    EXPECT_FALSE(read->logTimeFactor);
}

TEST(RecordingSyncTest, ASessionWithoutItsOwnSyncTakesTheFirstsShiftedByTheirStarts)
{
    RecordingSync sync;
    // Sessions start at 9:00:00, 9:25:00 and at a time that cannot be read.
    sync.SetSessionStarts({0, 1500, std::nan("")});
    EXPECT_DOUBLE_EQ(sync.Offset(2), 0) << "nothing synced";
    sync.SyncHere(12, 0, 1);
    EXPECT_DOUBLE_EQ(sync.Offset(1), 12);
    EXPECT_DOUBLE_EQ(sync.Offset(2), 1512);
    EXPECT_DOUBLE_EQ(sync.Offset(3), 12) << "an unknown start keeps the synced offset";
    // Session 2's own sync wins over the computed one, and leaves session 1's alone.
    sync.SyncHere(1520.5, 8, 2);
    EXPECT_DOUBLE_EQ(sync.Offset(2), 1512.5);
    EXPECT_DOUBLE_EQ(sync.Offset(1), 12);
    // Synced only in a later session, the earlier ones are reckoned back from it.
    RecordingSync later;
    later.SetSessionStarts({0, 1500});
    later.SyncHere(1600, 100, 2);
    EXPECT_DOUBLE_EQ(later.Offset(1), 0);
}

// The picture is the moment's while its frame lies within the tolerance; otherwise the pane
// says why, and a moment is written to the tenth it lies in.
TEST(RecordingSyncTest, WhetherThePictureIsOfTheMomentAsked)
{
    const struct {
        double wanted;
        std::optional<double> frame;
        Picture picture;
    } cases[] = {
        {10.0, 10.0, Picture::Shown},       {10.0, 9.97, Picture::Shown},
        {10.0, 10.8, Picture::Elsewhere},   {1745.7, 611.9, Picture::Elsewhere},
        {10.0, std::nullopt, Picture::None}, {-0.5, 0.0, Picture::BeforeStart},
        {3600.0, 3599.96, Picture::AfterEnd}, {3612.0, 3599.96, Picture::AfterEnd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureFor(c.wanted, 3600.0, c.frame, 0.06), c.picture) << c.wanted;
    }
    EXPECT_EQ(TenthsText(3552.0), QStringLiteral("0:59:12.0"));
    EXPECT_EQ(TenthsText(19.96), QStringLiteral("0:00:19.9"));
    EXPECT_EQ(TenthsText(13.1), QStringLiteral("0:00:13.1"));
    EXPECT_EQ(TenthsText(-2), QStringLiteral("0:00:00.0"));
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
