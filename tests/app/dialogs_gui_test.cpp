// The real dialogs: the "Select directory" dialog and the open-file filter.
#include "app/language.h"
#include "platform/ui/forms.h"
#include "platform/ui/getdirdialog.h"
#include "platform/ui/qtdialogs.h"
#include "guisession.h"
#include "session/scoring.h"
#include "tunepause.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// Checks the real Qt dialogs, whose calls block in a modal loop until the box closes. A test
// therefore queues a single-shot timer before the blocking call; its callback runs inside that
// loop, finds the open box among the application's top-level widgets, and presses, reads or closes
// it. Results come back through return values or through locals captured by reference. The name
// filters and the layout of the directory dialog need no loop and are checked by direct calls.
TEST(QtNameFilters, TurnsDescriptionAndPatternPairsIntoQtFilters)
{
    EXPECT_EQ(QtNameFilters(QStringLiteral("(Textfiles)|*.txt")),
              QStringList{QStringLiteral("(Textfiles) (*.txt)")});
    // The fields between bars alternate between description and patterns, so four fields give two
    // filters. Qt separates patterns by blanks, so "*.txt;*.log" has to come out as "(*.txt
    // *.log)".
    EXPECT_EQ(QtNameFilters(QStringLiteral("Logs|*.txt;*.log|All files|*.*")),
              (QStringList{QStringLiteral("Logs (*.txt *.log)"), QStringLiteral("All files (*.*)")}));
    // No text gives an empty list, not one filter without a name.
    EXPECT_TRUE(QtNameFilters(QString()).isEmpty());
}

TEST(GetDirDialog, ShowsItsLabelsTreeAndOKAtTheirPlacesAndGivesTheChosenDirectory)
{
    QTemporaryDir root;
    const QString logs = root.filePath(QStringLiteral("logs"));
    ASSERT_TRUE(QDir().mkpath(logs + QStringLiteral("/7b")));
    GetDirDialog dialog(logs);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select directory"));
    // The width is only a lower bound while the height is exact, because the second label must be
    // as wide as its text needs, and that depends on the font.
    EXPECT_GE(dialog.width(), Px(&dialog, 4050));
    EXPECT_EQ(dialog.height(), Px(&dialog, 2430));
    const auto* label1 = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* label2 = dialog.findChild<QLabel*>(QStringLiteral("Label2"));
    // Stops the test here if a label is missing, since the pointers are dereferenced below.
    ASSERT_TRUE(label1 && label2);
    EXPECT_EQ(label1->text(), QStringLiteral("This session will be logged for research purposes."));
    EXPECT_TRUE(label1->font().italic());
    EXPECT_EQ(label1->pos(), QPoint(0, 0));
    EXPECT_EQ(label2->text(), QStringLiteral("Please select a directory where the logfile can be stored:"));
    EXPECT_EQ(label2->pos(), QPoint(0, Px(&dialog, 600)));
    EXPECT_GE(label2->width(), std::max(Px(&dialog, 4095), label2->sizeHint().width()));
    // QRect's right() is left + width - 1, so a label that starts at 0 and fills the whole dialog
    // still passes.
    EXPECT_LE(label2->geometry().right(), dialog.width());
    EXPECT_EQ(dialog.OK()->geometry(),
              QRect(Px(&dialog, 3240), Px(&dialog, 2040), Px(&dialog, 735), Px(&dialog, 375)));
    EXPECT_TRUE(dialog.OK()->isDefault());
    EXPECT_EQ(dialog.Dir1()->pos(), QPoint(Px(&dialog, 120), Px(&dialog, 840)));

    // The directory given to the constructor is already selected, before the dialog is shown.
    EXPECT_EQ(dialog.SelectedDirectory(), logs);
    dialog.SelectDirectory(logs + QStringLiteral("/7b"));
    EXPECT_EQ(dialog.SelectedDirectory(), logs + QStringLiteral("/7b"));
    // A directory that does not exist selects the nearest one that does.
    dialog.SelectDirectory(logs + QStringLiteral("/missing/deeper"));
    EXPECT_EQ(dialog.SelectedDirectory(), logs);

    dialog.SelectDirectory(logs);
    dialog.show();
    // The wait runs the event loop, so the dialog is laid out and painted before it is captured.
    QTest::qWait(300);
    EXPECT_TRUE(tarvelon::testing::SaveScreenshot(&dialog, QStringLiteral("getdir.png")));
}

// A shutdown signal closes whatever box is open, a box opened from another box included, and
// no box opens after it: nothing holds the program from ending.
TEST(QtDialogs, CloseAllClosesTheOpenBoxesAndOpensNoMore)
{
    QtDialogs dialogs;
    // Empty until the inner box has returned. This tells a box that answered false from one that
    // never came back.
    std::optional<bool> inner;
    QTimer::singleShot(0, [&] {
        // The disk-error box, opened while the class prompt is open; the signal comes then.
        QTimer::singleShot(50, [&] { dialogs.CloseAll(); });
        inner = dialogs.RetryCancel(QStringLiteral("Disk error"), QStringLiteral("Trying to write"));
    });
    // The timer above fires inside this call's modal loop, so the inner box runs on top of it.
    // This call can return only after the callback has finished, and so inner is already set when
    // it is checked.
    EXPECT_EQ(dialogs.Input(QStringLiteral("Enter your class:"), QStringLiteral("TARVELON Research Mode"), {}),
              std::nullopt);
    EXPECT_EQ(inner, std::optional<bool>(false));
    EXPECT_TRUE(dialogs.Closing());

    // No timer is queued from here on, so nothing would press a button. Each call must return its
    // cancelled answer by itself: false, no value or an empty string. The limit of 1000 ms covers
    // all five calls together.
    QElapsedTimer timer;
    timer.start();
    dialogs.Message(QStringLiteral("TARVELON"), QStringLiteral("Correct!"));
    EXPECT_FALSE(dialogs.RetryCancel(QStringLiteral("Disk error"), QStringLiteral("again")));
    EXPECT_EQ(dialogs.Input(QStringLiteral("Enter your name(s):"), QStringLiteral("x"), {}), std::nullopt);
    EXPECT_EQ(dialogs.GetDir(QDir::tempPath()), QString());
    EXPECT_EQ(dialogs.OpenFile(QStringLiteral("Open"), QDir::tempPath(), {}, {}, true), QString());
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtDialogs, GetDirReturnsTheDirectorySelectedWhenOKIsPressed)
{
    QTemporaryDir root;
    QtDialogs dialogs;
    // GetDir builds its dialog itself, so the callback has to search for it. The list of top-level
    // widgets also holds hidden ones, hence the test for visibility.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<GetDirDialog*>(widget); dialog && dialog->isVisible()) {
                QTest::mouseClick(dialog->OK(), Qt::LeftButton);
            }
        }
    });
    EXPECT_EQ(dialogs.GetDir(root.path()), root.path());

    // Given no directory it opens at the program's, selected.
    QTemporaryDir program;
    dialogs.SetProgramDirectory(program.path());
    // A single-shot timer fires once, so every GetDir call needs its own, queued before the call
    // blocks.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<GetDirDialog*>(widget); dialog && dialog->isVisible()) {
                QTest::mouseClick(dialog->OK(), Qt::LeftButton);
            }
        }
    });
    EXPECT_EQ(dialogs.GetDir(QString()), program.path());

    // Cancel and Escape leave without a directory.
    for (const bool escape : {false, true}) {
        QTimer::singleShot(0, [escape] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<GetDirDialog*>(widget); dialog && dialog->isVisible()) {
                    if (escape) {
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    } else {
                        QTest::mouseClick(dialog->Cancel(), Qt::LeftButton);
                    }
                }
            }
        });
        // Cancelling gives an empty string even though root.path() was offered as the selection.
        EXPECT_EQ(dialogs.GetDir(root.path()), QString()) << (escape ? "Escape" : "Cancel");
    }
}

// The end of the last level is good news: the box carries the information icon, and its
// text is two lines, neither starting with a blank, in every language the program speaks.
TEST(CompletionBox, ShowsTheInformationIconAndTwoCleanLinesInEveryLanguage)
{
    const tarvelon::testing::ScopedTunePause pause(std::chrono::milliseconds(0));
    for (const char* language : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        Translations translations;
        ASSERT_TRUE(translations.Install(QString::fromLatin1(language)));
        ManualClock clock;
        ScriptedRandom random;
        QtDialogs dialogs;
        dialogs.SetMuted(true);
        Session session(clock, random, dialogs);
        // One past the last level is the state under test; Congratulate is expected to bring Level
        // back to MaxLevel, as checked at the end.
        session.Level = session.MaxLevel + 1;
        // Starts at a value the box must not have. If no box opens, the icon stays NoIcon and the
        // texts stay empty, so the checks below fail.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box == nullptr || !box->isVisible()) {
                    continue;
                }
                // Everything is copied out before accept, because the box may be gone once
                // Congratulate returns.
                icon = box->icon();
                title = box->windowTitle();
                text = box->text();
                tarvelon::testing::SaveScreenshot(
                    box, QStringLiteral("completion_%1.png").arg(QLatin1String(language)));
                // Ends the modal loop; without it Congratulate would go on waiting for a button.
                box->accept();
            }
        });
        Congratulate(session);
        EXPECT_EQ(icon, QMessageBox::Information);
        // The expected title is looked up with the language just installed, so the same line
        // serves all four languages.
        EXPECT_EQ(title, QCoreApplication::translate("Scoring", "Congratulations!"));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Must stop the test on a wrong count, because lines[1] is read below.
        ASSERT_EQ(lines.size(), 2) << text.toStdString();
        for (const QString& line : lines) {
            // The test for an empty line comes first, since front() and back() need at least one
            // character.
            EXPECT_FALSE(line.isEmpty() || line.front().isSpace() || line.back().isSpace())
                << line.toStdString();
            // A carriage return at either end already counts as a blank above; this also finds one
            // in the middle of a line.
            EXPECT_FALSE(line.contains(QLatin1Char('\r')));
        }
        EXPECT_TRUE(text.contains(QStringLiteral("TARVELON")));
        EXPECT_TRUE(lines[1].contains(QStringLiteral("18")));
        EXPECT_EQ(session.Level, session.MaxLevel);
    }
}

}  // namespace
