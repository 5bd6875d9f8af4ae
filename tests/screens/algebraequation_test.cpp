// The algebra picture's equation: side texts, layout, Subtract(0) enabling and the actions.
#include "screens/algebraequation.h"

#include "printers.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// Equation a1 x + c1 = a2 x + c2.
AlgebraEquation Eq(float a1, float c1, float a2, float c2)
{
    // The arguments come side by side, but the equation stores them by kind, with the side number
    // 1 or 2 as index and a zero at index 0. Eq(2, 15, 3, 7) gives coefficients {0, 2, 3} and
    // constants {0, 15, 7}.
    AlgebraEquation e;
    e.Coefficients = {0, a1, a2};
    e.Constants = {0, c1, c2};
    return e;
}

// The side as the four labels read it, joined with blanks between non-empty parts.
QString Drawn(const AlgebraEquation& e, int side, const QString& letter = QStringLiteral("b"))
{
    // Works on the label texts, not on the numbers, so the expected strings in this file test what
    // is displayed, including its rounding.
    const SideTexts t = SideTextsOf(e, side, letter);
    QStringList parts;
    // Coefficient and letter are glued together before joining, which gives "15 + 2b" and not "15
    // + 2 b". A minus held by the sign label stays apart, so a lone negative letter reads "- b"
    // here.
    for (const QString& p : {t.NumberPic, t.MiddleSign, t.UnkNumPic + t.UnkPic}) {
        // Leaving out empty labels keeps stray blanks away: a side of 3b alone has only its last
        // part and reads "3b".
        if (!p.isEmpty()) {
            parts << p;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// Uses the default letter b for both sides, so tables that compare whole equations have to be
// written with b.
QString Drawn(const AlgebraEquation& e) { return Drawn(e, 1) + " = " + Drawn(e, 2); }

}  // namespace

// Fixes how a side is divided among its labels, which the joined text alone would not reveal: the
// minus can sit in the sign label or in the coefficient.
TEST(AlgebraEquationTexts, SignAndLetterTable)
{
    struct Case { float a, c; const char* drawn; const char* sign; const char* coefficient; };
    // A coefficient of 1 or -1 shows no digit, and a zero constant is dropped beside a letter but
    // shown as "0" when the side is otherwise empty. With no constant, -3 moves its minus into the
    // coefficient, while -1 has no digit to carry it and keeps it as the sign.
    const Case cases[] = {
        {2, 15, "15 + 2b", "+", "2"},  {1, 4, "4 + b", "+", ""},     {1, 0, "b", "", ""},
        {-1, 5, "5 - b", "-", ""},     {-1, 0, "- b", "-", ""},      {0, 7, "7", "", ""},
        {0, 0, "0", "", ""},           {3, 0, "3b", "", "3"},        {-3, 5, "5 - 3b", "-", "3"},
        {-3, 0, "-3b", "", "-3"},      {0.5f, -2, "-2 + 0.5b", "+", "0.5"},
        {-2.5f, -1, "-1 - 2.5b", "-", "2.5"},
    };
    for (const Case& c : cases) {
        // Only side 1 is read, so the zeros of side 2 must have no effect.
        const AlgebraEquation e = Eq(c.a, c.c, 0, 0);
        const SideTexts t = SideTextsOf(e, 1, QStringLiteral("b"));
        EXPECT_EQ(Drawn(e, 1), QString::fromUtf8(c.drawn)) << c.a << "b + " << c.c;
        EXPECT_EQ(t.MiddleSign, QString::fromUtf8(c.sign)) << c.a << "b + " << c.c;
        EXPECT_EQ(t.UnkNumPic, QString::fromUtf8(c.coefficient)) << c.a << "b + " << c.c;
        // The letter disappears only with a zero coefficient. The null string used here compares
        // equal to an empty one.
        EXPECT_EQ(t.UnkPic, c.a == 0 ? QString() : QStringLiteral("b"));
    }
}

TEST(AlgebraEquationTexts, LoneMinusBeforeTheLetterHasNoCoefficientOrConstant)
{
    // Reads side 2 and uses another letter, so a mix-up of the sides or a fixed b would show: side
    // 1 would give 3 + x.
    const SideTexts t = SideTextsOf(Eq(1, 3, -1, 0), 2, QStringLiteral("x"));
    EXPECT_EQ(t.NumberPic, QString());
    EXPECT_EQ(t.MiddleSign, QStringLiteral("-"));
    EXPECT_EQ(t.UnkNumPic, QString());
    EXPECT_EQ(t.UnkPic, QStringLiteral("x"));
}

// The left side is placed from its letter outwards to its constant and the right side from its
// constant outwards to its letter, so a wider label pushes the labels beyond it away from the
// middle.
TEST(AlgebraEquationLayout, SidesAreLaidOutFromTheEqualsSign)
{
    // 15 + 2b = 7 + 3b with made-up widths; E (the width of "=") is 200.
    const SideWidths left{300, 150, 160, 170};
    // Differs from the left side only in the width of the constant, 140 against 300, so using the
    // wrong side's constant moves the labels.
    const SideWidths right{140, 150, 160, 170};
    const EquationLayout l = LayoutLinearEq(left, right, 200);
    // With these widths the left side falls at 3470 for the letter, 3310 for the coefficient, 2910
    // for the sign and 2410 for the constant. The 400 before the coefficient does not include the
    // sign's own width of 150.
    EXPECT_EQ(l.Left.UnkPic, 3840 - 170 - 200);
    EXPECT_EQ(l.Left.UnkNumPic, l.Left.UnkPic - 160);
    EXPECT_EQ(l.Left.MiddleSign, l.Left.UnkNumPic - 400);
    EXPECT_EQ(l.Left.NumberPic, l.Left.MiddleSign - 300 - 200);
    // The right side runs 4240, 4580, 4930 and 5090. Here the sign's width does count: 4580 + 150
    // + 200 = 4930.
    EXPECT_EQ(l.Right.NumberPic, 3840 + 400);
    EXPECT_EQ(l.Right.MiddleSign, l.Right.NumberPic + 140 + 200);
    EXPECT_EQ(l.Right.UnkNumPic, l.Right.MiddleSign + 150 + 200);
    EXPECT_EQ(l.Right.UnkPic, l.Right.UnkNumPic + 160);
}

// What counts is that one side holds only the unknown and the other only a number, whichever way
// round and whatever the sign of the number. In 8 + 2b = 3b a lone unknown is not enough, since
// the other side still has a letter.
TEST(Subtract0Enabling, DisabledOnceTheUnknownStandsAloneAgainstANumber)
{
    EXPECT_TRUE(Subtract0Enabled(Eq(3, 7, 0, 22)));    // 7 + 3b = 22
    EXPECT_FALSE(Subtract0Enabled(Eq(3, 0, 0, 15)));   // 3b = 15
    EXPECT_FALSE(Subtract0Enabled(Eq(0, 15, 3, 0)));   // 15 = 3b
    EXPECT_TRUE(Subtract0Enabled(Eq(2, 8, 3, 0)));     // 8 + 2b = 3b
    EXPECT_FALSE(Subtract0Enabled(Eq(3, 0, 0, -15)));  // 3b = -15
}

namespace {

// Limited refuses entries that a side cannot give up, while Subtract and Add let the constants and
// coefficients pass below zero.
enum class Action { Limited, Subtract, Add };

struct ActionCase {
    const char* name;
    Action action;
    AlgebraEquation before;
    const char* entry;
    float answer;         // PuzzleAnswer, for the limited subtraction
    const char* drawn;    // the equation afterwards (unchanged when refused)
    const char* message;  // empty when accepted
};

// Changes the equation in place and returns the outcome, so the caller passes a copy and can
// compare both.
ActionOutcome RunAction(const ActionCase& c, AlgebraEquation& e)
{
    const QString text = QString::fromUtf8(c.entry);
    const QString letter = QStringLiteral("b");
    switch (c.action) {
    case Action::Limited: return ApplySubtractLimited(e, text, letter, c.answer);
    case Action::Subtract: return ApplySubtract(e, text, letter);
    case Action::Add: return ApplyAdd(e, text, letter);
    }
    // Reached only with a value outside the three enumerators, since each of them returns from the
    // switch.
    return {};
}

}  // namespace

// Refusals come in two forms: an entry that can be read but is not allowed gets "You can't
// subtract", and one that cannot be read gets "is not a number". The entry is repeated as typed,
// so an empty one leaves a message that starts with a blank.
TEST(AlgebraActions, Table)
{
    const AlgebraEquation level9 = Eq(2, 15, 3, 7);      // 2b + 15 = 3b + 7, b = 8
    // The smaller holding sets the limit: 12 may be subtracted and leaves 5b = 8 + 3b, but 13 is
    // refused although the right side has 20. In the same way 3b is accepted and 4b is not.
    const AlgebraEquation fiveB = Eq(5, 12, 3, 20);      // 5b + 12 = 3b + 20, b = 4
    // With a negative answer the larger constant is the limit, or no step could remove the 20:
    // taking it away gives 3b = -15, while 21 is still refused.
    const AlgebraEquation negative = Eq(3, 20, 0, 5);    // 3b + 20 = 5, b = -5
    // Decimals that a float cannot hold exactly, so the expected texts also show that no stray
    // digits appear. Subtracting 5 gives 1.2 - 5 = -3.8 and 0.3 - 5 = -4.7.
    const AlgebraEquation level12 = Eq(2, 1.2f, 1, 0.3f);
    const ActionCase cases[] = {
        {"subtract 7 leaves the right constant empty", Action::Limited, level9, "7", 8,
         "8 + 2b = 3b", ""},
        {"more than a side holds", Action::Limited, fiveB, "13", 4, "12 + 5b = 20 + 3b",
         "You can't subtract 13"},
        {"more unknowns than a side holds", Action::Limited, fiveB, "4b", 4,
         "12 + 5b = 20 + 3b", "You can't subtract 4b"},
        {"3b", Action::Limited, fiveB, "3b", 4, "12 + 2b = 20", ""},
        {"12", Action::Limited, fiveB, "12", 4, "5b = 8 + 3b", ""},
        {"the letter alone", Action::Limited, fiveB, "b", 4, "12 + 4b = 20 + 2b", ""},
        {"capital letter is the letter", Action::Limited, fiveB, "B", 4, "12 + 4b = 20 + 2b", ""},
        {"blanks around a number", Action::Limited, fiveB, " 2 ", 4, "10 + 5b = 18 + 3b", ""},
        {"minus the letter is never allowed", Action::Limited, fiveB, "-b", 4,
         "12 + 5b = 20 + 3b", "You can't subtract -b"},
        {"zero", Action::Limited, fiveB, "0", 4, "12 + 5b = 20 + 3b", "You can't subtract 0"},
        {"negative", Action::Limited, fiveB, "-2", 4, "12 + 5b = 20 + 3b",
         "You can't subtract -2"},
        {"negative multiple", Action::Limited, fiveB, "-2b", 4, "12 + 5b = 20 + 3b",
         "You can't subtract -2b"},
        {"letter with no unknown on one side", Action::Limited, Eq(3, 0, 0, 4), "b", 1.5f,
         "3b = 4", "You can't subtract b"},
        {"special case: more than the smaller constant", Action::Limited, negative, "20", -5,
         "3b = -15", ""},
        {"special case: more than the larger constant", Action::Limited, negative, "21", -5,
         "20 + 3b = 5", "You can't subtract 21"},
        {"no special case for a positive answer", Action::Limited, Eq(3, 20, 0, 35), "25", 5,
         "20 + 3b = 35", "You can't subtract 25"},
        {"special case: multiple with a constant gone", Action::Limited, Eq(3, 0, 0, -15), "3b",
         -5, "0 = -15 - 3b", ""},
        {"special case: letter", Action::Limited, Eq(3, 0, 0, -15), "b", -5, "2b = -15 - b", ""},
        {"special case: multiple above the larger coefficient", Action::Limited,
         Eq(3, 0, 0, -15), "4b", -5, "3b = -15", "You can't subtract 4b"},
        {"bb", Action::Limited, fiveB, "bb", 4, "12 + 5b = 20 + 3b", "bb is not a number"},
        {"b2", Action::Limited, fiveB, "b2", 4, "12 + 5b = 20 + 3b", "b2 is not a number"},
        {"2 b b", Action::Limited, fiveB, "2 b b", 4, "12 + 5b = 20 + 3b",
         "2 b b is not a number"},
        {"another letter", Action::Limited, fiveB, "2x", 4, "12 + 5b = 20 + 3b",
         "2x is not a number"},
        {"empty", Action::Limited, fiveB, "", 4, "12 + 5b = 20 + 3b", " is not a number"},

        {"minus the letter adds one", Action::Subtract, level12, "-b", 0,
         "1.2 + 3b = 0.3 + 2b", ""},
        {"subtract rounds to five places", Action::Subtract, level12, "0.1", 0,
         "1.1 + 2b = 0.2 + b", ""},
        {"subtract more than a side", Action::Subtract, level12, "5", 0,
         "-3.8 + 2b = -4.7 + b", ""},
        {"subtract a negative multiple", Action::Subtract, level12, "-0.5B", 0,
         "1.2 + 2.5b = 0.3 + 1.5b", ""},
        {"subtract the letter", Action::Subtract, level12, "b", 0, "1.2 + b = 0.3", ""},
        {"subtract nonsense", Action::Subtract, level12, "b2", 0, "1.2 + 2b = 0.3 + b",
         "b2 is not a number"},
        {"add without rounding", Action::Add, level12, "2.5", 0, "3.7 + 2b = 2.8 + b", ""},
        {"add the letter", Action::Add, level12, "b", 0, "1.2 + 3b = 0.3 + 2b", ""},
        {"add minus the letter", Action::Add, level12, "-B", 0, "1.2 + b = 0.3", ""},
        {"add a multiple", Action::Add, level12, "-3b", 0, "1.2 - b = 0.3 - 2b", ""},
        {"add nonsense", Action::Add, level12, "2 b b", 0, "1.2 + 2b = 0.3 + b",
         "2 b b is not a number"},
        {"exponent", Action::Add, level12, "1e1", 0, "11.2 + 2b = 10.3 + b", ""},
        {"beyond single precision", Action::Add, level12, "1e39", 0, "1.2 + 2b = 0.3 + b",
         "1e39 is not a number"},
        {"multiple beyond single precision", Action::Subtract, level12, "-1e39b", 0,
         "1.2 + 2b = 0.3 + b", "-1e39b is not a number"},
    };
    for (const ActionCase& c : cases) {
        // A copy, because several rows share the same starting equation and must not see each
        // other's changes.
        AlgebraEquation e = c.before;
        const ActionOutcome outcome = RunAction(c, e);
        // For a refused entry this is the starting equation, which proves that nothing was changed
        // before the refusal.
        EXPECT_EQ(Drawn(e), QString::fromUtf8(c.drawn)) << c.name;
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message)) << c.name;
        // An empty message in the row stands for success, so the flag and the message have to
        // agree.
        EXPECT_EQ(outcome.changed, *c.message == '\0') << c.name;
    }
}

TEST(AlgebraActions, ThirdsAreShownAsTheLetterDividedAndStayExact)
{
    // The float is only close to a third, yet the label has to read b/3 and not a decimal.
    const float third = 1.0f / 3;
    const AlgebraEquation thirds = Eq(third, 2, 0, 7);           // b/3 + 2 = 7
    // Different denominators on the two sides: adding 2b/7 gives 4/7 on the left and 1/6 + 2/7 =
    // 7/42 + 12/42 = 19/42 on the right.
    const AlgebraEquation sevenths = Eq(2.0f / 7, 1.0f / 3, 1.0f / 6, 5);
    // Fractions have to survive the subtraction too: 1/3 - 0.5 is shown as -1/6 and not as
    // -0.16667, while 5 - 0.5 on the other side stays the decimal 4.5.
    const ActionCase cases[] = {
        {"subtract the constant", Action::Limited, thirds, "2", 15, "b/3 = 5", ""},
        {"subtract past zero", Action::Subtract, thirds, "3", 0, "-1 + b/3 = 4", ""},
        {"add the letter", Action::Add, thirds, "b", 0, "2 + 4b/3 = 7 + b", ""},
        {"subtract the letter", Action::Subtract, thirds, "b", 0, "2 - 2b/3 = 7 - b", ""},
        {"subtract a third of the letter", Action::Subtract, thirds, "b/3", 0, "2 = 7 - b/3", ""},
        {"add a typed quotient", Action::Add, thirds, "1/3", 0, "7/3 + b/3 = 22/3", ""},
        {"add a multiple over a number", Action::Add, sevenths, "2b/7", 0,
         "1/3 + 4b/7 = 5 + 19b/42", ""},
        {"subtract a decimal from a third", Action::Subtract, sevenths, "0.5", 0,
         "-1/6 + 2b/7 = 4.5 + b/6", ""},
        {"a quotient by a quotient is no entry", Action::Add, thirds, "b/1/3", 0,
         "2 + b/3 = 7", "b/1/3 is not a number"},
        {"nor one by a letter", Action::Add, thirds, "2/b", 0, "2 + b/3 = 7", "2/b is not a number"},
    };
    for (const ActionCase& c : cases) {
        AlgebraEquation e = c.before;
        const ActionOutcome outcome = RunAction(c, e);
        EXPECT_EQ(Drawn(e), QString::fromUtf8(c.drawn)) << c.name;
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message)) << c.name;
    }
    const QString b = QStringLiteral("b");
    // In the full equation text the minus touches the letter, unlike the blank that the joined
    // labels give.
    EXPECT_EQ(EquationText(SideTextsOf(Eq(-third, 0, 0, 5), 1, b), SideTextsOf(Eq(-third, 0, 0, 5), 2, b)),
              QStringLiteral("-b/3 = 5"));
    // The second equation has no coefficient on its left, which does not matter because only its
    // right side is read.
    EXPECT_EQ(EquationText(SideTextsOf(Eq(-2.0f / 3, 0, 0, 5), 1, b), SideTextsOf(Eq(0, 0, 0, 5), 2, b)),
              QStringLiteral("-2b/3 = 5"));
}

TEST(AlgebraActions, Level10SubtractionEndsWithSubtract0Disabled)
{
    AlgebraEquation e = Eq(3, 7, 0, 22);
    // Stops the test on a refusal, since the checks below only mean something after the step 22 -
    // 7 = 15.
    ASSERT_TRUE(ApplySubtractLimited(e, QStringLiteral("7"), QStringLiteral("b"), 5).changed);
    EXPECT_EQ(Drawn(e), QStringLiteral("3b = 15"));
    EXPECT_FALSE(Subtract0Enabled(e));
}

// Reads the stored constants rather than the labels, so rounding done only for display would not
// be enough.
TEST(AlgebraActions, SubtractionIsExactToFivePlaces)
{
    AlgebraEquation e = Eq(0, 0.3f, 1, 0.3f);
    ApplySubtract(e, QStringLiteral("0.1"), QStringLiteral("b"));
    EXPECT_FLOAT_EQ(e.Constants[1], 0.2f);
    // 1 - 0.333333 is 0.666667, which five places turn into 0.66667. The gap of about 0.000003 is
    // wider than the tolerance of the comparison, so a result left unrounded would fail.
    AlgebraEquation f = Eq(1, 1, 0, 1);
    ApplySubtract(f, QStringLiteral("0.333333"), QStringLiteral("b"));
    EXPECT_FLOAT_EQ(f.Constants[1], 0.66667f);
}

// Here the parts are joined by the code under test and not by the helper above, so the lone minus
// reads "-b" instead of "- b".
TEST(EquationText, ReadsBothSidesInTheOrderShown)
{
    const struct {
        AlgebraEquation equation;
        const char* expected;
    } cases[] = {
        {Eq(2, 15, 3, 7), "15 + 2b = 7 + 3b"},
        {Eq(-1, 0, 0, 4), "-b = 4"},
        {Eq(1, 5, -3, 2), "5 + b = 2 - 3b"},
        {Eq(-2, 0, 0, -6), "-2b = -6"},
    };
    for (const auto& c : cases) {
        const QString letter = QStringLiteral("b");
        EXPECT_EQ(EquationText(SideTextsOf(c.equation, 1, letter), SideTextsOf(c.equation, 2, letter)),
                  QString::fromUtf8(c.expected));
    }
}
