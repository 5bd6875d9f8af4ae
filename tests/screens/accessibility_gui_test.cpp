// What a screen reader finds on both puzzle pictures: the pictures named and described from
// their models before and after an action, the equation as one text, named text boxes and
// buttons, and the feedback and "Correct!" announced.
#include "guisession.h"
#include "platform/ui/forms.h"
#include "screens/ui/algebrapicture.h"
#include "screens/ui/balancepicture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace tarvelon;
using namespace tarvelon::testing;

namespace {

// Fixture that records each announcement from before a picture opens until the destructor starts.
// Tests drive a picture with mouse and keys, then read names and descriptions through Text() and
// look up announcements through Announced().
class Accessibility : public SessionTest<> {
protected:
    Accessibility()
    {
        // The callback holds a pointer to this fixture, so it must be taken out again before
        // announced is destroyed; the destructor does that.
        WatchAnnouncements([this](QObject* source, const QString& text) {
            announced.emplace_back(source, text);
        });
        area.resize(1024, 720);
        area.show();
    }
    ~Accessibility() override
    {
        // Unhooked first, so nothing that happens while the widgets are deleted can still append
        // to announced.
        WatchAnnouncements(nullptr);
        // findChildren returns a list of its own, so deleting widgets doesn't disturb the loop.
        // Deeper widgets go with their parents, and all this happens while area and the base
        // class's session still exist.
        for (QWidget* child : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            delete child;
        }
    }

    static QString Text(QWidget* widget, QAccessible::Text kind)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? face->text(kind) : QStringLiteral("<none>");
    }

    bool Announced(QObject* source, const QString& text) const
    {
        // Source and whole text must both match: the same words announced by another widget don't
        // count. Order and repeats are not checked.
        return std::find(announced.begin(), announced.end(), std::make_pair(source, text)) != announced.end();
    }

    // Every button of picture has a name and a tooltip.
    static void ExpectNamedButtons(QWidget* picture)
    {
        for (QPushButton* button : picture->findChildren<QPushButton*>()) {
            // The trace puts the button's object name into a failure message, since the loop runs
            // over many buttons.
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(Text(button, QAccessible::Name).isEmpty());
            EXPECT_FALSE(button->toolTip().isEmpty());
        }
    }

    QMdiArea area;
    // Pairs of source and text in order of arrival. The source pointers are only compared, not
    // dereferenced.
    std::vector<std::pair<QObject*, QString>> announced;
};

}  // namespace

TEST_F(Accessibility, TheScalesAreNamedAndDescribedAsTheirLoadChanges)
{
    // 2x + 17 = 3x + 5 with x = 12: both pans come to 41 kg.
    SetPuzzle(session, 3, 2, 17, 3, 5, 12);
    BalancePicture* picture = BalancePicture::Open(session, &area);
    QWidget* scales = picture->Control(QStringLiteral("ScalesImage"));
    EXPECT_EQ(Text(scales, QAccessible::Name), QStringLiteral("Scales"));
    EXPECT_EQ(Text(scales, QAccessible::Description),
              QStringLiteral("Left pan: 2 barrels and 17 kg. Right pan: 3 barrels and 5 kg."));
    // The pieces on the pans are left to the description.
    QWidget* piece = picture->Element(BalancePictureKind::Weight10, 1);
    // ASSERT rather than EXPECT, because the next line dereferences the interface of this piece.
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(piece)->state().invisible);
    ExpectNamedButtons(picture);

    // Taking 5 kg off each side leaves 17 - 5 = 12 on the left and 5 - 5 = 0 on the right. The
    // description drops the zero weight instead of reading "0 kg".
    QTest::mouseClick(picture->Control(QStringLiteral("TakeOffWeights")), Qt::LeftButton);
    auto* space = qobject_cast<QLineEdit*>(picture->Control(QStringLiteral("EntrySpace")));
    EXPECT_EQ(Text(space, QAccessible::Name), QStringLiteral("How many kilos?"));
    QTest::keyClicks(space, QStringLiteral("5"));
    QTest::keyClick(space, Qt::Key_Return);
    EXPECT_EQ(Text(scales, QAccessible::Description),
              QStringLiteral("Left pan: 2 barrels and 12 kg. Right pan: 3 barrels."));

    QWidget* feedback = picture->Control(QStringLiteral("FeedbackBox"));
    // The guesses are typed into the same EntrySpace that took the 5 kg, so space stays valid
    // through the whole test.
    QTest::mouseClick(picture->Control(QStringLiteral("Guess")), Qt::LeftButton);
    QTest::keyClicks(space, QStringLiteral("10"));
    QTest::keyClick(space, Qt::Key_Return);
    EXPECT_EQ(Text(feedback, QAccessible::Name), QStringLiteral("10 is not correct"));
    EXPECT_TRUE(Announced(feedback, QStringLiteral("10 is not correct")));

    QWidget* correct = picture->Control(QStringLiteral("CorrectMsg"));
    // Checked after the wrong guess and before the right one, so that the announcement found below
    // can only come from guessing 12.
    EXPECT_FALSE(Announced(correct, QStringLiteral("Correct!")));
    QTest::mouseClick(picture->Control(QStringLiteral("Guess")), Qt::LeftButton);
    QTest::keyClicks(space, QStringLiteral("12"));
    QTest::keyClick(space, Qt::Key_Return);
    EXPECT_TRUE(Announced(correct, QStringLiteral("Correct!")));
    EXPECT_EQ(Text(correct, QAccessible::Name), QStringLiteral("Correct!"));
}

TEST_F(Accessibility, TheEquationReadsAsOneTextThatFollowsTheActions)
{
    // 2b + 15 = 3b + 7, true for b = 8, where both sides are 31.
    SetPuzzle(session, 9, 2, 15, 3, 7, 8);
    AlgebraPicture* picture = AlgebraPicture::Open(session, &area);
    QWidget* equation = picture->Control(QStringLiteral("LinearEqPic"));
    // The same interface is read again after the subtraction, so the description must follow the
    // model and not be fixed when the interface is made.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(equation);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Equation"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("15 + 2b = 7 + 3b"));
    // No accessible children: the separate labels of numbers, signs and letters must not be
    // offered piece by piece beside the description.
    EXPECT_EQ(face->childCount(), 0);
    ExpectNamedButtons(picture);
    EXPECT_EQ(Text(picture->Control(QStringLiteral("Subtract(0)")), QAccessible::Name),
              QStringLiteral("Subtract from both sides"));

    QTest::mouseClick(picture->Control(QStringLiteral("Subtract(0)")), Qt::LeftButton);
    auto* space = qobject_cast<QLineEdit*>(picture->Control(QStringLiteral("EntrySpace")));
    EXPECT_EQ(Text(space, QAccessible::Name), QStringLiteral("For example: 5, b, 2b"));
    // Subtracting 2b leaves coefficients 2 - 2 = 0 and 3 - 2 = 1. The zero term disappears with
    // its sign, and the 1 is read as a bare b.
    QTest::keyClicks(space, QStringLiteral("2b"));
    QTest::keyClick(space, Qt::Key_Return);
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("15 = 7 + b"));
    picture->Discard();
}
