// The windows on the screens schools have: the replay and its script in sight once the main
// window is maximised, a window larger than the main window reached by scrolling, one moved by
// hand kept in sight, and the small dialogs as wide as their titles in every language. CTest
// runs these on offscreen screens of 1024 x 768, 1366 x 768 and 1280 x 1024 as well; each run
// saves screenshots named after its screen.
#include "app/language.h"
#include "app/ui/aboutbox.h"
#include "app/ui/mainwindow.h"
#include "app/ui/replaywindows.h"
#include "guisession.h"
#include "log/logclock.h"
#include "log/ui/replaywindow.h"
#include "platform/random.h"
#include "platform/ui/forms.h"
#include "platform/ui/qtdialogs.h"
#include "screens/ui/balancepicture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

QRect ScreenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// "1366x768": the screen the test runs on, for the screenshots' names.
QString ScreenName()
{
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Where widget is in the main window's area, in the area's visible coordinates.
QRect PlaceInArea(const QWidget* widget, const QMdiArea* area)
{
    return {widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size()};
}

class ScreenFitTest : public ::testing::Test {
protected:
    ScreenFitTest() : followed(clock), session(followed, random, dialogs)
    {
        session.Mode = OperatingMode::ReplayMode;
        session.ProgramDirectory = dir.path() + QLatin1Char('/');
        window = std::make_unique<MainWindow>(session);
    }

    QTemporaryDir dir;
    ManualClock clock;
    LogFollowingClock followed;
    SeededRandom random{1};
    testing::FakeDialogs dialogs;
    Session session;
    std::unique_ptr<MainWindow> window;
};

// A window manager first gives the main window the whole screen for its inside, its title bar
// pushing the bottom off the screen, and only then maximises it. The replay opens in between.
TEST_F(ScreenFitTest, TheReplayAndItsScriptAreInSightOnceTheMainWindowIsMaximised)
{
    const QRect screen = ScreenArea();
    window->setGeometry(screen.adjusted(0, 30, 0, 30));
    window->show();
    Replay* replay = OpenReplay(*window, QStringLiteral(TARVELON_TEST_DATA "/logs/class_4a_every_screen.txt"));
    ASSERT_GT(replay->Model().EntryCount(), 10);
    QTest::mouseClick(qobject_cast<QPushButton*>(replay->Control(QStringLiteral("SeeScriptButton"))),
                      Qt::LeftButton);
    auto* step = qobject_cast<QPushButton*>(replay->Control(QStringLiteral("RStepButton")));
    for (int i = 0; i < 9; ++i) {  // into the first puzzle
        QTest::mouseClick(step, Qt::LeftButton);
    }
    auto* balance = window->Area()->findChild<BalancePicture*>();
    ASSERT_NE(balance, nullptr);

    // Maximised: the title bar of 30 pixels on the screen, a panel of 40 below.
    window->setGeometry(screen.adjusted(0, 30, 0, -40));
    QApplication::processEvents();

    QMdiArea* area = window->Area();
    const QRect visible = area->viewport()->rect();
    auto* replayWindow = qobject_cast<QMdiSubWindow*>(replay->parentWidget());
    auto* scriptWindow = qobject_cast<QMdiSubWindow*>(replay->Script().parentWidget());
    ASSERT_TRUE(replayWindow && scriptWindow && scriptWindow->isVisible());
    QList<QAbstractButton*> buttons = replay->findChildren<QAbstractButton*>();
    buttons += replay->Script().findChildren<QAbstractButton*>();
    buttons += balance->findChildren<QAbstractButton*>();
    int checked = 0;
    for (QAbstractButton* button : buttons) {
        if (!button->isVisible()) {
            continue;
        }
        ++checked;
        const QRect place = PlaceInArea(button, area);
        EXPECT_TRUE(visible.contains(place)) << button->objectName().toStdString();
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << button->objectName().toStdString();
    }
    EXPECT_GE(checked, 10);
    // Where everything fits, the replay keeps its place in the lower left corner and the script
    // the lower right, below the replayed screen.
    EXPECT_EQ(replayWindow->x(), Px(replay, 200));
    EXPECT_EQ(replayWindow->geometry().bottom(), visible.bottom());
    EXPECT_EQ(scriptWindow->geometry().bottomRight(), visible.bottomRight());
    auto* balanceWindow = qobject_cast<QMdiSubWindow*>(balance->parentWidget());
    EXPECT_LE(balanceWindow->geometry().bottom(), replayWindow->y());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    testing::SaveScreenshot(window.get(), QStringLiteral("fit_replay_%1.png").arg(ScreenName()));
}

// The About box, opened centred, moved by hand, then the main window made smaller and smaller.
TEST_F(ScreenFitTest, AWindowMovedByHandStaysInSightAndOneLargerThanTheAreaIsReachedByScrolling)
{
    window->setGeometry(QRect(ScreenArea().topLeft(), QSize(1000, 700)));
    window->show();
    window->OpenAbout();
    AboutBox* about = window->AboutForm();
    ASSERT_NE(about, nullptr);
    QMdiArea* area = window->Area();
    EXPECT_EQ(about->geometry().center(), area->viewport()->rect().center());

    about->move(500, 250);
    window->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(about->pos(), QPoint(500, 250)) << "still in sight: where it was moved";
    window->resize(800, 500);
    QApplication::processEvents();
    EXPECT_EQ(about->geometry().bottomRight(), area->viewport()->rect().bottomRight());

    window->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(about->pos(), QPoint(0, 0));
    QScrollBar* down = area->verticalScrollBar();
    QScrollBar* across = area->horizontalScrollBar();
    ASSERT_TRUE(down->isVisible() && across->isVisible());
    testing::SaveScreenshot(window.get(), QStringLiteral("fit_scrolled_top.png"));
    down->setValue(down->maximum());
    across->setValue(across->maximum());
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(area->viewport()->rect().contains(PlaceInArea(ok, area)));
    testing::SaveScreenshot(window.get(), QStringLiteral("fit_scrolled_bottom.png"));
}

// The research questions at start (before the main window shows), a message and a disk error:
// each box is wide enough for its title in the title bar's font with room for the window
// manager's buttons, in every language the program speaks.
TEST(SmallDialogs, AreWideEnoughForTheirTitlesInEveryLanguage)
{
    enum Kind { Input, Message, RetryCancel };
    const struct {
        Kind kind;
        const char* context;
        const char* title;
        const char* name;
    } cases[] = {
        {Input, "Startup", "TARVELON Research Mode", "research"},
        {Message, "Scoring", "Congratulations!", "message"},
        {RetryCancel, "SessionLog", "TARVELON cannot write the research log", "disk_error"},
    };
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    for (const char* language : {"en", "de", "fr", "es"}) {
        Translations translations;
        ASSERT_TRUE(translations.Install(QString::fromLatin1(language)));
        for (const auto& c : cases) {
            const QString title = QCoreApplication::translate(c.context, c.title);
            SCOPED_TRACE(title.toStdString());
            QRect shown;
            QTimer::singleShot(0, [&] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* dialog = qobject_cast<QDialog*>(widget);
                    if (dialog == nullptr || !dialog->isVisible()) {
                        continue;
                    }
                    shown = dialog->geometry();
                    testing::SaveScreenshot(dialog, QStringLiteral("fit_%1_%2_%3.png")
                                                        .arg(QLatin1String(c.name), QLatin1String(language), ScreenName()));
                    dialog->reject();
                }
            });
            QtDialogs qtDialogs;
            switch (c.kind) {
            case Input:
                qtDialogs.Input(QCoreApplication::translate("Startup", "Enter your class:"), title, {});
                break;
            case Message:
                qtDialogs.Message(title, QStringLiteral("2"));
                break;
            case RetryCancel:
                qtDialogs.RetryCancel(title, QStringLiteral("/tmp"));
                break;
            }
            ASSERT_FALSE(shown.isEmpty());
            // The title and, at the least, an icon and three buttons of 30 pixels.
            EXPECT_GE(shown.width(), metrics.horizontalAdvance(title) + 120);
            EXPECT_TRUE(ScreenArea().contains(shown));
        }
    }
}

}  // namespace
}  // namespace tarvelon
