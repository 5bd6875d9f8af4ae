// A class recording beside the replay, played by the system's media framework: recordings
// made here with ffmpeg, whose frames show their own time; Sync here and stepping, ten
// seconds of play in step, the kept offset, broken files; a screenshot for people.
#include "app/ui/mainwindow.h"
#include "app/ui/replaywindows.h"
#include "fakedialogs.h"
#include "guisession.h"
#include "log/logclock.h"
#include "log/recordingsync.h"
#include "log/ui/recordingpane.h"
#include "log/ui/recordingplayer.h"
#include "log/ui/replaywindow.h"
#include "platform/random.h"

#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

// Two puzzles over some 25 s of replay clock: clock 0 is "Level: 3" (stamp 400) and entry i
// is due 0.83 x (stamp - 400) / 100 s later.
const char* kLog =
    "0,\"Start: 15/12/2026, 09:00:00\"\r\n"
    "100,\"Class: 4a\"\r\n"
    "200,\"Students: Ann and Bo\"\r\n"
    "300,\"=====================\"\r\n"
    "400,\"Level: 3\"\r\n"
    "500,\"Solve\"\r\n"
    "600,\"Puzzle: 3b + 12 = 27\"\r\n"
    "1000,\"Take off weights\"\r\n"
    "1400,\"Entry: 12\"\r\n"
    "1800,\"Guess\"\r\n"
    "2200,\"Entry: 5\"\r\n"
    "2400,\"Continue\"\r\n"
    "2500,\"=====================\"\r\n"
    "2600,\"Solve\"\r\n"
    "2700,\"Puzzle: 2x + 1 = 7\"\r\n"
    "3200,\"Give up\"\r\n"
    "3300,\"=====================\"\r\n"
    "3400,\"Quit\"\r\n"
    "3500,\"\"\r\n";

constexpr double kFrame = 1.0 / 25;

// The recordings, made once for all tests: 20 s, 25 frames a second, each frame showing its
// time in large digits, a tone that rises each second.
class Recordings {
public:
    static Recordings& Get()
    {
        static Recordings recordings;
        return recordings;
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QString missing;  // why there are none

private:
    Recordings()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QString unavailable;
        if (ffmpeg.isEmpty()) {
            missing = QStringLiteral("ffmpeg is not installed (scripts/setup installs it)");
            return;
        }
        if (!RecordingsPlayable(unavailable)) {
            missing = QStringLiteral("recordings cannot be played here: ") + unavailable;
            return;
        }
        const QString font = QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
        const QString video = QStringLiteral(
            "color=c=navy:s=256x144:r=25:d=20,drawtext=fontfile=%1:fontsize=30:fontcolor=white:"
            "x=(w-tw)/2:y=(h-th)/2:text='%{pts\\:hms}'").arg(font);
        const QString tone = QStringLiteral("aevalsrc='0.2*sin(2*PI*(440+110*floor(t))*t)':s=22050:d=20");
        const QList<QStringList> runs{
            {"-f", "lavfi", "-i", video, "-f", "lavfi", "-i", tone, "-c:v", "libx264", "-preset",
             "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", Path("class.mp4")},
            {"-i", Path("class.mp4"), "-c:v", "libvpx", "-b:v", "100k", "-deadline", "realtime",
             "-c:a", "libvorbis", Path("class.webm")},
            {"-i", Path("class.mp4"), "-vn", "-c:a", "libmp3lame", Path("class.mp3")},
            {"-i", Path("class.mp4"), "-vn", Path("class.wav")},
        };
        for (const QStringList& run : runs) {
            QProcess process;
            process.start(ffmpeg, QStringList{"-v", "error", "-y"} + run);
            if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                missing = QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
                return;
            }
        }
    }
    QTemporaryDir dir_;
};

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Recordings::Get().missing.isEmpty()) {
            GTEST_SKIP() << Recordings::Get().missing.toStdString();
        }
        session.Mode = OperatingMode::ReplayMode;
        session.ProgramDirectory = dir.path() + QLatin1Char('/');
        logPath = dir.filePath(QStringLiteral("log.txt"));
        QFile file(logPath);
        file.open(QIODevice::WriteOnly);
        file.write(kLog);
        file.close();
        window = std::make_unique<MainWindow>(session);
        window->resize(1366, 768);
        window->show();
    }

    // A replay of the log with the recording beside it, ready to play.
    Replay* OpenWith(const char* recording)
    {
        Replay* replay = OpenReplay(*window, logPath, Recordings::Get().Path(recording));
        RecordingPane* pane = replay->Recording();
        EXPECT_NE(pane, nullptr);
        if (pane) {
            EXPECT_TRUE(QTest::qWaitFor([pane] { return pane->Ready(); }, 10000)) << recording;
        }
        return replay;
    }
    // Waits until the recording stands where the replay's clock says.
    static double SettledDistance(Replay* replay)
    {
        RecordingPane* pane = replay->Recording();
        const auto distance = [replay, pane] {
            return std::abs(pane->Player()->Position() - pane->Sync().PositionAt(replay->Model().ClockTime));
        };
        (void)QTest::qWaitFor([&] { return distance() <= kFrame; }, 3000);
        return distance();
    }

    QTemporaryDir dir;
    QString logPath;
    SystemClock clock;
    LogFollowingClock followed{clock};
    SeededRandom random{1};
    testing::FakeDialogs dialogs;
    Session session{followed, random, dialogs};
    std::unique_ptr<MainWindow> window;
};

TEST_F(RecordingTest, TheFormatsOfCamerasAndPhonesPlay)
{
    const struct {
        const char* file;
        bool video;
    } cases[] = {{"class.mp4", true}, {"class.webm", true}, {"class.mp3", false}, {"class.wav", false}};
    for (const auto& c : cases) {
        Replay* replay = OpenWith(c.file);
        RecordingPane* pane = replay->Recording();
        ASSERT_TRUE(pane && pane->Ready()) << c.file;
        EXPECT_EQ(pane->Player()->HasVideo(), c.video) << c.file;
        EXPECT_NEAR(pane->Player()->Duration(), 20, 0.1) << c.file;
        EXPECT_TRUE(dialogs.shown.empty()) << c.file;
        QTest::mouseClick(qobject_cast<QPushButton*>(replay->Control(QStringLiteral("QuitButton"))),
                          Qt::LeftButton);
        testing::ProcessDeletes();
    }
}

TEST_F(RecordingTest, AfterSyncHereSteppingAndTheSliderKeepBothAtOneMoment)
{
    Replay* replay = OpenWith("class.mp4");
    RecordingPane* pane = replay->Recording();
    ASSERT_TRUE(pane && pane->Ready());
    ReplayModel& model = replay->Model();
    EXPECT_FALSE(pane->InStep()) << "a recording the log does not keep starts out of step";
    EXPECT_TRUE(replay->Control(QStringLiteral("VideoButton"))->isEnabled());
    // A screen reader names every control of the pane, and the keyboard reaches them.
    for (QWidget* control : pane->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QSlider*>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
            EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
        }
    }

    // The class starts the first puzzle at 2 s into the recording; the replay stands on
    // "Puzzle: " (entry 7, due at 1.66 s).
    pane->Player()->Seek(2.0);
    for (int i = 0; i < 2; ++i) {
        model.RStepButton_Click();
    }
    ASSERT_EQ(model.EntryShown(), 7);
    (void)QTest::qWaitFor([pane] { return std::abs(pane->Player()->Position() - 2.0) < 0.01; }, 3000);
    pane->findChild<QPushButton*>(QStringLiteral("SyncHereButton"))->click();
    EXPECT_TRUE(pane->InStep());
    EXPECT_NEAR(pane->Sync().Offset(), 2.0 - 1.66, 0.01);
    const auto kept = ReadRecordingSettings(logPath);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->recording, Recordings::Get().Path("class.mp4"));
    EXPECT_NEAR(kept->offset, pane->Sync().Offset(), 0.001);

    // Stepping on, and rewinding to a section, the recording shows the entry's moment.
    for (int i = 0; i < 3; ++i) {
        model.RStepButton_Click();
        EXPECT_LE(SettledDistance(replay), kFrame) << "entry " << model.EntryShown();
    }
    // The frame shows its own time: 0:00:11.960, the clock's 11.62 s ("Guess") and 0.34 s.
    QTest::qWait(300);
    testing::SaveScreenshot(window.get(), QStringLiteral("replay_video.png"));
    model.PuzzleScroll_Change(2);
    EXPECT_LE(SettledDistance(replay), kFrame) << "section 2";
    model.PuzzleScroll_Change(1);
    EXPECT_LE(SettledDistance(replay), kFrame) << "back to section 1";
    EXPECT_NEAR(pane->Player()->Position(), 2.0 - 1.66 + model.ClockTime, kFrame);

    // The recording's slider moves the replay to the entry due at that moment.
    QSlider* slider = pane->PositionSlider();
    slider->setValue(15000);  // clock 14.66: after "Guess" (11.62), before "Entry: 5" (14.94)
    const double clock = pane->Sync().ClockAt(15);
    EXPECT_EQ(model.EntryShown(), model.EntryDueAt(clock));
    EXPECT_EQ(model.EntryShown(), 10);
    EXPECT_LE(model.ClockTime, clock);
    EXPECT_GT(model.ClockOf(model.EntryShown() + 1), clock);
    QTest::qWait(200);
    EXPECT_NEAR(pane->Player()->Position(), 15, kFrame) << "the recording stays where it was put";
}

// Play in step over time. The sanitizers slow the program several times over while the media
// framework's own threads run at full speed, so the two clocks part for reasons of the build,
// not of the program; the plain build checks the timing, and the sanitizer build skips before
// it makes the recordings and the window.
class RecordingTimingTest : public RecordingTest {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "timing in step is checked in the build without sanitizers";
#endif
        RecordingTest::SetUp();
    }
};

TEST_F(RecordingTimingTest, TenSecondsOfPlayStayInStepAndSpacePausesBoth)
{
    ASSERT_TRUE(WriteRecordingSettings(logPath, {Recordings::Get().Path("class.mp4"), 2.5}));
    Replay* replay = OpenReplay(*window, logPath);
    RecordingPane* pane = replay->Recording();
    ASSERT_NE(pane, nullptr) << "the kept recording opens with its log";
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->Ready(); }, 10000));
    EXPECT_TRUE(pane->InStep());
    EXPECT_DOUBLE_EQ(pane->Sync().Offset(), 2.5);
    EXPECT_LE(SettledDistance(replay), kFrame) << "reopened in step";

    ReplayModel& model = replay->Model();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window.get());
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_TRUE(model.Playing());
    double worst = 0;
    QElapsedTimer played;
    played.start();
    while (played.elapsed() < 10000) {
        QTest::qWait(50);
        if (played.elapsed() > 1000) {  // the first resync learns how long a seek takes
            ASSERT_TRUE(pane->Player()->Playing());
            worst = std::max(worst, std::abs(pane->Player()->Position() - pane->Sync().PositionAt(model.ClockTime)));
        }
    }
    EXPECT_LT(worst, 0.1);
    EXPECT_GT(model.ClockTime, 9.5);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_FALSE(model.Playing());
    EXPECT_TRUE(QTest::qWaitFor([pane] { return !pane->Player()->Playing(); }, 2000));
    EXPECT_LE(SettledDistance(replay), kFrame) << "paused in step";
}

TEST_F(RecordingTest, ABrokenOrMissingRecordingIsNamedAndTheReplayGoesOn)
{
    const QString broken = dir.filePath(QStringLiteral("broken.mp4"));
    QFile file(broken);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(4096, 'x'));
    file.close();
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {broken, "cannot be played"},
        {dir.filePath(QStringLiteral("gone.mp4")), "was not found"},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        dialogs.openFileAnswers.push_back(c.path);
        Replay* replay = OpenReplay(*window, logPath);
        replay->VideoButton_Click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs.Count(QStringLiteral("message")) > 0; }, 10000))
            << c.says;
        const QString text = dialogs.shown.back().text;
        EXPECT_TRUE(text.contains(c.path) && text.contains(QLatin1String(c.says))) << text.toStdString();
        EXPECT_FALSE(replay->Recording()->HasRecording());
        EXPECT_FALSE(replay->Recording()->isVisible());
        // The replay plays on without it.
        ReplayModel& model = replay->Model();
        model.RPlayButton_Click();
        (void)QTest::qWaitFor([&model] { return model.EntryShown() > 6; }, 5000);
        EXPECT_GT(model.EntryShown(), 6);
        model.RPlayButton_Click();
        QTest::mouseClick(qobject_cast<QPushButton*>(replay->Control(QStringLiteral("QuitButton"))),
                          Qt::LeftButton);
        testing::ProcessDeletes();
    }
}

// Run alone with QT_MEDIA_BACKEND naming a backend that is not there
// (replay_without_media_backend); skipped in the ordinary run.
TEST(NoMediaBackend, TheVideoButtonSaysWhyAndTheReplayPlaysOn)
{
    if (qEnvironmentVariableIsEmpty("TARVELON_NO_MEDIA_BACKEND")) {
        GTEST_SKIP() << "runs as replay_without_media_backend";
    }
    ManualClock clock;
    LogFollowingClock followed{clock};
    SeededRandom random{1};
    testing::FakeDialogs dialogs;
    Session session{followed, random, dialogs};
    session.Mode = OperatingMode::ReplayMode;
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("log.txt"));
    QFile file(logPath);
    file.open(QIODevice::WriteOnly);
    file.write(kLog);
    file.close();
    QFile recording(dir.filePath(QStringLiteral("class.mp4")));
    recording.open(QIODevice::WriteOnly);
    recording.close();
    MainWindow window(session);
    Replay* replay = OpenReplay(window, logPath, dir.filePath(QStringLiteral("class.mp4")));
    QWidget* video = replay->Control(QStringLiteral("VideoButton"));
    EXPECT_FALSE(video->isEnabled());
    EXPECT_TRUE(video->toolTip().contains(QLatin1String("cannot be played here"))) << video->toolTip().toStdString();
    EXPECT_EQ(video->accessibleDescription(), video->toolTip());
    ASSERT_EQ(dialogs.Count(QStringLiteral("message")), 1) << "--video says the recording cannot be played";
    EXPECT_TRUE(dialogs.shown.back().text.contains(QLatin1String("no none backend")));
    replay->Model().RStepButton_Click();
    EXPECT_EQ(replay->Model().EntryShown(), 6);
}

}  // namespace
}  // namespace tarvelon
