// The balance picture's placement rules in twips.
#include "screens/balancelayout.h"

#include "platform/numbers.h"

#include <QCoreApplication>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tarvelon {

namespace {

// A piece with a 947 step gets a row to itself at this width, while pieces with a 467 step go two
// to a row.
constexpr int WeightRowWidth = 1200;
// This is BarrelBaseline less WeightOverlap. A piece's top is the baseline minus its step, and the
// step already has the overlap taken off, so the lowest weights and the lowest barrels both fill
// cells that end at 2160.
constexpr int WeightBaseline = 2027;
constexpr int BarrelBaseline = 2160;
// The part of a weight template that overlaps its neighbours (the pieces' shadows).
constexpr int WeightOverlap = 133;

// The right pan is the left one moved by 5880 twips, the same distance that separates the barrel
// margins in PlaceBarrels.
int WeightMargin(int pan) { return pan == 1 ? 240 : 6120; }

// The cast alone would cut the fraction off, so the value is rounded first.
int Round(double twips) { return static_cast<int>(RoundHalfEven(twips)); }

// The highest a piece may reach: below it the picture shows every piece whole at the top.
constexpr int PileTop = 60;

// A pile that would rise above the picture is pressed down towards its baseline: every
// picture keeps its left edge and its order, and the rows come closer so that each piece
// still shows enough to be seen and counted.
void KeepInPicture(std::vector<PlacedPicture>& placed, int baseline)
{
    // A factor of 1 leaves the pile alone. The loop looks for the strongest pressing that any
    // piece needs, because a single factor for the whole pile keeps the rows evenly spaced and in
    // order.
    double factor = 1;
    for (const PlacedPicture& p : placed) {
        const int bottom = p.rect.top + p.rect.height;
        // Only pieces whose bottom lies above the baseline can be lowered by pressing, and the
        // test also keeps the divisor above zero. With 26 little barrels the sixth row has top -20
        // and bottom 430, so the factor is (2160 - 60 - 450) / (2160 - 430), about 0.954.
        if (p.rect.top < PileTop && bottom < baseline) {
            factor = std::min(factor, double(baseline - PileTop - p.rect.height) / (baseline - bottom));
        }
    }
    if (factor >= 1) {
        return;
    }
    for (PlacedPicture& p : placed) {
        const int bottom = p.rect.top + p.rect.height;
        // The distance from baseline to bottom is scaled, not the height, so pieces keep their
        // size and overlap more. The sixth row of little barrels above lands with its bottom at
        // 510 and its top at 60, exactly PileTop.
        p.rect.top = Round(baseline - (baseline - bottom) * factor) - p.rect.height;
    }
}

}  // namespace

// The placement functions derive their steps from these sizes, so changing one also changes how
// many pieces fit in a row. The barrels with the letter share the sizes of the plain ones, which
// makes the layout the same at every level.
TemplateSize TemplateSizeOf(BalancePictureKind kind)
{
    switch (kind) {
    case BalancePictureKind::Weight1: return {345, 345};
    case BalancePictureKind::Weight5: return {1020, 345};
    case BalancePictureKind::Weight10: return {570, 450};
    case BalancePictureKind::Weight50: return {1020, 450};
    case BalancePictureKind::Weight100: return {570, 570};
    case BalancePictureKind::Weight500: return {1020, 570};
    case BalancePictureKind::BigBarrel:
    case BalancePictureKind::BigBBarrel: return {450, 1020};
    case BalancePictureKind::LittleBarrel:
    case BalancePictureKind::LittleBBarrel: return {225, 450};
    }
    // Reached only by a value outside the enumeration, since every kind has its case.
    return {0, 0};
}

QString PictureArrayName(BalancePictureKind kind)
{
    switch (kind) {
    case BalancePictureKind::Weight1: return QStringLiteral("Weight1");
    case BalancePictureKind::Weight5: return QStringLiteral("Weight5");
    case BalancePictureKind::Weight10: return QStringLiteral("Weight10");
    case BalancePictureKind::Weight50: return QStringLiteral("Weight50");
    case BalancePictureKind::Weight100: return QStringLiteral("Weight100");
    case BalancePictureKind::Weight500: return QStringLiteral("Weight500");
    case BalancePictureKind::BigBarrel: return QStringLiteral("BigBarrel");
    case BalancePictureKind::LittleBarrel: return QStringLiteral("LittleBarrel");
    case BalancePictureKind::BigBBarrel: return QStringLiteral("BigBBarrel");
    case BalancePictureKind::LittleBBarrel: return QStringLiteral("LittleBBarrel");
    }
    return {};
}

int RoundUpTo120(int twips)
{
    // Adding 119 before the integer division carries any remainder to the next multiple: 345 gives
    // 464 / 120 = 3, so 360, while 480 gives 599 / 120 = 4 and stays 480.
    return (twips + 119) / 120 * 120;
}

std::vector<std::int16_t> SplitWeights(double kilograms)
{
    std::vector<std::int16_t> pieces;
    // The load is made whole first, so that the 1 kg step can bring the remainder to exactly zero
    // and the comparison with 0 below is reliable.
    double k = RoundHalfEven(kilograms);
    double d = 500;
    int c = 5;
    // The loop ends when nothing remains, when d falls below 1, or at the piece limit. At the
    // limit the rest of the load is simply not shown: 10500 kg would need 21 pieces of 500 and
    // gets 20. A zero or negative load yields no pieces.
    while (d >= 1 && static_cast<int>(pieces.size()) < MaxWeightPieces) {
        if (k / d >= 1) {
            pieces.push_back(static_cast<std::int16_t>(d));
            k -= d;
        } else if (k == 0) {
            break;
        } else {
            d /= c;
            // c alternates between 5 and 2, which walks d through 500, 100, 50, 10, 5 and 1.
            c = 7 - c;
        }
    }
    return pieces;
}

BalancePictureKind WeightPictureFor(int denomination)
{
    switch (denomination) {
    case 500: return BalancePictureKind::Weight500;
    case 100: return BalancePictureKind::Weight100;
    case 50: return BalancePictureKind::Weight50;
    case 10: return BalancePictureKind::Weight10;
    case 5: return BalancePictureKind::Weight5;
    // Takes 1 as well as any number that is not a denomination.
    default: return BalancePictureKind::Weight1;
    }
}

// x and y hold the left edge and the base of the current cell. Pieces must arrive grouped by
// denomination, as SplitWeights returns them, because a change of denomination is what ends a row
// and sets new steps.
std::vector<PlacedPicture> PlaceWeightPieces(int pan, const std::vector<std::int16_t>& pieces,
                                             int firstElement)
{
    std::vector<PlacedPicture> placed;
    int load = 0;
    for (const std::int16_t piece : pieces) {
        load += piece;
    }
    const int margin = WeightMargin(pan);
    int y = WeightBaseline;
    int x = margin;
    bool startsRow = true;
    int stepW = 0;
    int stepH = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const int denomination = pieces[i];
        const BalancePictureKind kind = WeightPictureFor(denomination);
        const TemplateSize size = TemplateSizeOf(kind);
        if (i == 0 || pieces[i - 1] != denomination) {
            // Steps are rounded up to the grid and then shortened by the shadow, so neighbours
            // overlap by it. A 10 kg piece, 570 wide, gives 600 - 133 = 467.
            stepW = RoundUpTo120(size.width) - WeightOverlap;
            stepH = RoundUpTo120(size.height) - WeightOverlap;
        }
        const bool lastOfDenomination = i + 1 == pieces.size() || pieces[i + 1] != denomination;
        if (startsRow) {
            if (denomination == 1) {
                // All larger denominations are multiples of 5, so the remainder of the load is the
                // number of 1 kg pieces. The 947 is the step of the widest piece (1080 - 133).
                // Three ones take 681, so on the left pan they start at 240 + 266 / 2 = 373; four
                // take 908 and stay at the margin.
                const int ones = load % 5;
                if (ones != 4) {
                    x = Round(margin + (947 - ones * stepW) / 2.0);
                }
            } else if (lastOfDenomination) {
                // A piece that both starts a row and is the last of its denomination stands alone,
                // so it is centred: a single 10 kg piece on the left pan goes to 240 + (947 - 467)
                // / 2 = 480.
                x = Round(margin + (947 - stepW) / 2.0);
            }
        }
        placed.push_back({kind, firstElement + static_cast<int>(i),
                          {x, y - stepH, size.width, size.height}});
        x += stepW;
        // The row ends with its denomination or when another piece of the same step would reach
        // the right edge. For 10 kg pieces on the left pan, x is 1174 after two, and 1174 + 467
        // passes 1440.
        startsRow = lastOfDenomination || x + stepW >= margin + WeightRowWidth;
        if (startsRow) {
            x = margin;
            y -= stepH;
        }
    }
    KeepInPicture(placed, WeightBaseline);
    return placed;
}

TwipRect SingleWeightRect(int pan)
{
    return {pan == 1 ? 240 : 6120, 1560, 1020, 570};
}

int WeightLabelLeft(int pan, int labelWidth)
{
    const TwipRect weight = SingleWeightRect(pan);
    // The shadow is left out of the width, so the label is centred on the visible face. A label
    // 387 wide on the left pan starts at 240 + (1020 - 133 - 387) / 2 = 490.
    return Round(weight.left + (weight.width - WeightOverlap - labelWidth) / 2.0);
}

QString WeightLabelText(double kilograms)
{
    return SingleText(static_cast<float>(kilograms)) + QStringLiteral(" kg");
}

// A barrel count or weight that is not above zero is left out of its pan's sentence, and a pan
// with neither is called empty. The wording goes through the translator, with the count passed as
// a number so that the plural form can follow it.
QString PansDescription(const std::array<float, 3>& barrels, const std::array<float, 3>& kilograms)
{
    QStringList pans;
    for (int pan = 1; pan <= 2; ++pan) {
        QStringList loads;
        if (barrels[pan] > 0) {
            // The pans hold whole barrels only.
            const int count = static_cast<int>(barrels[pan]);
            loads << QCoreApplication::translate("BalancePicture", "%n barrels", nullptr, count);
        }
        if (kilograms[pan] > 0) {
            loads << WeightLabelText(kilograms[pan]);
        }
        //: What a screen reader says of a pan that holds nothing.
        const QString load = loads.isEmpty() ? QCoreApplication::translate("BalancePicture", "empty")
                                             : loads.join(QCoreApplication::translate("BalancePicture", " and "));
        pans << (pan == 1 ? QCoreApplication::translate("BalancePicture", "Left pan: %1.")
                          : QCoreApplication::translate("BalancePicture", "Right pan: %1."))
                    .arg(load);
    }
    return pans.join(QLatin1Char(' '));
}

BarrelKind ChooseBarrelKind(double leftBarrels, double rightBarrels)
{
    // One pan with 5 is enough to make the barrels little on both, so 4 and 5 give little ones and
    // the pans stay comparable.
    return leftBarrels < 5 && rightBarrels < 5 ? BarrelKind::Big : BarrelKind::Little;
}

QString BarrelKindText(BarrelKind kind)
{
    return kind == BarrelKind::Big ? QStringLiteral("Big Barrel") : QStringLiteral("Little Barrel");
}

BalancePictureKind BarrelPictureFor(BarrelKind kind, int level)
{
    if (level == 8) {
        return kind == BarrelKind::Big ? BalancePictureKind::BigBBarrel
                                       : BalancePictureKind::LittleBBarrel;
    }
    return kind == BarrelKind::Big ? BalancePictureKind::BigBarrel : BalancePictureKind::LittleBarrel;
}

// Barrels are placed from the bottom row up, left to right, so the highest element numbers are on
// top. The model relies on this when it removes barrels from the end of the numbering.
std::vector<PlacedPicture> PlaceBarrels(BarrelKind kind, BalancePictureKind picture, int pan,
                                        int count, int firstElement)
{
    const bool big = kind == BarrelKind::Big;
    const int margin = big ? (pan == 1 ? 1400 : 7280) : (pan == 1 ? 1260 : 7140);
    const int rowWidth = big ? 1080 : 1200;
    const TemplateSize size = TemplateSizeOf(picture);
    const int stepW = RoundUpTo120(size.width);
    const int stepH = RoundUpTo120(size.height);
    const int overlap = stepH <= 480 ? 140 : 280;
    // Big barrels step by 480, giving 1080 / 480 = 2 to a row; little ones step by 240, giving
    // 1200 / 240 = 5.
    const int fullRow = rowWidth / stepW;

    std::vector<PlacedPicture> placed;
    int x = margin;
    int y = BarrelBaseline;
    bool startsRow = true;
    for (int j = 1; j <= count; ++j) {
        const int remaining = count - j + 1;
        if (startsRow && remaining < fullRow) {
            // Only a row that cannot be filled is centred. Three little barrels on the left pan
            // start at (2520 + 1200 - 720) / 2 = 1500.
            x = Round((2.0 * margin + rowWidth - remaining * stepW) / 2.0);
        }
        placed.push_back({picture, firstElement + j - 1, {x, y - stepH, size.width, size.height}});
        // x is still the left of the barrel just placed, so x + 2 * stepW is the right edge the
        // next one would have. The comparison is strict: a little barrel that ends exactly at the
        // row's edge still fits.
        startsRow = margin + rowWidth < x + 2 * stepW;
        if (startsRow) {
            x = margin;
            // Each row rises by its step less the overlap: 800 twips for big barrels, 340 for
            // little ones.
            y = y - stepH + overlap;
        } else {
            x += stepW;
        }
    }
    KeepInPicture(placed, BarrelBaseline);
    return placed;
}

}  // namespace tarvelon
