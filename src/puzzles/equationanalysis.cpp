// Equation analysis and classification.
#include "puzzles/equationanalysis.h"

#include "algebra/equation.h"
#include "algebra/normalise.h"
#include "algebra/syntax.h"
#include "platform/numbers.h"
#include "platform/typedtext.h"
#include "puzzles/exactlinear.h"
#include "puzzles/numberreading.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvelon {

namespace {

// Turns a typed equation into a coefficient and a constant for each side, solves it and grades it.
// AnalyseEquation splits the text at the equals sign, lets the algebra engine simplify both sides
// and stores the left side at index 1 and the right side at index 2 of Barrels and Weights. Where
// the exact reader agrees with the engine on both sides, its values then replace the engine's.
// ClassifyEquation comes last because it needs the finished shape and the answer. The checks run
// in a fixed order, since later ones rest on what earlier ones have ruled out.
bool IsWhole(float value) { return IsWholeNumber(SingleText(value)); }

// The value of a coefficient or constant of a simplified side. A constant may stand as a
// quotient of two numbers (3/4); it counts as that quotient, not as its numerator.
float SideValue(const QString& text)
{
    // Text such as "3/4" gives 0.75. A slash at the very start, a part that is not a decimal or a
    // zero denominator falls through to the plain reading below.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash > 0 && IsDecimal(text.left(slash)) && IsDecimal(text.mid(slash + 1))) {
        const double denominator = TextValue(text.mid(slash + 1));
        if (denominator != 0) {
            return static_cast<float>(TextValue(text.left(slash)) / denominator);
        }
    }
    return static_cast<float>(TextValue(text));
}

// The exact reading of a typed side, when it says what the engine's reading says: the same
// letter and, within the engine's rounding to five decimals, the same numbers.
std::optional<ExactLinear> ExactSide(const QString& typed, float coefficient, float constant,
                                     const QString& letter)
{
    auto exact = ReadExactLinear(typed);
    if (!exact) {
        return std::nullopt;
    }
    // The allowed gap is 0.001 for engine values up to 1 in size and a thousandth of the value
    // above that. An exact 1/3 thus matches the engine's 0.33333.
    const auto near = [](float exactValue, float engineValue) {
        return std::fabs(double(exactValue) - double(engineValue))
               <= 1e-3 * std::max(1.0, std::fabs(double(engineValue)));
    };
    // A side whose exact coefficient is 0 has no letter to compare, so it is enough that the
    // engine found no coefficient or no letter either.
    const bool sameLetter = exact->Coefficient.Numerator == 0 ? coefficient == 0 || letter.isEmpty()
                                                              : exact->Letter == letter;
    if (!sameLetter || !near(exact->Coefficient.ToSingle(), coefficient)
        || !near(exact->Constant.ToSingle(), constant)) {
        return std::nullopt;
    }
    return exact;
}

}  // namespace

bool AnalyseEquation(const QString& text, QString& message, PuzzleShape& shape, std::int16_t* level,
                     float* answer)
{
    // Typographic and full-width characters are read as their plain forms before any check.
    const QString equation = RemoveSpaces(AsPlainTyped(text));
    if (equation.isEmpty()) {
        return false;
    }
    QString left;
    QString right;
    if (!SplitEquation(equation, message, left, right)) {
        return false;
    }
    // The engine may leave a message behind even when it succeeds; the caller's message
    // changes only when a side is rejected.
    QString engineMessage = message;
    const EngineResult leftResult = SimplifyExpression(left, engineMessage);
    if (leftResult.IsFailure()) {
        message = engineMessage;
        return false;
    }
    const EngineResult rightResult = SimplifyExpression(right, engineMessage);
    if (rightResult.IsFailure()) {
        message = engineMessage;
        return false;
    }
    const QString leftSide = leftResult.ToText();
    const QString rightSide = rightResult.ToText();

    UnknownList leftLetters;
    UnknownList rightLetters;
    // Letters are sought in the simplified sides, so one that the engine has cancelled away no
    // longer counts.
    const bool leftHasLetter = FindUnknowns(leftSide, leftLetters);
    const bool rightHasLetter = FindUnknowns(rightSide, rightLetters);
    if (!leftHasLetter && !rightHasLetter) {
        message = QStringLiteral("Equation should contain a letter");
        return false;
    }
    if (leftLetters.Count > 1 || rightLetters.Count > 1
        || (leftLetters.Count == 1 && rightLetters.Count == 1 && leftLetters.Slots[1] != rightLetters.Slots[1])) {
        message = QStringLiteral("This program cannot handle more than one letter");
        return false;
    }

    QString coefficient;
    QString leftLetter;
    QString constant;
    if (!SplitLinear(leftSide, coefficient, leftLetter, constant)) {
        message = QStringLiteral("Lefthand side is not linear");
        return false;
    }
    shape.Barrels[1] = SideValue(coefficient);
    shape.Weights[1] = SideValue(constant);

    // The two strings are used again for the right side, so they are emptied to start as they did
    // for the left.
    coefficient.clear();
    constant.clear();
    QString rightLetter;
    if (!SplitLinear(rightSide, coefficient, rightLetter, constant)) {
        message = QStringLiteral("Righthand side is not linear");
        return false;
    }
    shape.Barrels[2] = SideValue(coefficient);
    shape.Weights[2] = SideValue(constant);

    if (!leftLetter.isEmpty() && !rightLetter.isEmpty() && leftLetter != rightLetter) {
        message = QStringLiteral("Equation should contain only 1 letter");
        return false;
    }
    shape.UnknownLetter = leftLetter.isEmpty() ? rightLetter : leftLetter;
    if (shape.UnknownLetter.isEmpty()) {
        message = QStringLiteral("Equation should contain a letter");
        return false;
    }

    // Where both typed sides read exactly, their numbers replace the engine's five-decimal ones
    // and the equation is solved exactly, so that x/3 = 5 has the answer 15.
    const auto exactLeft = ExactSide(left, shape.Barrels[1], shape.Weights[1], leftLetter);
    const auto exactRight = ExactSide(right, shape.Barrels[2], shape.Weights[2], rightLetter);
    std::optional<Fraction> exactE;
    std::optional<Fraction> exactD;
    // The exact values are taken for both sides or for neither, so that e and d never mix exact
    // and rounded numbers.
    if (exactLeft && exactRight) {
        // From b1x + w1 = b2x + w2 follows ex = d with e = b1 - b2 and d = w2 - w1. For 5x + 2 =
        // 3x + 10 that is 2x = 8.
        exactE = Subtract(exactLeft->Coefficient, exactRight->Coefficient);
        exactD = Subtract(exactRight->Constant, exactLeft->Constant);
    }
    const bool exact = exactE && exactD;
    if (exact) {
        shape.Barrels[1] = exactLeft->Coefficient.ToSingle();
        shape.Weights[1] = exactLeft->Constant.ToSingle();
        shape.Barrels[2] = exactRight->Coefficient.ToSingle();
        shape.Weights[2] = exactRight->Constant.ToSingle();
    }
    const float e = exact ? exactE->ToSingle() : shape.Barrels[1] - shape.Barrels[2];
    const float d = exact ? exactD->ToSingle() : shape.Weights[2] - shape.Weights[1];
    // This must come before the test of e alone: 2x + 1 = 2x + 1 has d = 0, while 2x + 1 = 2x + 3
    // has d = 2 and is a contradiction. Past both tests e is not 0, which the division below
    // relies on.
    if (e == 0 && d == 0) {
        message = QStringLiteral("This equation is an identity");
        return false;
    }
    if (e == 0) {
        message = QStringLiteral("This equation is a contradiction");
        return false;
    }
    // Numbers beyond single precision (1E+40b = 5) are too large as well, whatever their sign.
    const bool finite = std::isfinite(e) && std::isfinite(d);
    // The limits themselves are accepted: 999 passes and 1000 does not. Being tested after the
    // identity, 1000x = 1000x is reported as an identity and not as too large.
    if (!finite || shape.Barrels[1] > 999 || shape.Barrels[2] > 999 || shape.Weights[1] > 9999
        || shape.Weights[2] > 9999) {
        message = QStringLiteral("This program cannot handle such large numbers");
        return false;
    }

    // The sign of e moves to the numerator: e = -2 and d = 8 give -8 / 2 = -4. Adding 0.0f turns a
    // negative zero, as from e = -2 and d = 0, into plain 0.
    const float sign = e > 0 ? 1.0f : -1.0f;
    float x = d * sign / std::fabs(e) + 0.0f;
    if (exact) {
        if (const auto solution = Divide(*exactD, *exactE)) {
            x = solution->ToSingle() + 0.0f;
        }
    }
    if (answer != nullptr) {
        *answer = x;
    }
    if (level != nullptr) {
        *level = ClassifyEquation(shape, x);
    }
    return true;
}

// The first rule that fits decides, so each rule may assume that the ones above it failed. Moving
// one changes the levels of equations that fit several.
std::int16_t ClassifyEquation(const PuzzleShape& shape, float answer)
{
    const float b1 = shape.Barrels[1];
    const float b2 = shape.Barrels[2];
    const float w1 = shape.Weights[1];
    const float w2 = shape.Weights[2];
    const float e = std::fabs(b1 - b2);
    const bool wholeAnswer = IsWhole(answer);

    if (b1 < 0 || b2 < 0 || w1 < 0 || w2 < 0) {
        return 12;
    }
    if (answer < 0) {
        return 11;
    }
    if (!IsWhole(b1) || !IsWhole(b2) || !IsWhole(w1) || !IsWhole(w2)) {
        return 10;
    }
    // The comparison is exact, so a capital B counts as another letter.
    if (shape.UnknownLetter != QLatin1String("b") || b1 > 30 || b2 > 30) {
        return wholeAnswer ? 9 : 10;
    }
    if (e > 12) {
        return 8;
    }
    if (w1 > 385 || w2 > 385) {
        return 7;
    }
    if (wholeAnswer) {
        // With all four numbers present the difference of the coefficients decides: 5b + 2 = 3b +
        // 8 has e = 2 and gets level 4.
        if (b1 != 0 && b2 != 0 && w1 != 0 && w2 != 0) {
            return e == 1 ? 3 : e == 2 ? 4 : 5;
        }
        // At least one of the four numbers is 0 from here on. 3b = 12 has no left constant and
        // gets 1, while 3b + 2 = 14 has both constants and gets 2.
        if (e != 1) {
            return (w1 == 0 || w2 == 0) ? 1 : 2;
        }
        // With e = 1 the coefficients decide instead: b + 3 = 8 gets 1, and 4b = 3b + 5 gets 2.
        return (b1 == 0 || b2 == 0) ? 1 : 2;
    }
    // Dividing a whole number by 2, 4, 5 or 10 leaves at most two decimals. 4b = 10 gives 2.5 and
    // level 6, while 3b = 10 does not end and gets 7.
    return (e == 2 || e == 4 || e == 5 || e == 10) ? 6 : 7;
}

}  // namespace tarvelon
