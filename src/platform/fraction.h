// Exact quotients of whole numbers, for coefficients such as one third that no decimal holds,
// and their recovery from the single-precision numbers the session keeps.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tarvelon {

// A quotient in lowest terms with a positive denominator. Arithmetic answers nullopt when a
// result does not fit 64-bit terms, so that callers fall back to floating point.
struct Fraction {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 1;

    static std::optional<Fraction> Of(std::int64_t numerator, std::int64_t denominator);
    double ToDouble() const { return double(Numerator) / double(Denominator); }
    // The single-precision number nearest the quotient (through the correctly rounded double).
    float ToSingle() const { return static_cast<float>(ToDouble()); }
    bool IsWhole() const { return Denominator == 1; }

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

std::optional<Fraction> Add(const Fraction& a, const Fraction& b);
std::optional<Fraction> Subtract(const Fraction& a, const Fraction& b);
std::optional<Fraction> Divide(const Fraction& a, const Fraction& b);

// A decimal number (sign, digits, point, exponent: -5, 1.5, 2E+03) or a quotient of two of
// them (3/4) exactly; nullopt for any other text and for one too large for 64-bit terms.
std::optional<Fraction> ExactValue(const QString& text);

// The quotient a single-precision number stands for when it is no decimal of at most five
// places: the one with the smallest denominator up to 999 whose nearest single is the number,
// taken only where singles that close still tell such quotients apart. 1/3 for the single
// nearest a third; nullopt for 0.5, 0.33333, 2 and any number no small quotient explains.
std::optional<Fraction> QuotientBehind(float value);

// "1/3", "-2/7", "4/3": the quotient as the equations show it.
QString FractionText(const Fraction& value);

}  // namespace tarvelon
