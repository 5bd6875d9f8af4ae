// Exact quotients and their recovery from singles.
#include "platform/fraction.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace tarvelon {

namespace {

using Wide = __int128;

// Computes quotients exactly in 128 bits and gives back only those whose reduced terms fit 64.
// Add, Divide, Fraction::Of and DecimalValue all end in Reduced, which sets the sign and the
// lowest terms. ExactValue reads a text, dividing its two sides if it has a slash, and
// QuotientBehind goes from a single back to a quotient that rounds to it. An empty result means
// that there is no such quotient or that it went beyond the limits; nothing is rounded to make it
// fit.
constexpr Wide Max64 = std::numeric_limits<std::int64_t>::max();

Wide Gcd(Wide a, Wide b)
{
    if (a < 0) {
        a = -a;
    }
    if (b < 0) {
        b = -b;
    }
    // Most terms fit 64 bits, where the division is many times faster.
    if (a <= Wide(UINT64_MAX) && b <= Wide(UINT64_MAX)) {
        return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    }
    // Reached only when a term needs more than 64 bits.
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

std::optional<Fraction> Reduced(Wide numerator, Wide denominator)
{
    if (denominator == 0) {
        return std::nullopt;
    }
    // The sign is carried by the numerator alone: 3/-6 becomes -3/6 and then -1/2.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (denominator == 1) {
        if (numerator > Max64 || numerator < -Max64) {
            return std::nullopt;
        }
        return Fraction{static_cast<std::int64_t>(numerator), 1};
    }
    const Wide g = Gcd(numerator, denominator);
    if (g > 1) {
        numerator /= g;
        denominator /= g;
    }
    // Checked after the division, so large terms with a common factor may still pass. The range is
    // symmetric, leaving out the lowest 64-bit number, so a numerator from here can be negated
    // without overflow.
    if (numerator > Max64 || numerator < -Max64 || denominator > Max64) {
        return std::nullopt;
    }
    return Fraction{static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)};
}

// Products of two 64-bit terms fit 127 bits; sums of two such products need care.
bool FitsSum(Wide a, Wide b)
{
    // Two terms below 2^125 add up to less than 2^126, well inside the signed 128-bit range.
    constexpr Wide Limit = Wide(1) << 125;
    return a < Limit && a > -Limit && b < Limit && b > -Limit;
}

// A decimal number without a slash, exactly.
std::optional<Fraction> DecimalValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // The digits are gathered as one whole number and scale counts those after the point: "2.50"
    // gives 250 and 2, so 250/100, reduced to 5/2.
    Wide digits = 0;
    int scale = 0;
    int count = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            break;
        }
        // Leading zeros add nothing but are counted, so that "0" is still a number.
        if (digits == 0 && c == QLatin1Char('0') && !point) {
            ++count;
            continue;
        }
        digits = digits * 10 + (c.unicode() - '0');
        // Tested at every digit, so digits is never more than one step past 64 bits and cannot
        // overflow its 128.
        if (digits > Max64) {
            return std::nullopt;
        }
        if (point) {
            ++scale;
        }
        ++count;
    }
    // No digit at all: an empty text, a sign alone or a point alone.
    if (count == 0) {
        return std::nullopt;
    }
    int exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
            exponent = exponent * 10 + (text[i].unicode() - '0');
            ++exponentDigits;
            // Stops a long exponent before it can overflow an int.
            if (exponent > 40) {
                return std::nullopt;
            }
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    // The whole text must be used up; even a trailing blank makes it no number.
    if (i != n) {
        return std::nullopt;
    }
    // For "1.5e3" the digits are 15, the scale 1 and the power 2, which gives 1500/1.
    const int power = exponent - scale;
    Wide numerator = digits;
    Wide denominator = 1;
    for (int k = 0; k < std::abs(power); ++k) {
        Wide& grown = power > 0 ? numerator : denominator;
        grown *= 10;
        // The limit lies a thousand times above 64 bits because a factor may still cancel: "5e-19"
        // needs the denominator 10^19, which is too large, but reduces to 1/(2*10^18), which fits.
        if (grown > Max64 * Wide(1000)) {
            return std::nullopt;
        }
    }
    return Reduced(negative ? -numerator : numerator, denominator);
}

}  // namespace

std::optional<Fraction> Fraction::Of(std::int64_t numerator, std::int64_t denominator)
{
    return Reduced(numerator, denominator);
}

std::optional<Fraction> Add(const Fraction& a, const Fraction& b)
{
    // Brings both to a common denominator: 1/6 + 1/4 gives 4 and 6 over 24, reduced to 5/12.
    const Wide left = Wide(a.Numerator) * b.Denominator;
    const Wide right = Wide(b.Numerator) * a.Denominator;
    if (!FitsSum(left, right)) {
        return std::nullopt;
    }
    return Reduced(left + right, Wide(a.Denominator) * b.Denominator);
}

std::optional<Fraction> Subtract(const Fraction& a, const Fraction& b)
{
    // The negation relies on the numerator not being the lowest 64-bit number, which Reduced never
    // gives.
    return Add(a, Fraction{-b.Numerator, b.Denominator});
}

std::optional<Fraction> Divide(const Fraction& a, const Fraction& b)
{
    if (b.Numerator == 0) {
        return std::nullopt;
    }
    // A negative divisor makes the denominator negative, which Reduced turns round: 1/2 by -3/4 is
    // 4/-6, so -2/3.
    return Reduced(Wide(a.Numerator) * b.Denominator, Wide(a.Denominator) * b.Numerator);
}

std::optional<Fraction> ExactValue(const QString& text)
{
    // Splits at the first slash; a second one stays in the right side, where DecimalValue refuses
    // it. Both sides may be decimals: "1.5/0.5" gives 3.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        return DecimalValue(text);
    }
    const auto top = DecimalValue(text.left(slash));
    const auto bottom = DecimalValue(text.mid(slash + 1));
    if (!top || !bottom) {
        return std::nullopt;
    }
    return Divide(*top, *bottom);
}

std::optional<Fraction> QuotientBehind(float value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e6f) {
        return std::nullopt;
    }
    const double v = value;
    // A decimal of at most five places is shown as one.
    if (static_cast<float>(std::nearbyint(v * 1e5) / 1e5) == value) {
        // Whole numbers leave here as well.
        return std::nullopt;
    }
    // Quotients n/d with d up to D lie about 1/D² apart; a single's neighbours lie one unit of
    // its last place apart. A denominator counts only while the first spacing is far wider.
    const double ulp = std::nextafter(std::fabs(value), std::numeric_limits<float>::infinity())
                       - std::fabs(value);
    // Goes upward, so the smallest denominator that fits wins. For the single nearest 1/3, d = 2
    // gives 1/2, which differs, and d = 3 gives n = 1 and the same single back.
    for (std::int64_t d = 2; d <= 999; ++d) {
        // The larger the value, the sooner this stops: near 1/3 a unit is 2^-25 and d may reach
        // 579, while near 1000 it is 2^-14 and d ends at 12. Beyond that, a match could be mere
        // chance.
        if (double(d) * double(d) * ulp > 0.01) {
            break;
        }
        const double n = std::nearbyint(v * double(d));
        if (static_cast<float>(n / double(d)) == value) {
            return Fraction::Of(static_cast<std::int64_t>(n), d);
        }
    }
    return std::nullopt;
}

QString FractionText(const Fraction& value)
{
    if (value.IsWhole()) {
        return QString::number(value.Numerator);
    }
    return QString::number(value.Numerator) + QLatin1Char('/') + QString::number(value.Denominator);
}

}  // namespace tarvelon
