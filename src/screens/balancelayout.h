// Where the balance picture puts its pictures, in twips: the split of a load into weight
// pieces, the rows of pieces and barrels on each pan, the single weight of levels 7 and 8.
#pragma once

#include "platform/twips.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tarvelon {

// The picture arrays of the balance picture; each element is a copy of the array's template.
enum class BalancePictureKind {
    Weight1,
    Weight5,
    Weight10,
    Weight50,
    Weight100,
    Weight500,
    BigBarrel,
    LittleBarrel,
    BigBBarrel,     // the barrels of level 8, marked with the letter b
    LittleBBarrel,
};

// Width and height of a template picture.
struct TemplateSize {
    int width;
    int height;
};
TemplateSize TemplateSizeOf(BalancePictureKind kind);

// The name of an array ("Weight10", "BigBBarrel").
QString PictureArrayName(BalancePictureKind kind);

// The smallest multiple of 120 twips that is not below twips.
int RoundUpTo120(int twips);

// The weight pieces of a load, greedy from 500 kg down through 100, 50, 10, 5 and 1 kg,
// largest first (387 kg: 100 100 100 50 10 10 10 5 1 1). At most MaxWeightPieces pieces.
constexpr int MaxWeightPieces = 20;
std::vector<std::int16_t> SplitWeights(double kilograms);

BalancePictureKind WeightPictureFor(int denomination);

// One picture placed on the screen: its array, its element number, its rectangle.
struct PlacedPicture {
    BalancePictureKind picture;
    int element;
    TwipRect rect;
    friend bool operator==(const PlacedPicture&, const PlacedPicture&) = default;
};

// The pieces of one pan (1 left, 2 right) in rows growing upwards from the pan: every
// denomination starts a row of its own, a row is 1200 twips wide, and the last row of a
// denomination is centred. A pile that would rise out of the picture has its rows pressed
// closer. Elements are numbered from firstElement on, in piece order.
std::vector<PlacedPicture> PlaceWeightPieces(int pan, const std::vector<std::int16_t>& pieces,
                                             int firstElement);

// The single weight of levels 7 and 8 on a pan, and the left of its label (top 1800), centred
// over the weight's face for a label labelWidth twips wide.
TwipRect SingleWeightRect(int pan);
constexpr int WeightLabelTop = 1800;
int WeightLabelLeft(int pan, int labelWidth);
// "15 kg".
QString WeightLabelText(double kilograms);

// What a screen reader says about the scales: "Left pan: 3 barrels and 7 kg. Right pan:
// 1 barrel and 15 kg." (index 0 of both arrays unused; an empty pan reads "empty").
QString PansDescription(const std::array<float, 3>& barrels, const std::array<float, 3>& kilograms);

// Big barrels while both pans carry fewer than 5, else little ones on both pans.
enum class BarrelKind { Big, Little };
BarrelKind ChooseBarrelKind(double leftBarrels, double rightBarrels);
QString BarrelKindText(BarrelKind kind);   // "Big Barrel", "Little Barrel"
BalancePictureKind BarrelPictureFor(BarrelKind kind, int level);

// The barrels of one pan: rows of two big or five little barrels from the pan's margin, each
// row higher and in front of the one below, a short last row centred; rows that would rise out
// of the picture are pressed closer. Elements are numbered from firstElement on.
std::vector<PlacedPicture> PlaceBarrels(BarrelKind kind, BalancePictureKind picture, int pan,
                                        int count, int firstElement);

}  // namespace tarvelon
