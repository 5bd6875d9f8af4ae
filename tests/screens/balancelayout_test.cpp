// The balance picture's layouts: the split of loads, the rows of weight pieces and barrels, the
// single weight's label, and the pictures the screen keeps as pieces and barrels come off.
#include "screens/balancelayout.h"

#include "balancefixture.h"

#include "englishforms.h"

#include <gtest/gtest.h>

using namespace tarvelon;
using tarvelon::testing::BalanceFixture;

namespace {

using Kind = BalancePictureKind;

// Left and top of each placed picture, in order.
std::vector<std::pair<int, int>> Corners(const std::vector<PlacedPicture>& placed)
{
    // Keeps the order of the pictures, so comparing corners also checks which piece stands behind
    // which. Sizes and element numbers are left to separate checks.
    std::vector<std::pair<int, int>> corners;
    for (const PlacedPicture& p : placed) {
        corners.emplace_back(p.rect.left, p.rect.top);
    }
    return corners;
}

// Widens the pieces to int so they compare with the plain int lists of the tests.
std::vector<int> Denominations(const std::vector<std::int16_t>& pieces)
{
    return {pieces.begin(), pieces.end()};
}

TEST(SplitWeights, GreedyFromTheLargestPiece)
{
    // Each step takes the largest piece that still fits: 387 gives three 100s, then 50 from the
    // remaining 87, three 10s from 37, a 5 from 7 and two 1s. There is no 2 or 20, so the ones and
    // tens repeat up to four times.
    const std::pair<double, std::vector<int>> cases[] = {
        {387, {100, 100, 100, 50, 10, 10, 10, 5, 1, 1}},
        {9, {5, 1, 1, 1, 1}},
        {0, {}},
        {1000, {500, 500}},
        {556, {500, 50, 5, 1}},
        {35, {10, 10, 10, 5}},
        {2.5, {1, 1}},   // a load is rounded halves to even first
    };
    for (const auto& [load, pieces] : cases) {
        EXPECT_EQ(Denominations(SplitWeights(load)), pieces) << load << " kg";
    }
    // The number of pieces has an upper limit, which a load this large reaches. A negative load
    // gives an empty list and not an error.
    EXPECT_EQ(SplitWeights(20000).size(), std::size_t(MaxWeightPieces));
    EXPECT_TRUE(SplitWeights(-5).empty());
}

TEST(PlaceWeightPieces, NineKilogramsFiveAtTheMarginFourOnesAbove)
{
    // The arguments are the pan, the pieces from largest to smallest, and the number given to the
    // first picture.
    const auto placed = PlaceWeightPieces(1, SplitWeights(9), 1);
    // Asserted, not expected, because the lines below index into the list.
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(placed[0].picture, Kind::Weight5);
    EXPECT_EQ(placed[0].rect, (TwipRect{240, 1800, 1020, 345}));
    // The ones start a new row above the 5, since a row holds a single denomination. They stand
    // 227 apart, and the row rises by the same amount: 1800 - 227 = 1573.
    EXPECT_EQ(Corners({placed.begin() + 1, placed.end()}),
              (std::vector<std::pair<int, int>>{{240, 1573}, {467, 1573}, {694, 1573}, {921, 1573}}));
}

TEST(PlaceWeightPieces, ThreeKilogramsCentredFromBPlus133)
{
    // Three ones take 3 * 227 = 681 of the 947 allowed for the row, and half of the remaining 266
    // is the 133 added to the margin of 240.
    EXPECT_EQ(Corners(PlaceWeightPieces(1, SplitWeights(3), 1)),
              (std::vector<std::pair<int, int>>{{373, 1800}, {600, 1800}, {827, 1800}}));
    // Two ones: 240 + (947 - 454) / 2 = 486.5, halves to even.
    EXPECT_EQ(PlaceWeightPieces(1, SplitWeights(2), 1)[0].rect.left, 486);
}

TEST(PlaceWeightPieces, TwoHundredTwentyOnTheRightPan)
{
    // The right pan's margin is 6120. Two pieces fit a row at a step of 467, and the 10s go 347
    // above the 100s though they follow them in one list.
    const auto placed = PlaceWeightPieces(2, SplitWeights(220), 7);
    EXPECT_EQ(Corners(placed), (std::vector<std::pair<int, int>>{
                                   {6120, 1560}, {6587, 1560}, {6120, 1213}, {6587, 1213}}));
    EXPECT_EQ(placed[0].picture, Kind::Weight100);
    EXPECT_EQ(placed[2].picture, Kind::Weight10);
    // Numbering goes on from the given start, 7 to 10 here, so the second pan can continue where
    // the first one ended.
    EXPECT_EQ(placed[0].element, 7);
    EXPECT_EQ(placed[3].element, 10);
}

TEST(PlaceWeightPieces, LastPieceOfADenominationCentredOnItsRow)
{
    // 130 kg: one 100 centred (240 + 240), then three 10s: two in a row, the third centred.
    EXPECT_EQ(Corners(PlaceWeightPieces(1, SplitWeights(130), 1)),
              (std::vector<std::pair<int, int>>{{480, 1560}, {240, 1213}, {707, 1213}, {480, 866}}));
    // A 500 kg piece fills its row: centred at the margin.
    EXPECT_EQ(PlaceWeightPieces(1, SplitWeights(500), 1)[0].rect, (TwipRect{240, 1560, 1020, 570}));
}

TEST(WeightLabel, CentredOverTheWeightsFace)
{
    // 240 + (1020 - 133 - 300) / 2 = 533.5, halves to even.
    EXPECT_EQ(WeightLabelLeft(1, 300), 534);
    // (1020 - 133 - 287) / 2 is exactly 300, so no rounding enters on this pan.
    EXPECT_EQ(WeightLabelLeft(2, 287), 6120 + 300);
    EXPECT_EQ(WeightLabelText(15), "15 kg");
}

// One kind serves both pans: up to 4 barrels on each they are big, and 5 on either side makes them
// little. The pictures marked B belong to level 8; level 7 still gets the plain ones.
TEST(Barrels, KindByTheLargerPan)
{
    EXPECT_EQ(ChooseBarrelKind(4, 4), BarrelKind::Big);
    EXPECT_EQ(ChooseBarrelKind(5, 1), BarrelKind::Little);
    EXPECT_EQ(ChooseBarrelKind(0, 5), BarrelKind::Little);
    EXPECT_EQ(BarrelPictureFor(BarrelKind::Big, 8), Kind::BigBBarrel);
    EXPECT_EQ(BarrelPictureFor(BarrelKind::Little, 7), Kind::LittleBarrel);
}

TEST(Barrels, FourBigBarrelsInTwoRowsOfTwo)
{
    // Big barrels stand 480 apart, two to a row. Rows rise by 800 while a barrel is 1020 high, so
    // each row hides the top 220 of the one behind it.
    const auto placed = PlaceBarrels(BarrelKind::Big, Kind::BigBarrel, 1, 4, 1);
    EXPECT_EQ(Corners(placed), (std::vector<std::pair<int, int>>{
                                   {1400, 1080}, {1880, 1080}, {1400, 280}, {1880, 280}}));
    EXPECT_EQ(placed[3].rect.width, 450);
    EXPECT_EQ(placed[3].rect.height, 1020);
}

// An incomplete row is centred over the width of a full one. A lone little barrel takes the middle
// place, 1740 on the left pan, and the 5880 between the margins 240 and 6120 brings it to 7620 on
// the right.
TEST(Barrels, ShortLastRowCentred)
{
    // Three big barrels: the third alone, centred: (2 * 1400 + 1080 - 480) / 2.
    EXPECT_EQ(PlaceBarrels(BarrelKind::Big, Kind::BigBarrel, 1, 3, 1)[2].rect.left, 1700);
    // One little barrel on the right pan.
    EXPECT_EQ(PlaceBarrels(BarrelKind::Little, Kind::LittleBarrel, 2, 1, 6)[0].rect,
              (TwipRect{7620, 1680, 225, 450}));
}

TEST(Barrels, SevenLittleBarrelsRowOfFiveThenCentredTwo340Higher)
{
    // Five places of 240 from 1260 make a row 1200 wide. The two left over take 480, so they start
    // at 1260 + (1200 - 480) / 2 = 1620.
    const auto placed = PlaceBarrels(BarrelKind::Little, Kind::LittleBarrel, 1, 7, 1);
    EXPECT_EQ(Corners(placed), (std::vector<std::pair<int, int>>{{1260, 1680},
                                                                  {1500, 1680},
                                                                  {1740, 1680},
                                                                  {1980, 1680},
                                                                  {2220, 1680},
                                                                  {1620, 1340},
                                                                  {1860, 1340}}));
    EXPECT_EQ(placed[6].element, 7);
}

// These tests go through an opened screen, so they check the pictures it keeps and updates, not
// just the layout functions.
class BalancePictures : public BalanceFixture {};

TEST_F(BalancePictures, PiecesAndBarrelsNumberedAcrossBothPans)
{
    // Five barrels on the left make the single one on the right little as well.
    Open(3, 5, 9, 1, 220);
    EXPECT_EQ(screen->BarrelKindText(), "Little Barrel");
    EXPECT_EQ(screen->WeightPieceCount[1], 5);
    EXPECT_EQ(screen->WeightPieceCount[2], 4);
    // Weights and barrels are numbered separately, each from 1, with the left pan first. The list
    // holds the weights of both pans before any barrel.
    std::vector<int> elements;
    for (const PlacedPicture& p : screen->Pictures) {
        elements.push_back(p.element);
    }
    // Weights 1..5 and 6..9, then barrels 1..5 and 6.
    EXPECT_EQ(elements, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(PicturesOf(Kind::LittleBarrel).back().rect.left, 7620);
}

TEST_F(BalancePictures, TakingTwelveOffFortySevenAndFiftyNineRedrawsBothPans)
{
    // The loads become 35 and 47 kg and are split afresh. Pieces are not lifted off one by one: 59
    // was 50, 5 and four 1s, and no piece or pair of pieces there makes 12.
    Open(3, 1, 47, 2, 59);
    screen->RemoveWeights(12);
    EXPECT_EQ(Denominations(screen->WeightPieces[1]), (std::vector<int>{10, 10, 10, 5}));
    EXPECT_EQ(Denominations(screen->WeightPieces[2]), (std::vector<int>{10, 10, 10, 10, 5, 1, 1}));
    int weights = 0;
    for (const PlacedPicture& p : screen->Pictures) {
        // Relies on the weight kinds coming first in the enum, with Weight500 the last of them.
        weights += p.picture <= Kind::Weight500 ? 1 : 0;
    }
    EXPECT_EQ(weights, 11);
    const auto fives = PicturesOf(Kind::Weight5);
    ASSERT_EQ(fives.size(), 2u);
    // The numbers are given out again after the change: the left 5 is fourth of four pieces, and
    // the right one is fifth after those four, so 9.
    EXPECT_EQ(fives[0].element, 4);
    EXPECT_EQ(fives[1].element, 9);
    EXPECT_TRUE(screen->Button(PuzzleAction::TakeOffWeights).enabled);
}

TEST_F(BalancePictures, EmptyPanHasNoPiecesAndTakeOffWeightsIsDisabled)
{
    // Weights come off both pans at once, so the 12 kg on the right can't be taken while the left
    // has none.
    Open(2, 3, 0, 1, 12);
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeOffWeights).enabled);
    EXPECT_TRUE(screen->Button(PuzzleAction::TakeOffBarrels).enabled);
    for (const PlacedPicture& p : screen->Pictures) {
        if (p.picture <= Kind::Weight500) {
            EXPECT_GE(p.rect.left, 6120);
        }
    }
}

TEST_F(BalancePictures, BarrelsPlacedLastComeOffFirst)
{
    Open(4, 4, 3, 3, 7);
    // Unlike weight pieces, the barrels that stay keep their numbers. The right pan's first barrel
    // is still 5 although only two are left before it.
    screen->RemoveBarrels(2);
    std::vector<int> left;
    for (const PlacedPicture& p : PicturesOf(Kind::BigBarrel)) {
        left.push_back(p.element);
    }
    // Pan 1 keeps 1 and 2 of 1..4; pan 2 keeps 5 of 5..7.
    EXPECT_EQ(left, (std::vector<int>{1, 2, 5}));
    // Leaves 0 and 1 barrels: the button goes dead while one barrel is still in the picture.
    screen->RemoveBarrels(1);
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeOffBarrels).enabled);
    EXPECT_EQ(PicturesOf(Kind::BigBarrel).size(), 1u);
}

TEST_F(BalancePictures, SingleWeightAtLevelsSevenAndEight)
{
    // At these levels each pan shows one weight with its load written on it. Both 15 and 140 would
    // have a 10 among their pieces, so finding none shows that no pieces were placed.
    Open(7, 3, 15, 1, 140);
    EXPECT_TRUE(PicturesOf(Kind::Weight10).empty());
    EXPECT_TRUE(screen->WeightPicVisible[1]);
    EXPECT_EQ(screen->WeightLabel[1].text, "15 kg");
    EXPECT_EQ(screen->WeightLabel[2].text, "140 kg");
    EXPECT_EQ(screen->WeightLabel[1].left, WeightLabelLeft(1, ApproximateTextWidth("15 kg", false)));
    screen->RemoveWeights(15);
    // An emptied pan loses both the weight and its label, while the other pan's label is
    // rewritten: 140 - 15 = 125.
    EXPECT_FALSE(screen->WeightPicVisible[1]);
    EXPECT_FALSE(screen->WeightLabel[1].visible);
    EXPECT_EQ(screen->WeightLabel[2].text, "125 kg");
    EXPECT_TRUE(screen->WeightLabel[2].visible);
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeOffWeights).enabled);
}

TEST_F(BalancePictures, OpeningSetsCaptionTimeAndButtonsByLevel)
{
    struct Case {
        int level;
        bool takeOff;
        bool takeAway;
    };
    // The levels are picked at the borders: 1 offers no way to take anything off, 2 and 7 are the
    // ends of the range with two buttons, and 8 has only "-".
    for (const Case c : {Case{1, false, false}, Case{2, true, false}, Case{7, true, false},
                         Case{8, false, true}}) {
        Open(c.level, 2, 4, 1, 8);
        EXPECT_EQ(screen->Caption,
                  QStringLiteral("Level %1 - Find the weight of a barrel").arg(c.level));
        EXPECT_EQ(screen->Button(PuzzleAction::TakeOffWeights).visible, c.takeOff) << c.level;
        EXPECT_EQ(screen->Button(PuzzleAction::TakeOffBarrels).visible, c.takeOff) << c.level;
        EXPECT_EQ(screen->Button(PuzzleAction::TakeAway).visible, c.takeAway) << c.level;
        EXPECT_TRUE(screen->Button(PuzzleAction::Guess).visible);
        EXPECT_TRUE(screen->Button(PuzzleAction::GiveUp).visible);
        EXPECT_FALSE(screen->Button(PuzzleAction::Continue).visible);
        EXPECT_FALSE(screen->Entry.Visible);
        // Every opening must put the new screen in the session, in place of the one from the
        // previous round.
        EXPECT_EQ(session.CurrentPuzzleScreen(), screen.get());
        EXPECT_FALSE(session.PuzzleSolved);
        // The clock is a fake, so the start time can be compared exactly.
        EXPECT_EQ(session.PuzzleStartTime, clock.Now());
    }
    // Looks at the last screen opened, level 8, with its 2 + 1 barrels.
    EXPECT_EQ(PicturesOf(Kind::BigBBarrel).size(), 3u);
    // Level 8 with nothing that can come off: "-" disabled at once.
    Open(8, 3, 0, 0, 12);
    EXPECT_FALSE(screen->Button(PuzzleAction::TakeAway).enabled);
    EXPECT_EQ(screen->Focus, FocusTarget::Guess);
}

}  // namespace

TEST(PansDescription, CountsBarrelsAndKilogramsOfEachPan)
{
    // The full name is needed: with the using directive above, a bare "testing" could mean
    // GoogleTest's namespace or the program's own.
    const tarvelon::testing::EnglishForms english;
    // Index 0 is unused, as pans are numbered from 1. A kind that is absent is left out of the
    // sentence, a pan with neither is called empty, one barrel takes the singular, and 12.5 keeps
    // its fraction here though the pieces would be rounded.
    const struct {
        std::array<float, 3> barrels;
        std::array<float, 3> kilograms;
        const char* expected;
    } cases[] = {
        {{0, 3, 1}, {0, 7, 15}, "Left pan: 3 barrels and 7 kg. Right pan: 1 barrel and 15 kg."},
        {{0, 2, 0}, {0, 0, 12.5}, "Left pan: 2 barrels. Right pan: 12.5 kg."},
        {{0, 0, 0}, {0, 0, 384}, "Left pan: empty. Right pan: 384 kg."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PansDescription(c.barrels, c.kilograms), QString::fromUtf8(c.expected));
    }
}

// Heavy loads stay inside the picture, every piece showing part of itself under the rows in
// front of it.
TEST(PileHeight, HeavyLoadsStayInThePictureAndEveryPieceShows)
{
    // Piles of 11, 15 and 30 pictures. Thirty little barrels need six rows, and at the usual rise
    // of 340 the sixth would start at 1680 - 5 * 340 = -20, above the picture, so high piles have
    // to stand closer.
    const std::vector<std::vector<PlacedPicture>> piles = {
        PlaceWeightPieces(1, SplitWeights(384), 1),
        PlaceWeightPieces(2, SplitWeights(999), 1),
        PlaceBarrels(BarrelKind::Little, Kind::LittleBarrel, 1, 30, 1),
    };
    for (const std::vector<PlacedPicture>& pile : piles) {
        // Adds the pile's size to a failure message, which tells the three piles apart.
        SCOPED_TRACE(pile.size());
        for (std::size_t i = 0; i < pile.size(); ++i) {
            const TwipRect& r = pile[i].rect;
            EXPECT_GE(r.top, 0);
            // The rows above, drawn in front, leave at least a third of it in sight.
            const int bottom = r.top + r.height;
            // Starts at the piece's own top, meaning nothing is hidden yet, and moves down to the
            // lowest edge of whatever stands in front.
            int covered = r.top;
            for (std::size_t j = i + 1; j < pile.size(); ++j) {
                const TwipRect& f = pile[j].rect;
                const int frontBottom = f.top + f.height;
                // Later pictures are drawn in front. Only those that end higher and share some
                // width count, so neighbours in the same row, whose bottoms are level, are passed
                // over.
                if (frontBottom < bottom && f.left < r.left + r.width && r.left < f.left + f.width) {
                    covered = std::max(covered, frontBottom);
                }
            }
            // For a big barrel 1020 high under a row 800 higher, 800 stays in sight and the limit
            // is 1020 / 3 = 340.
            EXPECT_GE(bottom - covered, r.height / 3) << i;
        }
    }
    // 384 kg is three 100s, a 50, three 10s and four 1s. All 11 must be there, so the pile may not
    // be made to fit by dropping pieces.
    EXPECT_EQ(PlaceWeightPieces(1, SplitWeights(384), 1).size(), 11u);
}
