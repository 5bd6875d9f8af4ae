// A class recording beside the replay, played by the system's media framework: recordings
// made here with ffmpeg, whose frames show their own time; Sync here and stepping, ten
// seconds of play in step, the kept offset, broken files; a screenshot for people.
#include "app/ui/mainwindow.h"
#include "app/ui/replaywindows.h"
#include "fakedialogs.h"
#include "guisession.h"
#include "log/codes.h"
#include "log/logclock.h"
#include "log/recordingsync.h"
#include "log/ui/recordingpane.h"
#include "log/ui/recordingplayer.h"
#include "log/ui/replaywindow.h"
#include "platform/random.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

namespace tarvelon {
namespace {

// Two puzzles over some 25 s of replay clock: clock 0 is "Level: 3" (stamp 400) and, beside a
// recording, entry i is due 0.864 x (stamp - 400) / 100 s later, the log's own time.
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
            // A camcorder's file: H.264 in an MPEG transport stream.
            {"-i", Path("class.mp4"), "-c:v", "copy", "-an", "-bsf:v", "h264_mp4toannexb",
             "-f", "mpegts", Path("class.mts")},
            // An MP4 whose index comes last, as a camera writes it, for cutting off.
            {"-i", Path("class.mp4"), "-c", "copy", Path("indexlast.mp4")},
            // A camcorder's 1440x1080 at 30 frames a second, H.264 in a transport stream.
            {"-f", "lavfi", "-i",
             QStringLiteral("testsrc2=s=1440x1080:r=30:d=15,drawtext=fontfile=%1:fontsize=120:fontcolor=white:"
                            "x=(w-tw)/2:y=(h-th)/2:text='%{pts\\:hms}'").arg(font),
             "-c:v", "libx264", "-preset", "ultrafast", "-g", "30", "-pix_fmt", "yuv420p", "-f", "mpegts",
             Path("camcorder.mts")},
            // Its index first, for cutting its data short.
            {"-i", Path("class.mp4"), "-c", "copy", "-movflags", "+faststart", Path("indexfirst.mp4")},
        };
        for (const QStringList& run : runs) {
            QProcess process;
            process.start(ffmpeg, QStringList{"-v", "error", "-y"} + run);
            if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                missing = QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
                return;
            }
        }
        // The same MP4 without its index, as a camera leaves it when its battery runs out.
        QFile whole(Path("indexlast.mp4"));
        QFile cut(Path("noindex.mp4"));
        if (whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly)) {
            const QByteArray bytes = whole.readAll();
            const qsizetype index = bytes.lastIndexOf("moov");
            cut.write(bytes.left(index > 4 ? index - 4 : bytes.size()));
        }
        // The same with its data cut at half its length, as a copy broken off leaves it.
        QFile first(Path("indexfirst.mp4"));
        QFile half(Path("cut.mp4"));
        if (first.open(QIODevice::ReadOnly) && half.open(QIODevice::WriteOnly)) {
            const QByteArray bytes = first.readAll();
            half.write(bytes.left(bytes.size() / 2));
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
    // "Puzzle: " (entry 7, due at 1.728 s).
    pane->Player()->Seek(2.0);
    for (int i = 0; i < 2; ++i) {
        model.RStepButton_Click();
    }
    ASSERT_EQ(model.EntryShown(), 7);
    (void)QTest::qWaitFor([pane] { return std::abs(pane->Player()->Position() - 2.0) < 0.01; }, 3000);
    pane->findChild<QPushButton*>(QStringLiteral("SyncHereButton"))->click();
    EXPECT_TRUE(pane->InStep());
    EXPECT_NEAR(pane->Sync().Offset(), 2.0 - 1.728, 0.01);
    const auto kept = ReadRecordingSettings(logPath);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->recording, Recordings::Get().Path("class.mp4"));
    EXPECT_NEAR(kept->offset, pane->Sync().Offset(), 0.001);

    // Stepping on, and rewinding to a section, the recording shows the entry's moment.
    for (int i = 0; i < 3; ++i) {
        model.RStepButton_Click();
        EXPECT_LE(SettledDistance(replay), kFrame) << "entry " << model.EntryShown();
    }
    // The frame shows its own time: 0:00:12.368, the clock's 12.096 s ("Guess") and 0.272 s.
    QTest::qWait(300);
    testing::SaveScreenshot(window.get(), QStringLiteral("replay_video.png"));
    model.PuzzleScroll_Change(2);
    EXPECT_LE(SettledDistance(replay), kFrame) << "section 2";
    model.PuzzleScroll_Change(1);
    EXPECT_LE(SettledDistance(replay), kFrame) << "back to section 1";
    EXPECT_NEAR(pane->Player()->Position(), 2.0 - 1.728 + model.ClockTime, kFrame);

    // The recording's slider moves the replay to the entry due at that moment.
    QSlider* slider = pane->PositionSlider();
    slider->setValue(15000);  // clock 14.728: after "Guess" (12.096), before "Entry: 5" (15.552)
    const double clock = pane->Sync().ClockAt(15);
    EXPECT_EQ(model.EntryShown(), model.EntryDueAt(clock));
    EXPECT_EQ(model.EntryShown(), 10);
    EXPECT_LE(model.ClockOf(model.EntryShown()), clock);
    EXPECT_GT(model.ClockOf(model.EntryShown() + 1), clock);
    EXPECT_NEAR(model.ClockTime, clock, 1e-6) << "the replay holds the moment the slider names";
    QTest::qWait(200);
    EXPECT_NEAR(pane->Player()->Position(), 15, kFrame) << "the recording stays where it was put";

    // Between two puzzles ("Continue" at 17.28, section 2's separator at 18.14 and its
    // first step at 19.008), the replay stays with the first puzzle's last step, and Play goes
    // on from the moment shown rather than throwing the recording to the next section.
    slider->setValue(int(std::lround((18.5 + pane->Sync().Offset()) * 1000)));
    EXPECT_EQ(model.PuzzleNum(), 1);
    EXPECT_EQ(model.EntryShown(), 12);
    EXPECT_NEAR(model.ClockTime, 18.5, 1e-3);
    model.RPlayButton_Click();
    QTest::qWait(300);
    EXPECT_LT(pane->Player()->Position(), 18.5 + pane->Sync().Offset() + 0.6);
    model.RPlayButton_Click();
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

// The picture says when it is not of the moment asked: a recording cut short, the replay past
// the recording's end; and the time shown is the time of the frame on screen.
TEST_F(RecordingTest, ThePaneSaysWhenItsPictureIsNotTheMomentAsked)
{
    const auto settle = [] { QTest::qWait(900); };
    Replay* replay = OpenWith("class.mp4");
    RecordingPane* pane = replay->Recording();
    ASSERT_TRUE(pane && pane->Ready());
    auto* time = pane->findChild<QLabel*>(QStringLiteral("RecordingTime"));
    pane->Player()->Seek(5.0);
    settle();
    EXPECT_EQ(pane->Notice(), QString());
    EXPECT_TRUE(time->text().startsWith(QLatin1String("0:00:05.0 / 0:00:20."))) << time->text().toStdString();

    // In step, with the replay's clock past the recording's end.
    pane->Sync().SetOffset(15);
    pane->SetInStep(true);
    replay->Model().PuzzleScroll_Change(2);
    settle();
    EXPECT_TRUE(pane->Notice().contains(QLatin1String("ended at 0:00:20."))) << pane->Notice().toStdString();
    testing::SaveScreenshot(pane->window(), QStringLiteral("replay_video_past_end.png"));
    pane->SetInStep(false);

    // A recording whose data stops about half way: asked for 17 s, it shows an earlier frame
    // or none, and says so.
    dialogs.openFileAnswers.push_back(Recordings::Get().Path("cut.mp4"));
    replay->VideoButton_Click();
    if (!QTest::qWaitFor([pane] { return pane->Ready(); }, 10000)) {
        // A framework that refuses the cut file outright names it, which is honest too.
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs.Count(QStringLiteral("message")) > 0; }, 5000));
        return;
    }
    pane->Player()->Seek(17.0);
    settle();
    const QString notice = pane->Notice();
    EXPECT_TRUE(notice.contains(QLatin1String("no picture for 0:00:17.0"))) << notice.toStdString();
    const auto frame = pane->Player()->FrameTime();
    if (frame) {
        EXPECT_TRUE(time->text().startsWith(TenthsText(*frame))) << time->text().toStdString();
    }
}

// A camcorder's large file: twelve seeks of a second each show their frame in well under
// 0.3 s, the frames being converted and scaled off the window's thread.
TEST_F(RecordingTest, ALargeCamcorderFileSeeksQuickly)
{
    Replay* replay = OpenWith("camcorder.mts");
    RecordingPane* pane = replay->Recording();
    ASSERT_TRUE(pane && pane->Ready());
    EXPECT_TRUE(pane->Player()->HasVideo());
    // Its frames do not say their rate: a moment of play tells it.
    pane->Player()->Play(1);
    QTest::qWait(500);
    pane->Player()->Pause();
    EXPECT_NEAR(pane->Player()->FrameLength(), 1.0 / 30, 0.002);
    QTest::qWait(300);
    QElapsedTimer all;
    all.start();
    double worst = 0;
    for (int i = 1; i <= 12; ++i) {
        QElapsedTimer one;
        one.start();
        pane->Player()->Seek(i + 0.5);
        const bool shown = QTest::qWaitFor(
            [&] { return std::abs(pane->Player()->FrameTime().value_or(-1) - (i + 0.5)) < 0.05; }, 3000);
        EXPECT_TRUE(shown) << "seek to " << i + 0.5 << " frame " << pane->Player()->FrameTime().value_or(-1) << " position " << pane->Player()->Position();
        worst = std::max(worst, one.elapsed() / 1000.0);
    }
    std::cout << "twelve seeks of 1440x1080 at 30 fps: " << all.elapsed() << " ms, the slowest "
              << int(worst * 1000) << " ms\n";
    EXPECT_LT(all.elapsed(), 12 * 300);
}

// Exact placement: the keys move by a tenth, a second and ten seconds, the frame buttons by
// one frame; Shift slows a drag of the slider; in step, the focus stays in the pane while the
// replay opens its screens.
TEST_F(RecordingTest, KeysFramesAndASlowDragPlaceTheRecordingExactly)
{
    Replay* replay = OpenWith("class.mp4");
    RecordingPane* pane = replay->Recording();
    ASSERT_TRUE(pane && pane->Ready());
    QSlider* slider = pane->PositionSlider();
    const auto at = [pane](double seconds) {
        return QTest::qWaitFor([&] { return std::abs(pane->Player()->Position() - seconds) < 0.005; }, 2000);
    };
    pane->Player()->Seek(12.0);
    ASSERT_TRUE(at(12.0));
    QTest::qWait(300);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double to;
    } keys[] = {
        {Qt::Key_Right, Qt::NoModifier, 13.0},   {Qt::Key_Right, Qt::ControlModifier, 13.1},
        {Qt::Key_Left, Qt::ShiftModifier, 3.1},  {Qt::Key_PageUp, Qt::NoModifier, 13.1},
        {Qt::Key_Left, Qt::NoModifier, 12.1},
    };
    for (const auto& k : keys) {
        QTest::keyClick(slider, k.key, k.modifiers);
        EXPECT_TRUE(at(k.to)) << "to " << k.to << ", at " << pane->Player()->Position();
    }
    // A frame on and back: 1/25 s, from the frame on screen.
    QTest::qWait(500);
    const double before = pane->Player()->FrameTime().value_or(-1);
    ASSERT_GE(before, 0);
    pane->findChild<QPushButton*>(QStringLiteral("FrameForwardButton"))->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(pane->Player()->FrameTime().value_or(-1) - (before + kFrame)) < 0.005; }, 2000))
        << pane->Player()->FrameTime().value_or(-1) << " from " << before << " position " << pane->Player()->Position();
    QTest::keyClick(slider, Qt::Key_Comma);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(pane->Player()->FrameTime().value_or(-1) - before) < 0.005; }, 2000))
        << pane->Player()->FrameTime().value_or(-1);

    // With Shift, 100 pixels of the mouse move the handle as far as 5 pixels would.
    const QStyleOptionSlider option = [slider] {
        QStyleOptionSlider o;
        o.initFrom(slider);
        o.minimum = slider->minimum();
        o.maximum = slider->maximum();
        o.sliderPosition = o.sliderValue = slider->value();
        o.orientation = Qt::Horizontal;
        return o;
    }();
    const QPoint handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    const int from = slider->sliderPosition();
    for (int dx = 10; dx <= 100; dx += 10) {
        QMouseEvent move(QEvent::MouseMove, QPointF(handle + QPoint(dx, 0)), slider->mapToGlobal(QPointF(handle + QPoint(dx, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::ShiftModifier, handle + QPoint(100, 0));
    const double perPixel = double(slider->maximum()) / slider->width();
    EXPECT_NEAR(slider->value() - from, 100 * perPixel / 20, perPixel) << "from " << from;

    // In step, stepping into the second section opens its screens; the keys still reach the pane.
    // Synced with the recording's 0.5 s at clock 0, its end (20 s) is clock 19.5 in section 2.
    pane->Player()->Seek(0.5);
    ASSERT_TRUE(at(0.5));
    pane->findChild<QPushButton*>(QStringLiteral("SyncHereButton"))->click();
    slider->setFocus();
    ReplayModel& model = replay->Model();
    for (int i = 0; i < 3 && model.PuzzleNum() < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::qWait(50);
    }
    EXPECT_EQ(model.PuzzleNum(), 2);
    EXPECT_TRUE(pane->isAncestorOf(QApplication::focusWidget()))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus");
}

// Codes marked while replaying: a key marks the moment on screen, the strip shows it, a drag
// moves it, Delete removes it; the file beside the log keeps them exactly, the script lists
// them, and the log itself is never written.
TEST_F(RecordingTest, CodesAreMarkedMovedDeletedAndKeptBesideTheLog)
{
    ASSERT_TRUE(WriteRecordingSettings(logPath, {Recordings::Get().Path("class.mp4"), 2.0}));
    QFile logFile(logPath);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QByteArray logBefore = logFile.readAll();
    logFile.close();
    Replay* replay = OpenReplay(*window, logPath);
    RecordingPane* pane = replay->Recording();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->Ready(); }, 10000));
    ASSERT_EQ(pane->Codes().codes, DefaultCodes());
    ReplayModel& model = replay->Model();

    // The recording at 9.0 s is clock 7.0 (offset 2): stamp 400 + 7.0 x 100 / 0.864.
    pane->PositionSlider()->setFocus();
    pane->StepBy(9.0 - pane->Player()->Position());
    ASSERT_TRUE(QTest::qWaitFor([pane] { return std::abs(pane->Player()->Position() - 9.0) < 0.005; }, 3000));
    QTest::keyClick(pane->PositionSlider(), Qt::Key_2);
    ASSERT_EQ(pane->Codes().marks.size(), 1U);
    EXPECT_EQ(pane->Codes().marks[0].code, QStringLiteral("off task"));
    EXPECT_EQ(pane->Codes().marks[0].stamp, 400 + std::llround(7.0 * 100 / 0.864));
    EXPECT_NEAR(pane->PositionOfMark(0), 9.0, 0.01);
    pane->NoteMark(0, QStringLiteral("looks out of the window, then \"back\""));
    pane->StepBy(4.0);
    ASSERT_TRUE(QTest::qWaitFor([pane] { return std::abs(pane->Player()->Position() - 13.0) < 0.005; }, 3000));
    pane->findChild<QPushButton*>(QStringLiteral("CodeButton1"))->click();
    ASSERT_EQ(pane->Codes().marks.size(), 2U);
    QTest::qWait(300);
    testing::SaveScreenshot(pane->window(), QStringLiteral("replay_video_codes.png"));

    // A drag on the strip moves the selected mark; the script lists the section's codes.
    QWidget* strip = pane->CodeStrip();
    const auto xOf = [&](double position) {
        return int(std::lround(4 + (strip->width() - 8) * position / pane->Player()->Duration()));
    };
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(13.0), strip->height() / 2));
    EXPECT_EQ(pane->SelectedMark(), 1);
    QMouseEvent drag(QEvent::MouseMove, QPointF(xOf(15.0), strip->height() / 2), strip->mapToGlobal(QPointF(xOf(15.0), 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &drag);
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(15.0), strip->height() / 2));
    EXPECT_NEAR(pane->PositionOfMark(1), 15.0, pane->Player()->Duration() / strip->width() + 0.01);
    model.SeeScriptButton_Click();
    EXPECT_TRUE(model.CurrentScript.lines.join(QLatin1Char('\n')).contains(QLatin1String("Code: off task (looks out")))
        << model.CurrentScript.lines.join(QLatin1Char('\n')).toStdString();

    // Reopened, the marks are where they were to the stamp; Delete removes the selected one.
    const CodeBook kept = pane->Codes();
    QTest::mouseClick(qobject_cast<QPushButton*>(replay->Control(QStringLiteral("QuitButton"))), Qt::LeftButton);
    testing::ProcessDeletes();
    replay = OpenReplay(*window, logPath);
    pane = replay->Recording();
    ASSERT_TRUE(pane && QTest::qWaitFor([pane] { return pane->Ready(); }, 10000));
    ASSERT_EQ(pane->Codes().marks.size(), kept.marks.size());
    for (size_t i = 0; i < kept.marks.size(); ++i) {
        EXPECT_EQ(pane->Codes().marks[i].stamp, kept.marks[i].stamp);
        EXPECT_EQ(pane->Codes().marks[i].note, kept.marks[i].note);
    }
    pane->SelectMark(0);
    QTest::keyClick(pane->CodeStrip(), Qt::Key_Delete);
    EXPECT_EQ(pane->Codes().marks.size(), 1U);
    EXPECT_EQ(ReadCodes(logPath)->marks.size(), 1U);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(logFile.readAll(), logBefore) << "the log is never written";
}

// Files that do not play, or that a system may lack the plug-in for, opened each way a
// recording opens: the reason is told once the media framework's call has returned, so that
// OK in the message box (which runs the event loop) never finds the player gone under it.
TEST_F(RecordingTest, NoFileCrashesThePaneWhicheverWayItOpens)
{
    const QString empty = dir.filePath(QStringLiteral("empty.mp4"));
    const QString text = dir.filePath(QStringLiteral("notes.mp4"));
    QFile(empty).open(QIODevice::WriteOnly);
    QFile notes(text);
    notes.open(QIODevice::WriteOnly);
    notes.write("These are the notes of the lesson, not a recording.\n");
    notes.close();
    const QString files[] = {empty, text, Recordings::Get().Path("noindex.mp4"),
                             Recordings::Get().Path("class.mts")};
    dialogs.whileMessageOpen = [] {
        QCoreApplication::processEvents();
        testing::ProcessDeletes();
    };
    enum class Way { Option, VideoButtonAfterAGoodOne, KeptWithTheLog };
    for (const QString& file : files) {
        for (Way way : {Way::Option, Way::VideoButtonAfterAGoodOne, Way::KeptWithTheLog}) {
            SCOPED_TRACE(file.toStdString() + " way " + std::to_string(int(way)));
            dialogs.shown.clear();
            QFile::remove(RecordingSettingsPath(logPath));
            Replay* replay = nullptr;
            if (way == Way::Option) {
                replay = OpenReplay(*window, logPath, file);
            } else if (way == Way::VideoButtonAfterAGoodOne) {
                replay = OpenWith("class.mp4");
                dialogs.openFileAnswers.push_back(file);
                replay->VideoButton_Click();
            } else {
                ASSERT_TRUE(WriteRecordingSettings(logPath, {file, 1.0}));
                replay = OpenReplay(*window, logPath);
            }
            RecordingPane* pane = replay->Recording();
            ASSERT_NE(pane, nullptr);
            // Either it plays (the camcorder's file, where the plug-in is installed) or the
            // reason is shown and the replay goes on without it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return pane->Ready() || dialogs.Count(QStringLiteral("message")) > 0; },
                                        20000))
                << (dialogs.shown.empty() ? std::string("nothing said") : dialogs.shown.back().text.toStdString());
            if (!pane->Ready()) {
                EXPECT_TRUE(dialogs.shown.back().text.contains(QLatin1String("cannot be played")))
                    << dialogs.shown.back().text.toStdString();
                EXPECT_FALSE(pane->HasRecording());
            } else {
                EXPECT_TRUE(file.endsWith(QLatin1String(".mts")))
                    << (dialogs.shown.empty() ? std::string() : dialogs.shown.back().text.toStdString());
            }
            QTest::qWait(100);
            testing::ProcessDeletes();
            replay->Model().RStepButton_Click();
            EXPECT_EQ(replay->Model().EntryShown(), 6);
            QTest::mouseClick(qobject_cast<QPushButton*>(replay->Control(QStringLiteral("QuitButton"))),
                              Qt::LeftButton);
            testing::ProcessDeletes();
        }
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
