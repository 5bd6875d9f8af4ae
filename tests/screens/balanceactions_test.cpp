// The balance picture's actions: taking off weights and barrels, the "-" of level 8, the guess,
// where the focus goes, and closing the screen.
#include "balancefixture.h"

#include <gtest/gtest.h>

using namespace tarvelon;
using tarvelon::testing::BalanceFixture;

namespace {

using Button = void (BalancePictureModel::*)();

// One row of the action table. The pans stand before and after as barrels and kilograms, and a
// refused entry repeats the starting pans in its last four numbers. They are floats compared
// exactly, which works because the rows hold whole numbers.
struct ActionCase {
    const char* name;
    int level;
    float barrels1, weights1, barrels2, weights2;
    Button button;
    const char* entry;
    const char* message;    // "" when accepted
    float barrelsAfter1, weightsAfter1, barrelsAfter2, weightsAfter2;
};

// Pointers to the click handlers, so a row can name the button it presses. They are shared by the
// rows, by PrintTo, which compares against them, and by the single tests further down.
constexpr Button Weights = &BalancePictureModel::TakeOffWeights_Click;
constexpr Button Barrels = &BalancePictureModel::TakeOffBarrels_Click;
constexpr Button Minus = &BalancePictureModel::TakeAway_Click;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ActionCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os)
{
    const char* button = c.button == Weights ? "Take off weights" : c.button == Barrels ? "Take off barrels" : "-";
    *os << c.name << ": level " << c.level << ", " << c.barrels1 << "b + " << c.weights1 << " = "
        << c.barrels2 << "b + " << c.weights2 << ", " << button << " \"" << c.entry << '"';
}

class ActionTable : public BalanceFixture, public ::testing::WithParamInterface<ActionCase> {};

// Runs each row twice, once with pictures and once without, and holds the second run against what
// the first one left. A rule that depended on the pictures being there would show up as a
// difference.
TEST_P(ActionTable, MessageAndPansAfter)
{
    const ActionCase& c = GetParam();
    Open(c.level, c.barrels1, c.weights1, c.barrels2, c.weights2);
    Enter(c.button, QString::fromUtf8(c.entry));
    EXPECT_EQ(screen->Feedback, QString::fromUtf8(c.message));
    EXPECT_EQ(session.Barrels[1], c.barrelsAfter1);
    EXPECT_EQ(session.Weights[1], c.weightsAfter1);
    EXPECT_EQ(session.Barrels[2], c.barrelsAfter2);
    EXPECT_EQ(session.Weights[2], c.weightsAfter2);
    // The barrels on show always match the pans.
    int barrels = 0;
    // Counts by enum order: the barrel kinds must stay behind the weight kinds in
    // BalancePictureKind. For Weights12 the sum is 2 + 3 = 5 barrels, since taking off weights
    // leaves the barrels standing.
    for (const PlacedPicture& p : screen->Pictures) {
        barrels += p.picture >= BalancePictureKind::BigBarrel ? 1 : 0;
    }
    EXPECT_EQ(barrels, int(c.barrelsAfter1 + c.barrelsAfter2));
    // The entry line closes after OK whether the entry was accepted or refused.
    EXPECT_FALSE(screen->Entry.Visible);

    // The report's screen, which places no pictures, ends the same in all else.
    const auto buttons = [](const BalancePictureModel& m) {
        // Packs the button states into one vector so that a single comparison covers them. The
        // enabled flags count even for hidden buttons, so both runs must also agree on what the
        // player can't see.
        return std::vector<bool>{m.Button(PuzzleAction::TakeOffWeights).visible, m.Button(PuzzleAction::TakeOffWeights).enabled, m.Button(PuzzleAction::TakeOffBarrels).visible,
                                 m.Button(PuzzleAction::TakeOffBarrels).enabled, m.Button(PuzzleAction::TakeAway).visible,       m.Button(PuzzleAction::TakeAway).enabled,
                                 m.Button(PuzzleAction::Guess).enabled,          m.Entry.Visible};
    };
    // These three must be copied before the next Open, which replaces the model that screen points
    // to.
    const std::vector<bool> drawnButtons = buttons(*screen);
    const QString drawnStanding = screen->StandingText();
    const FocusTarget drawnFocus = screen->Focus;
    // Open sets the puzzle again, so the second run starts from the row's pans and not from what
    // the first run left of them.
    Open(c.level, c.barrels1, c.weights1, c.barrels2, c.weights2, 0, false);
    Enter(c.button, QString::fromUtf8(c.entry));
    EXPECT_TRUE(screen->Pictures.empty());
    EXPECT_EQ(screen->Feedback, QString::fromUtf8(c.message));
    // An accepted entry changes either weights or barrels on both pans, so one of these two checks
    // sees the change whichever it was.
    EXPECT_EQ(session.Weights[1], c.weightsAfter1);
    EXPECT_EQ(session.Barrels[2], c.barrelsAfter2);
    EXPECT_EQ(buttons(*screen), drawnButtons);
    EXPECT_EQ(screen->StandingText(), drawnStanding);
    EXPECT_EQ(screen->Focus, drawnFocus);
}

// The smaller pan sets the limit: with 2 and 5 barrels, 3 is refused. Barrel entries are rounded
// halves to even before they are judged, so 2.5 takes 2 and 3.5 takes 4, while 0.4 becomes 0 and
// is refused with the text as typed. Numbers too large for 16 bits or for a double are refused as
// amounts, not as "not a number". For "-", a trailing b in either case means barrels, and b alone
// means one. The row names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Balance, ActionTable,
    ::testing::Values(
        ActionCase{"Weights12", 3, 2, 12, 3, 30, Weights, "12", "", 2, 0, 3, 18},
        ActionCase{"Weights13", 3, 2, 12, 3, 30, Weights, "13", "You can't take off 13kg", 2, 12, 3, 30},
        ActionCase{"Weights0", 3, 2, 12, 3, 30, Weights, "0", "You can't take off 0kg", 2, 12, 3, 30},
        ActionCase{"WeightsMinus2", 3, 2, 12, 3, 30, Weights, "-2", "You can't take off -2kg", 2, 12, 3, 30},
        ActionCase{"WeightsWithBlanks", 3, 2, 12, 3, 30, Weights, " 5 ", "", 2, 7, 3, 25},
        ActionCase{"WeightsExponent", 3, 2, 12, 3, 30, Weights, "1e1", "", 2, 2, 3, 20},
        ActionCase{"WeightsPlusSign", 3, 2, 12, 3, 30, Weights, "+5", "", 2, 7, 3, 25},
        ActionCase{"WeightsLeadingZeros", 3, 2, 12, 3, 30, Weights, "007", "", 2, 5, 3, 23},
        ActionCase{"WeightsTwoNumbers", 3, 2, 12, 3, 30, Weights, "5 5", "5 5 is not a number", 2, 12, 3, 30},
        ActionCase{"WeightsTenDigits", 3, 2, 12, 3, 30, Weights, "1234567890",
                   "You can't take off 1234567890kg", 2, 12, 3, 30},
        ActionCase{"WeightsAbc", 3, 2, 12, 3, 30, Weights, "abc", "abc is not a number", 2, 12, 3, 30},
        ActionCase{"WeightsTrailingLetter", 3, 2, 12, 3, 30, Weights, "5kg", "5kg is not a number", 2, 12, 3, 30},
        ActionCase{"WeightsBeyond16Bits", 3, 2, 12, 3, 30, Weights, "40000", "You can't take off 40000kg", 2, 12, 3, 30},
        ActionCase{"WeightsBeyondDouble", 3, 2, 12, 3, 30, Weights, "1e999", "You can't take off 1e999kg", 2, 12, 3, 30},
        ActionCase{"Barrels2Point5RoundsToEven", 3, 2, 12, 2, 30, Barrels, "2.5", "", 0, 12, 0, 30},
        ActionCase{"Barrels3Point5RoundsUp", 3, 4, 12, 5, 30, Barrels, "3.5", "", 0, 12, 1, 30},
        ActionCase{"Barrels0Point4", 3, 2, 12, 2, 30, Barrels, "0.4", "You can't take off 0.4 barrels", 2, 12, 2, 30},
        ActionCase{"BarrelsMoreThanAPan", 3, 2, 12, 5, 30, Barrels, "3", "You can't take off 3 barrels", 2, 12, 5, 30},
        ActionCase{"BarrelsAbc", 3, 2, 12, 2, 30, Barrels, "abc", "abc is not a number", 2, 12, 2, 30},
        ActionCase{"BarrelsBeyond16Bits", 3, 2, 12, 2, 30, Barrels, "-99999", "You can't take off -99999 barrels", 2, 12, 2, 30},
        ActionCase{"MinusLowerB", 8, 3, 10, 5, 20, Minus, "b", "", 2, 10, 4, 20},
        ActionCase{"MinusUpperB", 8, 3, 10, 5, 20, Minus, "B", "", 2, 10, 4, 20},
        ActionCase{"Minus3b", 8, 3, 10, 5, 20, Minus, "3b", "", 0, 10, 2, 20},
        ActionCase{"Minus3", 8, 3, 10, 5, 20, Minus, "3", "", 3, 7, 5, 17},
        ActionCase{"MinusB3", 8, 3, 10, 5, 20, Minus, "b3", "b3 is not a number", 3, 10, 5, 20},
        ActionCase{"MinusMinusB", 8, 3, 10, 5, 20, Minus, "-b", "-b is not a number", 3, 10, 5, 20},
        ActionCase{"Minus0b", 8, 3, 10, 5, 20, Minus, "0b", "You can't subtract 0b", 3, 10, 5, 20},
        ActionCase{"Minus4b", 8, 3, 10, 5, 20, Minus, "4b", "You can't subtract 4b", 3, 10, 5, 20},
        ActionCase{"Minus11", 8, 3, 10, 5, 20, Minus, "11", "You can't subtract 11", 3, 10, 5, 20},
        ActionCase{"MinusBWithoutBarrels", 8, 0, 10, 5, 20, Minus, "b", "You can't subtract b", 0, 10, 5, 20},
        ActionCase{"MinusX", 8, 3, 10, 5, 20, Minus, "x", "x is not a number", 3, 10, 5, 20},
        ActionCase{"MinusBeyond16Bits", 8, 3, 10, 5, 20, Minus, "70000b", "You can't subtract 70000b", 3, 10, 5, 20}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return info.param.name; });

// Adds nothing to the fixture but gives the single tests a suite name of their own. Each test gets
// a fresh session, and may call Open several times for a new screen on it.
class BalanceActions : public BalanceFixture {};

// The button just used may become disabled, and the focus must then move to one that still works.
// Here 12 kg empties the left pan while both pans still hold barrels.
TEST_F(BalanceActions, FocusAfterTheLastWeights)
{
    // Barrels can still come off: the focus goes there.
    Open(3, 2, 12, 3, 30);
    Enter(Weights, "12");
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeOffWeights).enabled);
    EXPECT_EQ(screen->Focus, FocusTarget::TakeOffBarrels);

    // No barrel can come off: to Guess.
    Open(2, 0, 12, 3, 30);
    Enter(Weights, "12");
    EXPECT_EQ(screen->Focus, FocusTarget::Guess);

    // Weights left: the button keeps the focus.
    Open(3, 2, 12, 3, 30);
    // Leaves 7 and 25 kg, so more can come off.
    Enter(Weights, "5");
    EXPECT_EQ(screen->Focus, FocusTarget::TakeOffWeights);
}

TEST_F(BalanceActions, FocusAfterTheLastBarrels)
{
    // Taking 2 leaves 0 and 1 barrels. One bare pan is enough to disable the button, though the
    // other still holds a barrel.
    Open(3, 2, 12, 3, 30);
    Enter(Barrels, "2");
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeOffBarrels).enabled);
    EXPECT_EQ(screen->Focus, FocusTarget::TakeOffWeights);

    // With no weights on the left, neither kind can come off after the barrels are gone.
    Open(3, 2, 0, 3, 30);
    Enter(Barrels, "2");
    EXPECT_EQ(screen->Focus, FocusTarget::Guess);

    // A refused entry leaves the focus on the action's button.
    Open(3, 2, 12, 3, 30);
    Enter(Barrels, "9");
    EXPECT_EQ(screen->Focus, FocusTarget::TakeOffBarrels);
}

TEST_F(BalanceActions, MinusIsDisabledOnceNothingCanComeOff)
{
    // The "-" button serves both kinds, so it stays enabled until neither can come off. 3b leaves
    // 0b + 10 = 2b + 20, where weights remain on both pans; 10 more empties the left pan and ends
    // it.
    Open(8, 3, 10, 5, 20);
    Enter(Minus, "3b");
    EXPECT_TRUE(screen->Button(PuzzleAction::TakeAway).enabled);
    EXPECT_EQ(screen->Focus, FocusTarget::TakeAway);
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeOffBarrels).enabled);   // judged while hidden
    Enter(Minus, "10");
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeAway).enabled);
    EXPECT_EQ(screen->Focus, FocusTarget::Guess);
}

TEST_F(BalanceActions, WithFeedbackOffARefusedEntryShowsNothing)
{
    session.FeedbackEnabled = false;
    Open(3, 2, 12, 3, 30);
    // A planted text shows whether the line was touched at all: with feedback off, neither
    // pressing the button nor the refusal may change it.
    screen->Feedback = QStringLiteral("left over");
    Enter(Weights, "13");
    EXPECT_EQ(screen->Feedback, "left over");
    // The entry is still judged with feedback off; only the message is held back.
    EXPECT_EQ(session.Weights[1], 12);
    session.FeedbackEnabled = true;
    Enter(Weights, "13");
    Enter(Weights, "1");   // the button empties the line
    EXPECT_EQ(screen->Feedback, "");
}

TEST_F(BalanceActions, ActionsAreLogged)
{
    Open(8, 3, 10, 5, 20);
    Enter(Minus, "b");
    Enter(Weights, "abc");   // hidden at level 8, but its handler still runs when called
    // The entry is logged as typed, even when it is refused, and follows the name of its button.
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(Logged(), (QStringList{"Subtract", "Entry: b", "Take off weights", "Entry: abc"}));
}

// One guess and its outcome. Since the score starts at 0, scoreAfter is also the change the guess
// makes.
struct GuessCase {
    const char* name;
    const char* entry;
    int scoreAfter;
    bool solved;
    const char* message;
};

void PrintTo(const GuessCase& c, std::ostream* os) { *os << c.name << ": guess \"" << c.entry << '"'; }

class GuessTable : public BalanceFixture, public ::testing::WithParamInterface<GuessCase> {};

TEST_P(GuessTable, CostAndMessage)
{
    const GuessCase& c = GetParam();
    session.Score = 0;   // level 1: a right answer sets 10
    // 13 barrels balance 10 kg, so a barrel weighs 10/13, about 0.7692308, which no short decimal
    // hits exactly.
    Open(1, 13, 0, 0, 10, 10.0f / 13.0f);
    Enter(&BalancePictureModel::Guess_Click, QString::fromUtf8(c.entry));
    EXPECT_EQ(session.Score, c.scoreAfter);
    EXPECT_EQ(session.PuzzleSolved, c.solved);
    EXPECT_EQ(screen->Feedback, QString::fromUtf8(c.message));
    // Continue appears only once the puzzle is solved.
    EXPECT_EQ(screen->Button(PuzzleAction::Continue).visible, c.solved);
}

// The decimals bracket the tolerance: 0.769231 is off by about 0.0000002 and counts as right,
// 0.769 is off by about 0.0002 and costs a point. An empty entry, a zero denominator or a second
// slash is no guess at all: no cost and no message. Letters, however, are read as 0 and charged as
// a wrong guess.
INSTANTIATE_TEST_SUITE_P(
    Balance, GuessTable,
    ::testing::Values(GuessCase{"Fraction", "10/13", 10, true, ""},
                      GuessCase{"CloseDecimal", "0.769231", 10, true, ""},
                      GuessCase{"FarDecimal", "0.769", -1, false, "0.769 is not correct"},
                      GuessCase{"QuotedAsTyped", " 2 ", -1, false, " 2  is not correct"},
                      GuessCase{"Empty", "", 0, false, ""},
                      GuessCase{"ZeroDenominator", "1/0", 0, false, ""},
                      GuessCase{"TwoSlashes", "1/2/3", 0, false, ""},
                      GuessCase{"LettersReadAsZero", "abc", -1, false, "abc is not correct"}),
    [](const ::testing::TestParamInfo<GuessCase>& info) { return info.param.name; });

TEST_F(BalanceActions, ARightGuessShowsTheCorrectAnswerDisplay)
{
    // 3b + 10 = b + 20 gives b = 5.
    Open(8, 3, 10, 1, 20, 5);
    Enter(&BalancePictureModel::Guess_Click, "5");
    EXPECT_TRUE(screen->CorrectPicVisible);
    EXPECT_TRUE(screen->CorrectMsgVisible);
    EXPECT_FALSE(screen->Button(PuzzleAction::Guess).visible);
    EXPECT_FALSE(screen->Button(PuzzleAction::GiveUp).visible);
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeAway).visible);
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeOffWeights).visible);
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeOffBarrels).visible);
    EXPECT_TRUE(screen->Button(PuzzleAction::Continue).visible);
    EXPECT_EQ(screen->Focus, FocusTarget::Continue);
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(BalanceActions, ContinueAfterARightAnswerCostsNothing)
{
    session.Score = 310;
    Open(4, 3, 1, 1, 9, 4);
    Enter(&BalancePictureModel::Guess_Click, "4");
    // Taken after the guess, so whatever the right answer earned is already in it and only a
    // change made by Continue would show.
    const int score = session.Score;
    screen->Continue_Click();
    EXPECT_EQ(session.Score, score);
    EXPECT_EQ(session.Level, 4);
    EXPECT_EQ(shell.menus, 1);
    // Closing must also take the screen out of the session, or the session would keep pointing at
    // a closed one.
    EXPECT_EQ(session.CurrentPuzzleScreen(), nullptr);
    // Only the last three entries matter here: the guess, its text and the button that closed the
    // screen.
    EXPECT_EQ(Logged().mid(Logged().size() - 3),
              (QStringList{"Guess", "Entry: 4", "Continue"}));
}

TEST_F(BalanceActions, GivingUpAppliesThePenaltyOnce)
{
    session.Score = 420;
    Open(5, 3, 1, 1, 9, 4);
    // Giving up closes the screen itself, at a cost of one level and 30 points: 420 becomes 390.
    // The Close that follows must find it closed already, or the penalty and the menu would come
    // twice.
    screen->GiveUp_Click();
    screen->Close();   // a second close, as from the window's close box, does nothing more
    EXPECT_EQ(session.Level, 4);
    EXPECT_EQ(session.Score, 390);
    EXPECT_EQ(shell.menus, 1);
    EXPECT_EQ(Logged(), QStringList{"Give Up"});
    EXPECT_TRUE(screen->Closed());
}

}  // namespace
