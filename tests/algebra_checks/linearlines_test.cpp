// Random lines of linear terms with ninths, sevenths and thirds against exact fractions: the
// engine refuses none of them, and its coefficient and constant are the exact ones to 5 places.
#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "algebra/equation.h"
#include "algebra/normalise.h"

namespace tarvelon {
namespace {

// A fraction of two int64 numbers, always reduced, the denominator positive.
struct Fraction {
    std::int64_t top = 0;
    std::int64_t bottom = 1;

    Fraction() = default;
    Fraction(std::int64_t t, std::int64_t b)
    {
        const std::int64_t g = std::gcd(t, b);
        top = (b < 0 ? -t : t) / g;
        bottom = (b < 0 ? -b : b) / g;
    }
    Fraction operator+(const Fraction& o) const { return {top * o.bottom + o.top * bottom, bottom * o.bottom}; }
    Fraction operator*(std::int64_t k) const { return {top * k, bottom}; }
    double Value() const { return static_cast<double>(top) / static_cast<double>(bottom); }
};

// A line of ten terms and its exact coefficient of x and constant.
struct Line {
    std::string text;
    Fraction coefficient;
    Fraction constant;
};

class LineMaker {
public:
    explicit LineMaker(unsigned seed) : random_(seed) {}

    Line Next()
    {
        Line line;
        for (int i = 0; i < 10; ++i) {
            const bool minus = Pick(0, 1) == 1;
            if (i > 0 || minus) {
                line.text += minus ? "-" : "+";
            }
            const std::int64_t sign = minus ? -1 : 1;
            const std::int64_t k = Pick(2, 9);
            const std::int64_t c = Pick(1, 9);
            const std::int64_t d = Divisor();
            switch (Pick(0, 5)) {
            case 0:  // 7
                line.text += std::to_string(c);
                line.constant = line.constant + Fraction(sign * c, 1);
                break;
            case 1:  // 5x
                line.text += std::to_string(k) + "x";
                line.coefficient = line.coefficient + Fraction(sign * k, 1);
                break;
            case 2:  // x/9
                line.text += "x/" + std::to_string(d);
                line.coefficient = line.coefficient + Fraction(sign, d);
                break;
            case 3:  // 2x/7
                line.text += std::to_string(k) + "x/" + std::to_string(d);
                line.coefficient = line.coefficient + Fraction(sign * k, d);
                break;
            case 4:  // 4(x+3)
                line.text += std::to_string(k) + "(x+" + std::to_string(c) + ")";
                line.coefficient = line.coefficient + Fraction(sign * k, 1);
                line.constant = line.constant + Fraction(sign * k * c, 1);
                break;
            default:  // (x+5)/3
                line.text += "(x+" + std::to_string(c) + ")/" + std::to_string(d);
                line.coefficient = line.coefficient + Fraction(sign, d);
                line.constant = line.constant + Fraction(sign * c, d);
                break;
            }
        }
        return line;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::int64_t Divisor()
    {
        static const int divisors[] = {9, 7, 3};
        return divisors[Pick(0, 2)];
    }

    std::mt19937 random_;
};

double NumberOf(const QString& text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        return text.toDouble();
    }
    return text.left(slash).toDouble() / text.mid(slash + 1).toDouble();
}

// Each quotient the engine computes is rounded to 5 places, and a line holds at most ten
// of them on each side of the result, so the result may be off by ten half-units of the 5th
// place; any more is a wrong sum, not rounding.
constexpr double Tolerance = 10 * 0.5e-5 + 1e-9;

TEST(LinearLinesTest, NoLineIsRefusedAndEachAgreesWithExactFractions)
{
    LineMaker maker(20261215);
    for (int i = 0; i < 3000; ++i) {
        const Line line = maker.Next();
        const QString text = QString::fromStdString(line.text);
        for (const bool quick : {true, false}) {
            QString message;
            const EngineResult r = quick ? SimplifyExpression(text, message)
                                         : SimplifyExpressionStepByStep(text, message);
            ASSERT_FALSE(r.IsFailure()) << (quick ? "" : "step by step: ") << line.text
                                        << " refused: " << message.toStdString();
            QString coefficient;
            QString letter;
            QString constant = QStringLiteral("0");
            ASSERT_TRUE(SplitLinear(r.ToText(), coefficient, letter, constant))
                << line.text << " gave " << r.ToText().toStdString();
            EXPECT_NEAR(NumberOf(coefficient), line.coefficient.Value(), Tolerance)
                << line.text << " gave " << r.ToText().toStdString();
            EXPECT_NEAR(NumberOf(constant), line.constant.Value(), Tolerance)
                << line.text << " gave " << r.ToText().toStdString();
        }
        if (HasFailure()) {
            break;
        }
    }
}

}  // namespace
}  // namespace tarvelon
