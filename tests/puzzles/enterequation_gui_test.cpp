// The enter-an-equation dialog: placement, the 70-character box, pastes, OK with Enter, refusals shown
// and logged, Cancel with Esc and with the close box.
#include "puzzles/ui/enterequationdialog.h"

#include "guisession.h"
#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// Each test starts with the dialog already open inside a 1000 by 700 area and acts on it through
// real key and mouse events. The dialog is held by a QPointer, which turns null when the object is
// destroyed, so a test can ask whether an entry was accepted or refused by asking whether the
// dialog still exists.
class EnterEquationGui : public tarvelon::testing::SessionTest<> {
protected:
    EnterEquationGui()
    {
        area.resize(1000, 700);
        area.show();
        dialog = EnterEquationDialog::Open(session, &area);
        window()->activateWindow();
        // Pending show and activation events have to be delivered before a test looks at geometry
        // or at the focus widget.
        QApplication::processEvents();
    }
    ~EnterEquationGui() override
    {
        // The pointer is null when the test closed the dialog itself. After a refusal the dialog
        // is still open and goes here, while the area and the session still exist.
        if (dialog) {
            dialog->Discard();
        }
        tarvelon::testing::ProcessDeletes();
    }

    // Follows the dialog to its frame, so it may be called only while the dialog is open.
    QMdiSubWindow* window() const { return qobject_cast<QMdiSubWindow*>(dialog->parentWidget()); }

    // Replaces whatever the box holds: the old text is selected and deleted before typing. The
    // final key decides the outcome, Return or Enter for OK and Escape for Cancel. That key can
    // close the dialog, so the edit must not be touched after it.
    void TypeAndPress(const QString& text, Qt::Key key)
    {
        QLineEdit* edit = dialog->EquationEntryEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, key);
    }

    bool Closed()
    {
        // Pending deletions run first, since a dialog that is closed but not yet destroyed would
        // still leave the pointer set.
        tarvelon::testing::ProcessDeletes();
        return dialog.isNull();
    }

    QMdiArea area;
    QPointer<EnterEquationDialog> dialog;
};

}  // namespace

TEST_F(EnterEquationGui, OpensEmptyInItsPlaceAndRefusesRatherThanCutsALongEquation)
{
    const int dpi = dialog->logicalDpiX();
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Enter your equation"));
    // Positions and sizes are given in twips, 1440 to the inch, and converted at the dialog's own
    // resolution. At 96 dpi, 4800 by 1155 twips make 320 by 77 pixels.
    EXPECT_EQ(dialog->size(), QSize(TwipsToPixels(4800, dpi), TwipsToPixels(1155, dpi)));
    EXPECT_EQ(window()->x(), (area.width() - window()->width()) / 2);
    // The window is centred across, but down it sits at three quarters of the room left in the top
    // 75% of the area. With an area 700 high and a window 100 high that is 3 * (525 - 100) / 4 =
    // 318.75, cut to 318.
    EXPECT_EQ(window()->y(), static_cast<int>(3 * (0.75 * area.height() - window()->height()) / 4));
    EXPECT_EQ(dialog->EquationEntryEdit()->geometry(),
              QRect(TwipsToPixels(120, dpi), TwipsToPixels(360, dpi), TwipsToPixels(4575, dpi),
                    TwipsToPixels(285, dpi)));
    EXPECT_EQ(QApplication::focusWidget(), dialog->EquationEntryEdit());
    EXPECT_EQ(dialog->MessageLabel()->text(), QString());
    // Four characters and 76 digits make 80, ten over the limit. All of them must stay in the box,
    // both while typing and after the refusal, so that nothing is cut silently.
    const QString longEquation = QStringLiteral("x = ") + QString(76, QLatin1Char('1'));
    QTest::keyClicks(dialog->EquationEntryEdit(), longEquation);
    EXPECT_EQ(dialog->EquationEntryEdit()->text(), longEquation);
    QTest::keyClick(dialog->EquationEntryEdit(), Qt::Key_Return);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(dialog->MessageLabel()->text(),
              QStringLiteral("Too long: at most 70 characters fit in this box."));
    EXPECT_EQ(dialog->EquationEntryEdit()->text(), longEquation);
    EXPECT_EQ(QApplication::focusWidget(), dialog->EquationEntryEdit());
}

TEST_F(EnterEquationGui, APastedLineWithABreakAndTypographicSignsIsOneEquation)
{
    // Holds a typographic minus sign, a full-width 5 and a Windows line break, as text copied from
    // a document may.
    const QString pasted = QString::fromUtf16(u"2x \u2212 3 = \uFF15\r\n");
    QApplication::clipboard()->setText(pasted);
    QLineEdit* edit = dialog->EquationEntryEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(shell.calls, QStringList{"StartPuzzle"});
    EXPECT_EQ(session.PuzzleAnswer, 4);
    // CR and LF each become a blank, hence two at the end. The puzzle gets the plain minus and 5,
    // while the log entry below keeps the signs as pasted.
    EXPECT_EQ(session.PuzzleText, QStringLiteral("2x - 3 = 5  "));   // the break read as blanks
    ASSERT_EQ(Logged().size(), 1);
    EXPECT_TRUE(Logged()[0].startsWith(QString::fromUtf16(u"Entry: 2x \u2212 3 = \uFF15")));
    EXPECT_FALSE(Logged()[0].contains(QLatin1Char('\n')) || Logged()[0].contains(QLatin1Char('\r')));
}

TEST_F(EnterEquationGui, AcceptedEquationReplacesTheLevelAndStarts)
{
    // Level and score are set to values the equation could not produce, so the checks show that
    // the level is replaced (15 becomes 3) and the score is left alone.
    session.Level = 15;
    session.Score = 1450;
    TypeAndPress(QStringLiteral("3b + 5 = 2b + 9"), Qt::Key_Return);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(shell.calls, QStringList{"StartPuzzle"});
    EXPECT_EQ(session.Level, 3);
    EXPECT_EQ(session.Score, 1450);
    EXPECT_EQ(session.PuzzleAnswer, 4);
    EXPECT_EQ(session.PuzzleText, QStringLiteral("3b + 5 = 2b + 9"));
    EXPECT_EQ(session.EnteredEquationText, QStringLiteral("3b + 5 = 2b + 9"));
    // Index 1 is the left side and index 2 the right: 3b on the left gives 3 barrels, the 9 on the
    // right gives the weight. Taking 2b and 5 from both sides leaves b = 4.
    EXPECT_EQ(session.Barrels[1], 3);
    EXPECT_EQ(session.Weights[2], 9);
    EXPECT_EQ(Logged(), QStringList{"Entry: 3b + 5 = 2b + 9"});
}

TEST_F(EnterEquationGui, OtherLettersPlayOnTheAlgebraLevels)
{
    session.Level = 14;
    // Key_Enter is the key on the numeric keypad; it has to work as OK just like Return.
    TypeAndPress(QStringLiteral("2x + 1 = 7"), Qt::Key_Enter);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(session.Level, 9);
    EXPECT_EQ(session.UnknownLetter, QStringLiteral("x"));
}

TEST_F(EnterEquationGui, RefusalIsShownAboveTheBoxAndLogged)
{
    TypeAndPress(QStringLiteral("b = 3x"), Qt::Key_Return);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(dialog->MessageLabel()->text(), QStringLiteral("This program cannot handle more than one letter"));
    EXPECT_EQ(dialog->EquationEntryEdit()->text(), QStringLiteral("b = 3x"));
    EXPECT_EQ(QApplication::focusWidget(), dialog->EquationEntryEdit());
    // A refused entry is neither stored in the session nor passed on to the shell.
    EXPECT_EQ(session.EnteredEquationText, QString());
    EXPECT_TRUE(shell.calls.isEmpty());
    // Lets the message be painted before the picture of the window is taken.
    QApplication::processEvents();
    tarvelon::testing::SaveScreenshot(window(), QStringLiteral("enter_equation_rejected.png"));

    // The next OK logs a new entry; a blank entry is refused with an empty message.
    QTest::mouseClick(dialog->OKButton(), Qt::LeftButton);
    TypeAndPress(QStringLiteral("   "), Qt::Key_Return);
    EXPECT_EQ(dialog->MessageLabel()->text(), QString());
    // Three presses of OK give three pairs of entry and error, even for the same text twice. The
    // blank entry is logged with its three blanks untrimmed and with nothing after the colon of
    // its error.
    EXPECT_EQ(Logged(), (QStringList{"Entry: b = 3x",
                                  "Error in equation (b = 3x): This program cannot handle more than one letter",
                                  "Entry: b = 3x",
                                  "Error in equation (b = 3x): This program cannot handle more than one letter",
                                  "Entry:    ", "Error in equation (   ): "}));
    EXPECT_FALSE(Closed());
}

TEST_F(EnterEquationGui, EscAndTheCloseBoxCancel)
{
    // The typed equation is valid, so only the Escape key can be the reason that nothing is stored
    // or logged as an entry.
    TypeAndPress(QStringLiteral("2b = 10"), Qt::Key_Escape);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Logged(), QStringList{"ESC"});
    EXPECT_EQ(shell.calls, QStringList{"DisplayMainMenu"});
    EXPECT_EQ(session.EnteredEquationText, QString());

    dialog = EnterEquationDialog::Open(session, &area);
    // Planted so that the check at the end proves cancelling clears the text. With an empty value
    // beforehand it would pass even if nothing were cleared.
    session.EnteredEquationText = QStringLiteral("left over");
    window()->close();
    EXPECT_TRUE(Closed());
    // The log and the shell's calls run on across both dialogs, so the second cancel adds one more
    // of each.
    EXPECT_EQ(Logged(), (QStringList{"ESC", "ESC"}));
    EXPECT_EQ(shell.calls, (QStringList{"DisplayMainMenu", "DisplayMainMenu"}));
    EXPECT_EQ(session.EnteredEquationText, QString());
}

TEST_F(EnterEquationGui, TheReplayFillsTheBoxAndPressesOK)
{
    // Fills the box and accepts it by direct calls, without key events. The refusal leaves the
    // dialog open, which is why a second entry can be set in the same one.
    dialog->SetEquationEntry(QStringLiteral("5 = 7"));
    dialog->OK();
    EXPECT_EQ(dialog->MessageLabel()->text(), QStringLiteral("Equation should contain a letter"));
    EXPECT_EQ(dialog->EquationEntryEdit()->text(), QStringLiteral("5 = 7"));
    dialog->SetEquationEntry(QStringLiteral("b - 5 = 3"));
    dialog->OK();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(session.Level, 12);
}
