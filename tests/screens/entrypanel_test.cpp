// The entry panel: setting it up for an action, the same button pressed again as OK, OK and
// Cancel by action tag, and where the focus goes.
#include "screens/entrypanelmodel.h"

#include "balancefixture.h"

#include <gtest/gtest.h>
#include <utility>

using namespace tarvelon;
using tarvelon::testing::BalanceFixture;

namespace {

class EntryPanelTest : public BalanceFixture {};

TEST_F(EntryPanelTest, ShowingSetsTitlePromptTagAndFocus)
{
    Open(3, 2, 12, 3, 30);
    screen->TakeOffBarrels_Click();
    const EntryPanelModel& panel = screen->Entry;
    EXPECT_TRUE(panel.Visible);
    EXPECT_EQ(panel.Title, "Take off barrels");
    EXPECT_EQ(panel.Message, "How many barrels?");
    EXPECT_EQ(panel.WhereNext, "TakeOffBarrels_Action");
    EXPECT_TRUE(panel.HasDefaultRoles);
    EXPECT_EQ(screen->Focus, FocusTarget::EntrySpace);
    // Centred in the 2775-twip panel, halves to even: (2775 - 1600) / 2 and (2775 - 1530) / 2.
    ASSERT_EQ(ApproximateTextWidth("Take off barrels", true), 1600);
    EXPECT_EQ(panel.TitleLeft, 588);
    EXPECT_EQ(panel.MessageLeft, 622);
}

// The panel reports what a handler changed once, when its screen reports and just before it,
// as the handler left it; a typed text is the panel's alone; a closed screen reports nothing.
TEST_F(EntryPanelTest, ReportsItsChangesWithItsScreenAfterEachHandler)
{
    Open(3, 2, 12, 3, 30);
    QStringList reports;
    QObject::connect(&screen->Entry, &EntryPanelModel::changed, [&](EntryPanelModel::Changes what) {
        reports << QStringLiteral("panel%1%2 %3")
                       .arg(what & EntryPanelModel::Change::Panel ? " Panel" : "")
                       .arg(what & EntryPanelModel::Change::Space ? " Space" : "")
                       .arg(screen->Entry.Visible ? "shown" : "hidden");
    });
    QObject::connect(screen.get(), &BalancePictureModel::changed,
                     [&](BalancePictureModel::Changes) { reports << QStringLiteral("screen"); });
    auto take = [&reports] { return std::exchange(reports, {}); };

    screen->TakeOffWeights_Click();
    EXPECT_EQ(take(), (QStringList{"panel Panel Space shown", "screen"}));
    screen->SetEntrySpace("5");
    EXPECT_EQ(take(), (QStringList{"panel Space shown"}));
    // Pressed again with text: OK runs inside the press and reports as it ends.
    screen->TakeOffWeights_Click();
    EXPECT_EQ(take(), (QStringList{"panel Panel Space hidden", "screen", "screen"}));
    screen->TakeOffBarrels_Click();
    screen->EntryCancel_Click();
    EXPECT_EQ(take(), (QStringList{"panel Panel Space shown", "screen", "panel Panel hidden", "screen"}));
    screen->TakeOffBarrels_Click();
    take();
    screen->GiveUp_Click();
    EXPECT_EQ(take(), QStringList());
}

TEST_F(EntryPanelTest, SameButtonAgainWithTextCountsAsOK)
{
    Open(3, 2, 12, 3, 30);
    screen->TakeOffWeights_Click();
    screen->SetEntrySpace("5");
    screen->TakeOffWeights_Click();
    EXPECT_EQ(session.Weights[1], 7);
    EXPECT_FALSE(screen->Entry.Visible);
    EXPECT_EQ(Logged(), (QStringList{"Take off weights", "Take off weights", "Entry: 5"}));
}

TEST_F(EntryPanelTest, SameButtonAgainWithoutTextOpensAfresh)
{
    Open(3, 2, 12, 3, 30);
    screen->TakeOffWeights_Click();
    screen->TakeOffWeights_Click();
    EXPECT_TRUE(screen->Entry.Visible);
    EXPECT_EQ(Logged(), (QStringList{"Take off weights", "Take off weights"}));
}

TEST_F(EntryPanelTest, AnotherButtonRetitlesAndEmptiesWithoutESC)
{
    Open(3, 2, 12, 3, 30);
    screen->TakeOffWeights_Click();
    screen->SetEntrySpace("5");
    screen->Guess_Click();
    EXPECT_EQ(screen->Entry.Title, "Guess");
    EXPECT_EQ(screen->Entry.Message, "What is the weight of a barrel?");
    EXPECT_EQ(screen->Entry.Space, "");
    EXPECT_EQ(screen->WhereNext(), "Guess_Action");
    EXPECT_EQ(Logged(), (QStringList{"Take off weights", "Guess"}));
    EXPECT_EQ(session.Weights[1], 12);
}

TEST_F(EntryPanelTest, CancelGivesTheFocusBackAndChangesNothing)
{
    Open(3, 2, 12, 3, 30);
    screen->TakeOffBarrels_Click();
    screen->SetEntrySpace("1");
    screen->EntryCancel_Click();
    EXPECT_FALSE(screen->Entry.Visible);
    EXPECT_EQ(screen->Focus, FocusTarget::TakeOffBarrels);
    EXPECT_EQ(session.Barrels[1], 2);
    EXPECT_EQ(screen->WhereNext(), "TakeOffBarrels_Action");   // kept after hiding
    EXPECT_EQ(Logged(), (QStringList{"Take off barrels", "ESC"}));
}

TEST_F(EntryPanelTest, UnknownTagLogsButKeepsThePanel)
{
    EntryPanelModel panel(session, AlgebraEntryPanelLayout());
    QStringList calls;
    panel.AddAction("Add_Action", FocusTarget::Add, [&] { calls << "add:" + panel.Space; });
    panel.GiveFocus = [&](FocusTarget control) { calls << "focus:" + FocusTargetName(control); };
    panel.BeforeDispatch = [&] { calls << "before"; };

    panel.ShowEntryPanel("Subtract", "For example: 5, x, 2x", "Subtract_Action9");
    panel.Space = "3";
    panel.EntryOK_Click();
    panel.EntryCancel_Click();
    EXPECT_TRUE(panel.Visible);
    EXPECT_EQ(calls, (QStringList{"focus:EntrySpace", "before", "before"}));

    calls.clear();
    panel.ShowEntryPanel("Add", "For example: 5, x, 2x", "Add_Action");
    panel.Space = "2x";
    panel.EntryOK_Click();
    EXPECT_FALSE(panel.Visible);
    // The action runs after the focus went back and the panel closed, reading the text itself.
    EXPECT_EQ(calls, (QStringList{"focus:EntrySpace", "before", "focus:Add", "add:2x"}));
    EXPECT_EQ(Logged(), (QStringList{"Entry: 3", "ESC", "Entry: 2x"}));
    EXPECT_EQ(panel.Place, (TwipRect{2640, 520, 2775, 1335}));
}

}  // namespace

namespace {

TEST_F(EntryPanelTest, TypographicAndFullWidthAmountsAndAnswersAreReadAsPlainOnes)
{
    Open(3, 2, 12, 3, 30, 18);
    screen->TakeOffWeights_Click();
    screen->SetEntrySpace(QString::fromUtf16(u"\uFF15\u00A0"));   // a full-width 5
    screen->EntryOK_Click();
    EXPECT_EQ(session.Weights[1], 7);
    EXPECT_EQ(session.Weights[2], 25);
    screen->Guess_Click();
    screen->SetEntrySpace(QString::fromUtf16(u"\t1\uFF18"));       // a tab and 18
    screen->EntryOK_Click();
    EXPECT_TRUE(session.PuzzleSolved);
    // The log keeps what was typed.
    EXPECT_EQ(Logged().mid(1, 2), (QStringList{QString::fromUtf16(u"Entry: \uFF15\u00A0"), "Guess"}));
}

TEST_F(EntryPanelTest, ATextLongerThanTheBoxIsRefusedWholeAndSaysHowLongItMayBe)
{
    Open(3, 2, 12, 3, 30);
    screen->TakeOffWeights_Click();
    screen->SetEntrySpace("00000000005");   // eleven characters: the number would fit, cut to ten
    screen->EntryOK_Click();
    EXPECT_TRUE(screen->Entry.Visible);
    EXPECT_EQ(screen->Entry.Space, "00000000005");
    EXPECT_EQ(screen->Entry.Message, "Too long: at most 10 characters fit in this box.");
    EXPECT_EQ(screen->Focus, FocusTarget::EntrySpace);
    EXPECT_EQ(session.Weights[1], 12);
    EXPECT_EQ(Logged(), (QStringList{"Take off weights", "Entry: 00000000005"}));
    // Mended, the same OK takes it; a pasted line break does not count.
    screen->SetEntrySpace("0000000005\n");
    screen->EntryOK_Click();
    EXPECT_FALSE(screen->Entry.Visible);
    EXPECT_EQ(session.Weights[1], 7);
    EXPECT_EQ(Logged().last(), "Entry: 0000000005 ");
}

}  // namespace
