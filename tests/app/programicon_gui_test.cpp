// The program's icon: in the About box, and the window icon of the main window and its children.
#include "session/session.h"
#include "app/ui/aboutbox.h"
#include "app/ui/mainmenuwindow.h"
#include "app/ui/mainwindow.h"
#include "app/ui/programicon.h"
#include "app/ui/windows.h"
#include "guisession.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Whether the icon, drawn at size, has the balance's gold beam across its middle.
bool ShowsTheBalance(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    // Samples one point a quarter of the way across and 155/256 of the way down. At size 48 that
    // is (12, 29), at 256 it is (64, 155). Multiplying before dividing keeps the fraction from
    // becoming 0.
    const QColor beam = image.pixelColor(image.width() / 4, image.height() * 155 / 256);
    // Limits instead of one exact colour, so that the smoothing of a scaled icon does not matter.
    return beam.red() > 180 && beam.green() > 120 && beam.blue() < 120;
}

TEST(ProgramIconTest, TheAboutBoxAndEveryWindowShowTheIcon)
{
    for (int size : {16, 48, 256}) {
        const QPixmap pixmap = ProgramIconPixmap(size);
        EXPECT_EQ(pixmap.size(), QSize(size, size));
        // At size 16 only the dimensions are checked; the beam is looked for from 48 upwards.
        EXPECT_TRUE(size < 48 || ShowsTheBalance(pixmap)) << size;
    }

    QTemporaryDir home;
    ManualClock clock{46000.5};
    ScriptedRandom random{{0.3}};
    FakeDialogs dialogs;
    Session session{clock, random, dialogs};
    session.Mode = OperatingMode::StandardMode;
    session.ProgramDirectory = home.path() + QLatin1Char('/');
    // Does nothing, so a window closing at the end of the test cannot end the test process.
    session.EndProgram = [](int) {};
    MainWindow window(session);
    StartProgram(window, StartOptions{});
    window.resize(1024, 700);
    QApplication::processEvents();

    EXPECT_FALSE(window.windowIcon().isNull());
    // A child without an icon of its own reports its parent's, so the picture alone would not
    // prove much. Qt sets this attribute only when the icon was set on the widget itself.
    EXPECT_TRUE(window.MainMenuForm()->testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_TRUE(ShowsTheBalance(window.MainMenuForm()->windowIcon().pixmap(48, 48)));
    EXPECT_TRUE(tarvelon::testing::SaveScreenshot(&window, QStringLiteral("main_menu_icon.png")));

    QTest::mouseClick(window.MainMenuForm()->About(), Qt::LeftButton);
    AboutBox* about = window.AboutForm();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->testAttribute(Qt::WA_SetWindowIcon));
    const auto* icon = about->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(ShowsTheBalance(icon->pixmap()));
    EXPECT_TRUE(tarvelon::testing::SaveScreenshot(&window, QStringLiteral("about_icon.png")));
    QTest::mouseClick(about->OK(), Qt::LeftButton);
    // Deletes the closed About box now, while the main window and the session still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
