// The equation of the algebra picture: its two sides, their texts and layout, and the
// three arithmetic actions on it.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tarvelon {

// Coefficient of the unknown and constant of sides 1 and 2 as now shown (index 0 unused).
// The screen works on this copy, so the session keeps the puzzle as it was posed.
struct AlgebraEquation {
    std::array<float, 3> Coefficients{0, 0, 0};
    std::array<float, 3> Constants{0, 0, 0};
};

// What the labels of one side show: constant, sign, coefficient, letter.
struct SideTexts {
    QString NumberPic;
    QString MiddleSign;
    QString UnkNumPic;
    QString UnkPic;
};

// The texts of side s (1 or 2): 15 + 2b, 5 - 3b, -3b, 7, b.
SideTexts SideTextsOf(const AlgebraEquation& equation, int side, const QString& letter);

// The equation as one line, in the order it is shown: "7 + 2b = 15 + b", "-b = 4".
QString EquationText(const SideTexts& left, const SideTexts& right);

// The widths (twips) of the labels of both sides after they sized themselves to their text.
struct SideWidths {
    int NumberPic = 0;
    int MiddleSign = 0;
    int UnkNumPic = 0;
    int UnkPic = 0;
};

// The left edges (twips, inside the equation panel) of the labels of one side.
struct SideLefts {
    int NumberPic = 0;
    int MiddleSign = 0;
    int UnkNumPic = 0;
    int UnkPic = 0;
};

struct EquationLayout {
    SideLefts Left;
    SideLefts Right;
};

// Left edge of the equals sign, which stays in place while both sides are laid out from it.
constexpr int EqualsLeft = 3840;

// Lays the sides out from the equals sign: side 1 leftwards, side 2 rightwards, with the width
// of the equals sign as the unit of spacing.
EquationLayout LayoutLinearEq(const SideWidths& left, const SideWidths& right, int equalsWidth,
                              int equalsLeft = EqualsLeft);

// Subtract(0) is of no further use once the unknown stands alone on one side against a
// number on the other.
bool Subtract0Enabled(const AlgebraEquation& equation);

// A typed entry of "+" or "-" as the screen reads it.
struct AlgebraEntry {
    enum class Kind {
        Number,         // 5, 0.5, -2
        Letter,         // b (either case)
        MinusLetter,    // -b
        Multiple,       // 2b, 0.5b, -3b
        NotANumber,
    };
    Kind kind = Kind::NotANumber;
    float amount = 0;   // the number, or the multiple's amount
};

// A text that is a decimal number with optional sign, decimal point and exponent, blanks
// before or after allowed; nullopt otherwise, and for a number beyond single precision.
std::optional<float> ReadAsNumber(const QString& text);

// Also reads an entry divided by a whole number: 1/3 as a number, x/3 and 2x/7 as multiples.
AlgebraEntry ReadAlgebraEntry(const QString& text, const QString& letter);

// The outcome of an action: whether the equation changed, and the message for a refusal
// (empty when it changed); notANumber when the entry could not be read at all.
struct ActionOutcome {
    bool changed = false;
    QString message;
    bool notANumber = false;
};

// "-" of levels 9 to 11: only amounts that both sides can give, except for the steps that
// negative answers need.
ActionOutcome ApplySubtractLimited(AlgebraEquation& equation, const QString& text,
                                   const QString& letter, float puzzleAnswer);
// "-" of level 12 on: any amount.
ActionOutcome ApplySubtract(AlgebraEquation& equation, const QString& text, const QString& letter);
// "+" of level 12 on: any amount, without rounding.
ActionOutcome ApplyAdd(AlgebraEquation& equation, const QString& text, const QString& letter);

}  // namespace tarvelon
