// The main window and the main menu on screen: layout, selector, About box, Quit, shutdown
// signals, and whole research runs from start-up to the written log.
#include "session/session.h"
#include "app/ui/aboutbox.h"
#include "app/ui/mainmenuwindow.h"
#include "app/ui/mainwindow.h"
#include "app/ui/windows.h"
#include "guisession.h"
#include "platform/shutdownsignals.h"
#include "platform/ui/forms.h"
#include "session/puzzlescreen.h"

#include <QApplication>
#include <cstdlib>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Drives the real main window with simulated clicks, keys and signals, and compares the screen,
// the session and the log file with what is expected. Start builds the window around the fixture's
// session and runs StartProgram, so scripted dialog answers and the program folder must be set
// before it. Ending the program only records a status in endStatus, so tests go on after Quit and
// can see that it happened once. ProgramProcessTest instead starts the built program as a child
// process and ends it with SIGTERM.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        session.Mode = OperatingMode::StandardMode;
        // The log is written to the program folder, so it lands in the temporary one, where
        // LogBytes looks for it.
        session.ProgramDirectory = home.path() + QLatin1Char('/');
        session.EndProgram = [this](int status) { endStatus.push_back(status); };
    }

    void Start(OperatingMode mode)
    {
        session.Mode = mode;
        window = std::make_unique<MainWindow>(session);
        StartOptions options;
        options.mode = mode;
        StartProgram(*window, options);
        // A fixed size gives the placement checks and the screenshots the same ground each time.
        // The resize only reaches the child windows once the events have been processed.
        window->resize(1024, 700);
        QApplication::processEvents();
    }

    MainMenuWindow* Menu() const { return window->MainMenuForm(); }

    QByteArray LogBytes() const
    {
        QFile file(home.filePath(QStringLiteral("logfile.txt")));
        // A missing log reads as empty, so a comparison fails with a message and the test does not
        // break off.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    ManualClock clock{46000.5};
    ScriptedRandom random{{0.3, 0.6, 0.1, 0.8, 0.45}};
    FakeDialogs dialogs;
    Session session{clock, random, dialogs};
    std::vector<int> endStatus;
    // Declared last so that it is destroyed first, while the session it was built on still exists.
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, TheMainMenuHasEveryControlAtItsPlace)
{
    Start(OperatingMode::StandardMode);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("TARVELON"));
    // In standard mode the level keys do nothing, and the level's help says what moves it.
    EXPECT_EQ(Menu()->LevelDisplay()->toolTip(), QStringLiteral("The level rises and falls with your score"));
    EXPECT_EQ(Menu()->LevelDisplay()->accessibleDescription(), Menu()->LevelDisplay()->toolTip());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(session.shell, window.get());
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_EQ(Menu()->windowTitle(), QStringLiteral("Main Menu"));
    EXPECT_FALSE(Menu()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(Menu()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Sizes are given in twips, 1440 to the inch, and Px turns them into pixels for this window.
    // At 96 dots per inch a pixel is 15 twips, which would give 308 by 209.
    EXPECT_EQ(Menu()->widget()->size(), QSize(Px(Menu(), 4620), Px(Menu(), 3135)));

    // The caption is null for a control without text, and a rectangle of width 0 fixes only the
    // top left corner.
    struct Place { QWidget* control; const char* caption; TwipRect rect; };
    const Place places[] = {
        {Menu()->SolveAPuzzle(), "Solve a puzzle", MainMenuLayout::SolveAPuzzle},
        {Menu()->EnterAnEquation(), "Enter an equation", MainMenuLayout::EnterAnEquation},
        {Menu()->GetAFileOfEquations(), "Get a file of equations", MainMenuLayout::GetAFileOfEquations},
        {Menu()->MakeAFileOfEquations(), "Make a file of equations", MainMenuLayout::MakeAFileOfEquations},
        {Menu()->About(), "About", MainMenuLayout::About},
        {Menu()->Quit(), "Quit", MainMenuLayout::Quit},
        {Menu()->LevelDisplay(), "Level 1", MainMenuLayout::LevelDisplay},
        {Menu()->LevelScroll(), nullptr, MainMenuLayout::LevelScroll},
        {Menu()->ScoreLabel(), "Score:", MainMenuLayout::ScoreLabel},
        {Menu()->ScoreDisplay(), "0", MainMenuLayout::ScoreDisplay},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        // Each value is converted on its own, so any rounding matches a layout that converts left,
        // top, width and height separately.
        const QRect designed(Px(Menu(), p.rect.left), Px(Menu(), p.rect.top), Px(Menu(), p.rect.width),
                             Px(Menu(), p.rect.height));
        if (p.rect.width == 0) {
            EXPECT_EQ(p.control->pos(), designed.topLeft());
        } else if (p.control->size() == designed.size()) {
            EXPECT_EQ(p.control->geometry(), designed);
        } else {
            // A caption too long for its designed box widens it, on its row and no taller.
            EXPECT_GT(p.control->width(), designed.width());
            EXPECT_EQ(p.control->y(), designed.y());
            EXPECT_EQ(p.control->height(), designed.height());
            if (p.control == Menu()->LevelDisplay()) {
                EXPECT_EQ(p.control->geometry().right(), designed.right());  // it grows to the left
            } else {
                // A widened control stays centred on its designed place. One pixel is allowed
                // because an odd growth, say from 80 to 85, cannot be shared equally between the
                // two sides.
                EXPECT_LE(std::abs(p.control->geometry().center().x() - designed.center().x()), 1);
            }
        }
        if (p.caption) {
            // The cast gives null for the wrong type, so the label is used only when the control
            // is no button.
            const auto* button = qobject_cast<QPushButton*>(p.control);
            const auto* label = qobject_cast<QLabel*>(p.control);
            EXPECT_EQ(button ? button->text() : label->text(), QString::fromUtf8(p.caption));
        }
    }
    const QFont level = Menu()->LevelDisplay()->font();
    EXPECT_EQ(level.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(level.bold());
    EXPECT_DOUBLE_EQ(level.pointSizeF(), 15.75);
    EXPECT_FALSE(Menu()->LevelScroll()->isVisible());
    // "Level 18" keeps a margin inside its box, and "Score:" a space before its number.
    EXPECT_LT(QFontMetrics(level).horizontalAdvance(QStringLiteral("Level 18")),
              Menu()->LevelDisplay()->contentsRect().width() - 4);
    EXPECT_LT(Menu()->ScoreLabel()->x()
                  + QFontMetrics(Menu()->ScoreLabel()->font()).horizontalAdvance(QStringLiteral("Score:")),
              Menu()->ScoreDisplay()->x() + Menu()->ScoreDisplay()->contentsRect().left() - 2);

    // Centred across, and in the upper three quarters down.
    const QSize area = window->Area()->viewport()->size();
    EXPECT_EQ(Menu()->x(), (area.width() - Menu()->width()) / 2);
    // For example, an area 680 high and a menu 230 high give (510 - 230) / 2 = 140. The cast drops
    // any fraction.
    EXPECT_EQ(Menu()->y(), static_cast<int>((0.75 * area.height() - Menu()->height()) / 2));

    EXPECT_TRUE(tarvelon::testing::SaveScreenshot(window.get(), QStringLiteral("main_menu.png")));
}

TEST_F(MainWindowTest, TheSelectorsUpArrowRaisesTheLevelInFreeLevelMode)
{
    Start(OperatingMode::FreeLevelMode);
    QScrollBar* scroll = Menu()->LevelScroll();
    ASSERT_TRUE(scroll->isVisible());
    // The style is asked where it draws the two arrows, and it needs the bar's range, value and
    // direction for that. They are copied by hand because the scroll bar's own method for it is
    // protected.
    QStyleOptionSlider option;
    option.initFrom(scroll);
    option.orientation = Qt::Vertical;
    option.minimum = scroll->minimum();
    option.maximum = scroll->maximum();
    option.sliderPosition = scroll->sliderPosition();
    option.sliderValue = scroll->value();
    option.singleStep = 1;
    option.pageStep = 1;
    // The upper arrow lowers the bar's value. The bar holds the negative of the level, so level 3
    // is -3, and a lower value is a higher level.
    const QRect up = scroll->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSubLine, scroll);
    const QRect down = scroll->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                       QStyle::SC_ScrollBarAddLine, scroll);
    // A style that draws no arrows would give two equal empty rectangles, and the clicks below
    // would prove nothing.
    ASSERT_LT(up.center().y(), down.center().y());

    session.Score = 25;
    // Two clicks go from level 1 to 3 and keep the score of 25; two clicks back to level 1 set it
    // to 0.
    QTest::mouseClick(scroll, Qt::LeftButton, {}, up.center());
    QTest::mouseClick(scroll, Qt::LeftButton, {}, up.center());
    EXPECT_EQ(session.Level, 3);
    EXPECT_EQ(Menu()->LevelDisplay()->text(), QStringLiteral("Level 3"));
    EXPECT_EQ(session.Score, 25);
    QTest::mouseClick(scroll, Qt::LeftButton, {}, down.center());
    QTest::mouseClick(scroll, Qt::LeftButton, {}, down.center());
    EXPECT_EQ(session.Level, 1);
    EXPECT_EQ(session.Score, 0);
    EXPECT_EQ(Menu()->ScoreDisplay()->text(), QStringLiteral("0"));

    QTest::mouseClick(scroll, Qt::LeftButton, {}, up.center());
    EXPECT_TRUE(tarvelon::testing::SaveScreenshot(Menu(), QStringLiteral("main_menu_free.png")));
}

// The keys of the level do what the selector does, from wherever the focus is in the menu.
TEST_F(MainWindowTest, PlusMinusAndThePageKeysChangeTheLevelInFreeLevelMode)
{
    Start(OperatingMode::FreeLevelMode);
    // Without an active window there may be no focus widget, and the key clicks below would have
    // no target.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Menu()->SolveAPuzzle());
    EXPECT_TRUE(Menu()->LevelDisplay()->toolTip().contains(QStringLiteral("Page Up")));
    session.Score = 25;
    // Each key with the level it leads to, starting from 1. The last Minus is pressed at level 1
    // and must leave it there.
    const std::pair<int, int> presses[] = {
        {Qt::Key_Plus, 2}, {Qt::Key_PageUp, 3}, {Qt::Key_Minus, 2}, {Qt::Key_PageDown, 1},
        {Qt::Key_Minus, 1},
    };
    for (const auto& [key, level] : presses) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        EXPECT_EQ(session.Level, level);
        EXPECT_EQ(Menu()->LevelDisplay()->text(), QStringLiteral("Level %1").arg(level));
        EXPECT_EQ(Menu()->LevelScroll()->value(), -level);
    }
    EXPECT_EQ(session.Score, 0);

    // Where the selector is hidden the keys do nothing.
    window.reset();
    // The old window had to go first: Start builds the new one before it lets go of the old, and
    // both would then share one session.
    Start(OperatingMode::StandardMode);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    EXPECT_EQ(session.Level, 1);
}

TEST_F(MainWindowTest, AboutIsAChildWindowThatReturnsToTheMenu)
{
    Start(OperatingMode::StandardMode);
    QTest::mouseClick(Menu()->About(), Qt::LeftButton);
    AboutBox* about = window->AboutForm();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->mdiArea(), window->Area());
    EXPECT_FALSE(Menu()->isVisible());
    const QLabel* label = about->findChild<QLabel*>(QStringLiteral("AboutText"));
    const QString text = label->text();
    EXPECT_TRUE(text.contains(QStringLiteral("MIT License")));
    // The whole text has room, down to its last line, above the OK button.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_LE(label->geometry().bottom(), about->findChild<QPushButton*>(QStringLiteral("OK"))->y());
    EXPECT_TRUE(text.contains(QStringLiteral("linear equations")));
    EXPECT_TRUE(tarvelon::testing::SaveScreenshot(window.get(), QStringLiteral("about.png")));

    QTest::mouseClick(about->OK(), Qt::LeftButton);
    // A window deleted later is only removed by an event of this kind, which plain event
    // processing may leave waiting. Sending it here makes AboutForm return null below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_EQ(window->AboutForm(), nullptr);
}

TEST_F(MainWindowTest, SolveOpensThePuzzleScreenOfTheLevelAndItsClosingShowsTheMenu)
{
    Start(OperatingMode::FreeLevelMode);
    // One level on each side of the limit: up to 8 the balance opens, above it the algebra screen.
    for (int level : {3, 9}) {
        SCOPED_TRACE(level);
        Menu()->LevelScroll()->setValue(-level);
        QTest::mouseClick(Menu()->SolveAPuzzle(), Qt::LeftButton);
        EXPECT_FALSE(Menu()->isVisible());
        ASSERT_NE(session.CurrentPuzzleScreen(), nullptr);
        EXPECT_EQ(session.CurrentPuzzleScreen()->Name(),
                  level > 8 ? QStringLiteral("AlgebraPicture") : QStringLiteral("BalancePicture"));
        // The closing must bring the menu back, since the next pass clicks its button again.
        session.CurrentPuzzleScreen()->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Menu()->isVisible());
    }
    EXPECT_TRUE(endStatus.empty());
}

TEST_F(MainWindowTest, ReplayModeOpensTheReplayWindowInsteadOfTheMenu)
{
    Start(OperatingMode::ReplayMode);
    EXPECT_EQ(window->MainMenuForm(), nullptr);
    EXPECT_TRUE(window->isVisible());
    QStringList titles;
    // The list holds hidden windows too, so only the visible ones are counted.
    for (QMdiSubWindow* child : window->Area()->subWindowList()) {
        if (child->isVisible()) {
            titles << child->windowTitle();
        }
    }
    EXPECT_TRUE(titles.contains(QStringLiteral("Replay Menu"))) << titles.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindowTest, ClosingTheMenuOrTheMainWindowQuitsOnce)
{
    session.Mode = OperatingMode::ResearchMode;
    // Answered in the order asked: first the class, then the students.
    dialogs.inputAnswers = {QStringLiteral("7b"), QStringLiteral("Ann")};
    Start(OperatingMode::ResearchMode);
    Menu()->close();
    QApplication::processEvents();
    EXPECT_EQ(endStatus, std::vector<int>{0});
    EXPECT_EQ(window->MainMenuForm(), nullptr);
    // The program has already ended through the menu, so closing the main window must add neither
    // a second status nor a second "Quit".
    window->close();
    EXPECT_EQ(endStatus, std::vector<int>{0});
    EXPECT_TRUE(LogBytes().endsWith("0,\"Quit\"\r\n0,\"\"\r\n"));
    EXPECT_EQ(LogBytes().count("Quit"), 1);
}

// What a research run with class "7b" and the name "Ann" leaves in the log, ended after 30
// seconds by Quit, or from outside as ended says.
QByteArray ExpectedResearchLog(DateTime start, const QString& ended = QString())
{
    // The date goes through the program's own formatting functions, so the expected text follows
    // the same regional settings.
    QByteArray log = "0,\"Start: " + (ShortDateText(start) + QStringLiteral(", ") + LongTimeText(start)).toUtf8() + "\"\r\n";
    for (const QString& condition : tarvelon::testing::ConditionTexts()) {
        log += "0,\"" + condition.toUtf8() + "\"\r\n";
    }
    log += "0,\"Class: 7b\"\r\n0,\"Students: Ann\"\r\n0,\"=====================\"\r\n0,\"Level: 1\"\r\n";
    if (!ended.isEmpty()) {
        // The stamp after 30 seconds: 30 / 86400 of a day is 0.00034722, which is 3472 in
        // ten-millionths of a day. Entries from before the clock moved carry 0.
        log += "3472,\"Ended: " + ended.toUtf8() + "\"\r\n";
    }
    return log + "3472,\"Quit\"\r\n3472,\"\"\r\n";
}

TEST_F(MainWindowTest, AResearchRunEndedWithQuitLeavesTheWholeLog)
{
    // The first prompt is left empty and asked again, so three prompts appear, and the empty
    // answer leaves no trace in the log.
    dialogs.inputAnswers = {QString(), QStringLiteral("7b"), QStringLiteral("Ann")};
    Start(OperatingMode::ResearchMode);
    EXPECT_EQ(dialogs.Count(QStringLiteral("input")), 3);
    clock.AdvanceSeconds(30);
    QTest::mouseClick(Menu()->Quit(), Qt::LeftButton);
    EXPECT_EQ(endStatus, std::vector<int>{0});
    EXPECT_EQ(window->MainMenuForm(), nullptr);
    EXPECT_EQ(LogBytes(), ExpectedResearchLog(46000.5));
}

TEST_F(MainWindowTest, AResearchRunEndedBySigtermLeavesTheSameLogSayingHowItEnded)
{
    dialogs.inputAnswers = {QStringLiteral("7b"), QStringLiteral("Ann")};
    Start(OperatingMode::ResearchMode);
    // Must exist before the signal is raised, since by default SIGTERM would end the test process
    // itself.
    ShutdownSignals shutdown([this](int signal) { window->EndSession(SignalName(signal)); });
    clock.AdvanceSeconds(30);
    ASSERT_EQ(::raise(SIGTERM), 0);
    QElapsedTimer waited;
    waited.start();
    // The callback runs from the event loop and not inside raise, so events are processed until
    // the end is recorded. The limit keeps a failure from hanging the test.
    while (endStatus.empty() && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(endStatus, std::vector<int>{0});
    EXPECT_EQ(LogBytes(), ExpectedResearchLog(46000.5, QStringLiteral("SIGTERM")));
}

// Waits on the event loop until the program has ended, at most five seconds.
void WaitForEnd(const std::vector<int>& endStatus)
{
    QElapsedTimer waited;
    waited.start();
    while (endStatus.empty() && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// Quitting with a puzzle screen open, by SIGTERM or by the main window's close box, closes the
// screen first: its give-up, the level change, the separator and the level are logged before
// "Quit". A signal is said first, so that its give-up is known as no learner's.
TEST_F(MainWindowTest, EndingWithAPuzzleOpenLogsThePuzzleScreensClosingFirst)
{
    for (const bool bySignal : {true, false}) {
        SCOPED_TRACE(bySignal);
        QTemporaryDir logs;
        // Each pass logs to a folder of its own, so the second does not read entries of the first.
        // It has to be set before Start.
        session.ProgramDirectory = logs.path() + QLatin1Char('/');
        endStatus.clear();
        dialogs.inputAnswers = {QStringLiteral("7b"), QStringLiteral("Ann")};
        Start(OperatingMode::ResearchMode);
        // Set after the menu has logged level 1, so the click on Solve writes "Level: 3" after the
        // puzzle.
        session.Level = 3;
        QTest::mouseClick(Menu()->SolveAPuzzle(), Qt::LeftButton);
        ASSERT_NE(session.CurrentPuzzleScreen(), nullptr);
        if (bySignal) {
            ShutdownSignals shutdown([this](int signal) { window->EndSession(SignalName(signal)); });
            ASSERT_EQ(::raise(SIGTERM), 0);
            WaitForEnd(endStatus);
        } else {
            window->close();
        }
        EXPECT_EQ(endStatus, std::vector<int>{0});
        const QStringList log =
            tarvelon::testing::LogFileTexts(logs.filePath(QStringLiteral("logfile.txt")));
        // Giving up at level 3 drops to 2. The selector logs "Level 2", the menu adds the
        // separator and "Level: 2", and only then come "Quit" and the empty entry.
        QStringList closing{QStringLiteral("Level: 3"), QStringLiteral("Give Up"), QStringLiteral("Level 2"),
                            QStringLiteral("====================="), QStringLiteral("Level: 2"),
                            QStringLiteral("Quit"), QString()};
        if (bySignal) {
            // Position 1 is between "Level: 3" and "Give Up", so the reason stands before the
            // give-up it caused.
            closing.insert(1, QStringLiteral("Ended: SIGTERM"));
        }
        // Makes sure there is an entry before the closing ones; without it the index in the next
        // check could be negative.
        ASSERT_GT(log.size(), closing.size());
        EXPECT_TRUE(log[log.size() - closing.size() - 1].startsWith(QStringLiteral("Puzzle: ")))
            << log.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(log.mid(log.size() - closing.size()), closing);
        // The window goes before its log folder is deleted and before the next Start.
        window.reset();
    }
}

// SIGTERM while the log's disk-error box is open: no second box; the program ends once Retry
// has written the batch, with "Quit" after it and nothing written twice.
TEST_F(MainWindowTest, ASignalDuringTheDiskErrorBoxEndsTheRunOnceRetryHasWritten)
{
    dialogs.inputAnswers = {QStringLiteral("7b"), QStringLiteral("Ann")};
    Start(OperatingMode::ResearchMode);
    // Closes the window without giving a signal name, so no "Ended: " entry is expected in this
    // log.
    ShutdownSignals shutdown([this](int) { window->CloseByUser(); });
    const QString logs = home.filePath(QStringLiteral("logs"));
    // This folder does not exist yet, so the next flush fails and opens the disk-error box.
    // Entries flushed before this point went to the old folder.
    session.LogDirectory = logs + QLatin1Char('/');
    // One Retry with the same folder given again. It succeeds only because the folder is created
    // while the box is open.
    dialogs.retryAnswers = {true};
    dialogs.getDirAnswers = {logs};
    dialogs.whileRetryCancelOpen = [&] {
        // The box's own event loop runs while it is open; the signals arrive there.
        ::raise(SIGTERM);
        ::raise(SIGTERM);
        // Time for both signals to be delivered while the batch is still unwritten; the program
        // must not have ended by then.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_TRUE(endStatus.empty());
        QDir().mkpath(logs);
    };
    // Opening About puts its entry in the buffer. Closing it shows the menu again, and the
    // separator written then flushes the buffer and runs into the missing folder.
    QTest::mouseClick(Menu()->About(), Qt::LeftButton);
    window->CloseAbout();
    WaitForEnd(endStatus);
    EXPECT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_EQ(endStatus, std::vector<int>{0});
    QFile log(logs + QStringLiteral("/logfile.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Every stamp is 0 because the clock is never moved. "Level: 1" was still waiting in the
    // buffer when the folder changed, so it begins this file.
    EXPECT_EQ(log.readAll(), QByteArray("0,\"Level: 1\"\r\n0,\"About\"\r\n0,\"=====================\"\r\n"
                                        "0,\"Quit\"\r\n0,\"\"\r\n"));
}

// The real program, in a process of its own, ends in order on SIGTERM.
class ProgramProcessTest : public ::testing::Test {
protected:
    static QString Program() { return tarvelon::testing::TarvelonProgram(); }

    // Waits until the process catches SIGTERM, that is until its handler is installed.
    static bool WaitForHandler(qint64 pid)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (status.open(QIODevice::ReadOnly)) {
                for (const QByteArray& line : status.readAll().split('\n')) {
                    if (line.startsWith("SigCgt:")) {
                        // The field is a hexadecimal mask in which signal n has bit n - 1. SIGTERM
                        // is 15, so bit 14 is tested, which is 0x4000; 7 is the length of
                        // "SigCgt:".
                        const qulonglong caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
                        if (caught & (1ULL << (SIGTERM - 1))) {
                            return true;
                        }
                    }
                }
            }
            // The file may not be readable yet or the handler not yet set, so it looks again every
            // 20 ms, for ten seconds at most.
            QThread::msleep(20);
        }
        return false;
    }

    void Run(const QString& mode)
    {
        if (!QFile::exists(Program())) {
            GTEST_SKIP() << "the tarvelon program is not built";
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the program run without a display. The rest of the environment is copied, so the
        // child still finds its libraries and settings.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        // With its home in the temporary folder the child writes its log there, where the tests
        // read it.
        process.start(Program(), {QStringLiteral("--mode"), mode, QStringLiteral("--home"), home.path()});
        ASSERT_TRUE(process.waitForStarted(10000));
        ASSERT_TRUE(WaitForHandler(process.processId()));
        // The handler is in place before the program has finished starting; this pause lets it get
        // as far as its first prompt.
        QThread::msleep(300);
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        ASSERT_TRUE(process.waitForFinished(10000));
    }

    QTemporaryDir home;
    // Declared after the folder, so it is destroyed first: a child still running is killed before
    // its home is deleted.
    QProcess process;
};

TEST_F(ProgramProcessTest, StandardModeEndsCleanly)
{
    Run(QStringLiteral("standard"));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("logfile.txt"))));
}

TEST_F(ProgramProcessTest, ResearchModeWritesTheLogWhenKilledAtTheClassPrompt)
{
    Run(QStringLiteral("research"));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    QFile log(home.filePath(QStringLiteral("logfile.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Eight lines, each ending in "\n", split into nine parts, the last of them empty. They are
    // the start, four conditions, "Ended: ", "Quit" and the empty entry; no class was given, so
    // there is no class line.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(lines[0].contains(",\"Start: ")) << lines[0].toStdString();
    // The split leaves the "\r" at the end of each line. Only the end is compared, because the
    // stamp in front comes from the real clock.
    EXPECT_TRUE(lines[1].endsWith(",\"Feedback: off\"\r")) << lines[1].toStdString();
    EXPECT_TRUE(lines[4].endsWith(",\"Mode: research\"\r")) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].endsWith(",\"Ended: SIGTERM\"\r")) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].endsWith(",\"Quit\"\r"));
    EXPECT_TRUE(lines[7].endsWith(",\"\"\r"));
}

}  // namespace
