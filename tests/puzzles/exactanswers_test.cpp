// Equations with quotients of whole numbers are read and solved exactly: the exact reading of
// a typed side, the answers of such equations, and a differential run against exact rational
// arithmetic in which every right answer a learner may type is accepted.
#include "platform/fraction.h"
#include "printers.h"
#include "puzzles/equationanalysis.h"
#include "puzzles/exactlinear.h"
#include "puzzles/numberreading.h"
#include "session/scoring.h"
#include "sessiontest.h"
#include "tunepause.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <random>

using namespace tarvelon;

TEST(ExactLinear, ReadsTypedSidesAsExactQuotients)
{
    // A side stands for coefficient times letter plus constant, in lowest terms: 0.5x+1.25 is 1/2
    // and 5/4. The letter is empty when the unknown cancels out, as in x-x+3, and not just when
    // none was typed.
    struct Row {
        const char* side;
        Fraction coefficient;
        Fraction constant;
        const char* letter;
    };
    // Precedence is pinned here: a power binds before the product written without a sign, so 2^3x
    // is 8x, and quotients go from left to right, so x/3/2 is x/6. A written sign matters too:
    // 1/3*x is a third of x, while 1/3x is among the refused sides below.
    const Row rows[] = {
        {"x/3", {1, 3}, {0, 1}, "x"},
        {"(x+1)/3", {1, 3}, {1, 3}, "x"},
        {"2x/7", {2, 7}, {0, 1}, "x"},
        {"1/3*x-2", {1, 3}, {-2, 1}, "x"},
        {"2(b+3)-b", {1, 1}, {6, 1}, "b"},
        {"-(x-1)/-4", {1, 4}, {-1, 4}, "x"},
        {"0.5x+1.25", {1, 2}, {5, 4}, "x"},
        {"2^3x+3^0", {8, 1}, {1, 1}, "x"},
        {"x-x+3", {0, 1}, {3, 1}, ""},
        {"x/3/2", {1, 6}, {0, 1}, "x"},
        {"7", {0, 1}, {7, 1}, ""},
    };
    for (const Row& r : rows) {
        const auto read = ReadExactLinear(QString::fromLatin1(r.side));
        ASSERT_TRUE(read) << r.side;
        EXPECT_EQ(read->Coefficient, r.coefficient) << r.side;
        EXPECT_EQ(read->Constant, r.constant) << r.side;
        EXPECT_EQ(read->Letter, QString::fromLatin1(r.letter)) << r.side;
    }
    // 1/3x is one over 3x, as the engine reads it; the rest are no linear side at all.
    for (const char* refused : {"1/3x", "x*x", "x^2", "x/0", "3/x", "x+y", "2x+", "(x+1", "x)",
                                "2#x", "", "x^y"}) {
        EXPECT_FALSE(ReadExactLinear(QString::fromLatin1(refused))) << refused;
    }
}

TEST(ExactAnswers, QuotientsOfTheUnknownAreSolvedExactly)
{
    struct Row {
        const char* equation;
        float answer;
        float leftBarrels;
        int level;
    };
    const Row rows[] = {
        {"x/3 = 5", 15, 1.0f / 3, 10},
        {"x/7 = 2", 14, 1.0f / 7, 10},
        {"(x+1)/3 = 4", 11, 1.0f / 3, 10},
        {"2x/3 = 4", 6, 2.0f / 3, 10},
        {"x/3 = 100", 300, 1.0f / 3, 10},
        {"b/3 + 2 = b/6 + 3", 6, 1.0f / 3, 10},
        {"0.3b = 0.1b + 1", 5, 0.3f, 10},
        {"b/3 = 1/6", 0.5f, 1.0f / 3, 10},
        {"3b = 12 - b", 3, 3, 12},   // whole equations as before
    };
    for (const Row& r : rows) {
        PuzzleShape shape;
        QString message;
        std::int16_t level = 0;
        float answer = 0;
        ASSERT_TRUE(AnalyseEquation(QString::fromUtf8(r.equation), message, shape, &level, &answer))
            << r.equation << ": " << message.toStdString();
        // Equality with no tolerance. In b/3 + 2 = b/6 + 3 the unknowns leave b/6 and the
        // constants 1, so the answer must be 6 and not a neighbouring single.
        EXPECT_EQ(answer, r.answer) << r.equation;
        EXPECT_EQ(shape.Barrels[1], r.leftBarrels) << r.equation;
        EXPECT_EQ(level, r.level) << r.equation;
    }
    // Thirds that cancel exactly make an identity or a contradiction, and a side the engine
    // refuses keeps its message.
    const std::pair<const char*, const char*> refused[] = {
        {"x/3 + x/6 = x/2", "This equation is an identity"},
        {"x/3 + x/6 = x/2 + 1", "This equation is a contradiction"},
        {"1/3x = 5", "Lefthand side is not linear"},
        {"x/3 = 5000x", "This program cannot handle such large numbers"},
    };
    // One third and one sixth make exactly one half, so in the first two rows the unknown drops
    // out and the constants decide: 0 = 0 is an identity, 0 = 1 a contradiction.
    for (const auto& [equation, expected] : refused) {
        PuzzleShape shape;
        QString message;
        EXPECT_FALSE(AnalyseEquation(QString::fromLatin1(equation), message, shape)) << equation;
        EXPECT_EQ(message, QString::fromLatin1(expected)) << equation;
    }
}

namespace {

// One random side in a form a teacher types, with its exact coefficient and constant.
struct RandomSide {
    QString text;
    Fraction coefficient;
    Fraction constant;
};

RandomSide DrawSide(std::mt19937& draw)
{
    // The standard fixes what mt19937 yields but not how the distribution maps it, so the same
    // seed may draw other equations with another standard library.
    const auto between = [&draw](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(draw);
    };
    const int n = between(1, 9);
    const int d = between(2, 12);
    const int m = between(0, 40);
    const int e = between(2, 9);
    const QString multiple = n == 1 ? QStringLiteral("x") : QStringLiteral("%1x").arg(n);
    switch (between(0, 5)) {
    case 0:
        return {QStringLiteral("%1/%2").arg(multiple).arg(d), *Fraction::Of(n, d), {}};
    case 1:
        return {QStringLiteral("(%1 + %2)/%3").arg(multiple).arg(m).arg(d), *Fraction::Of(n, d),
                *Fraction::Of(m, d)};
    case 2:
        return {QStringLiteral("%1/%2 + %3/%4").arg(multiple).arg(d).arg(m).arg(e),
                *Fraction::Of(n, d), *Fraction::Of(m, e)};
    // The one form with a negative coefficient: m = 5, n = 3 and d = 4 make 5 - 3x/4, that is -3/4
    // and 5.
    case 3:
        return {QStringLiteral("%1 - %2/%3").arg(m).arg(multiple).arg(d), *Fraction::Of(-n, d),
                *Fraction::Of(m, 1)};
    // No unknown at all, so the coefficient is left at the default fraction, meaning zero. Two
    // such sides give nothing to solve, and the test below skips them.
    case 4:
        return {QStringLiteral("%1").arg(m), {}, *Fraction::Of(m, 1)};
    default:
        return {QStringLiteral("%1 + %2").arg(multiple).arg(m), *Fraction::Of(n, 1),
                *Fraction::Of(m, 1)};
    }
}

// The exact answer as a learner writes it in decimals when five places hold it.
std::optional<QString> FiveDecimals(const Fraction& x)
{
    // Needs a fraction in lowest terms with a denominator other than zero. Its decimal ends only
    // if the denominator is made of twos and fives, and it then has as many places as the larger
    // count: 8 is three twos, so 7/8 takes three.
    std::int64_t rest = x.Denominator;
    int twos = 0;
    int fives = 0;
    for (; rest % 2 == 0; rest /= 2) {
        ++twos;
    }
    for (; rest % 5 == 0; rest /= 5) {
        ++fives;
    }
    if (rest != 1 || twos > 5 || fives > 5) {
        return std::nullopt;
    }
    // The denominator divides 100000, five twos times five fives, so nothing is lost here. For 7/8
    // this is 7 * 12500 = 87500, which splits into whole 0 and part 87500 and is written 0.87500.
    const std::int64_t scaled = x.Numerator * (100000 / x.Denominator);
    const std::int64_t whole = scaled / 100000;
    const std::int64_t part = std::abs(scaled % 100000);
    // For -3/4 the whole is 0, which prints no minus, so the sign is added by hand; -5/4 has the
    // whole -1 and brings its own.
    const QString sign = scaled < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole) + QLatin1Char('.') + QStringLiteral("%1").arg(part, 5, 10, QLatin1Char('0'));
}

}  // namespace

TEST(ExactAnswers, EveryRightAnswerToRandomFractionEquationsIsAccepted)
{
    tarvelon::testing::ScopedTunePause quickTunes{std::chrono::milliseconds(0)};
    std::mt19937 draw(20260105);
    int checked = 0;
    int fiveDecimalAnswers = 0;
    for (int i = 0; i < 3000; ++i) {
        const RandomSide left = DrawSide(draw);
        const RandomSide right = DrawSide(draw);
        // With the unknown moved to the left and the constants to the right, e times x equals d.
        // For x/3 + 4/5 = 2, e is 1/3 and d is 6/5, so x is 18/5.
        const auto e = Subtract(left.coefficient, right.coefficient);
        const auto d = Subtract(right.constant, left.constant);
        ASSERT_TRUE(e && d);
        // Equal coefficients leave an identity or a contradiction, and neither has an answer to
        // type. The skip also keeps the division below from a zero divisor.
        if (e->Numerator == 0) {
            continue;
        }
        const Fraction x = *Divide(*d, *e);
        const QString equation = left.text + QStringLiteral(" = ") + right.text;

        tarvelon::testing::SessionOnFakes fakes;
        Session& session = fakes.session;
        QString message;
        // The session itself takes the shape, level and answer, so that TryAnswer below judges the
        // equation just analysed.
        ASSERT_TRUE(AnalyseEquation(equation, message, session, &session.Level, &session.PuzzleAnswer))
            << equation.toStdString() << ": " << message.toStdString();
        EXPECT_EQ(session.PuzzleAnswer, x.ToSingle()) << equation.toStdString();
        EXPECT_EQ(session.Barrels[1], left.coefficient.ToSingle()) << equation.toStdString();
        EXPECT_EQ(session.Weights[2], right.constant.ToSingle()) << equation.toStdString();

        // The right answers: the quotient itself, its five-place rounding, and the exact
        // decimal where five places hold it.
        QStringList typed{FractionText(x), QString::number(x.ToDouble(), 'f', 5)};
        // 18/5 adds 3.60000, worked out in whole numbers. 18/7 adds nothing, and its decimal stays
        // the rounded 2.57143.
        if (const auto decimals = FiveDecimals(x)) {
            typed << *decimals;
            ++fiveDecimalAnswers;
        }
        for (QString answer : typed) {
            const auto value = ParseNumber(answer);
            ASSERT_TRUE(value) << answer.toStdString();
            session.PuzzleSolved = false;
            EXPECT_TRUE(TryAnswer(session, *value))
                << equation.toStdString() << " answered " << answer.toStdString();
        }
        // A wrong answer one hundredth off stays wrong.
        EXPECT_FALSE(TryAnswer(session, x.ToDouble() + 0.01)) << equation.toStdString();
        ++checked;
    }
    // Keeps the run from passing on too few equations: at most 499 of the 3000 may be skipped for
    // equal coefficients.
    EXPECT_GT(checked, 2500);
    EXPECT_GT(fiveDecimalAnswers, 500);
}

TEST(TypedEquations, AreReadAsTheChildMeantThem)
{
    struct Row {
        const char16_t* equation;
        float answer;
    };
    // Minus sign and en dash, full-width digits and signs, no-break spaces and tabs, times sign,
    // middle dot and division sign, and a line end after the equation: each must read like its
    // plain ASCII counterpart.
    const Row rows[] = {
        {u"2x \u2212 3 = 5", 4},
        {u"2x \u2013 3 = 5", 4},
        {u"\uFF12x\uFF0B\uFF11\uFF1D\uFF17", 3},
        {u"2x\u00A0+\u00A01\t=\t7", 3},
        {u"3\u00D7b = 12", 4},
        {u"3\u00B7b = 12", 4},
        {u"b \u00F7 3 = 5", 15},
        {u"2x + 1 = 7\r\n", 3},
    };
    for (const Row& r : rows) {
        PuzzleShape shape;
        QString message;
        float answer = 0;
        EXPECT_TRUE(AnalyseEquation(QString::fromUtf16(r.equation), message, shape, nullptr, &answer))
            << QString::fromUtf16(r.equation).toStdString() << ": " << message.toStdString();
        EXPECT_EQ(answer, r.answer) << QString::fromUtf16(r.equation).toStdString();
    }
}
