// Term decomposition.
#include "algebra/decomposition.h"

#include "algebra/monomial.h"
#include "algebra/scanner.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

namespace {

// The coefficient and power text of the part h^rest of a numerator or denominator.
bool SplitPowerPart(std::string_view whole, size_t caret, std::string& c, std::string& power)
{
    const std::string_view h = whole.substr(0, caret);
    std::string first;
    std::string second;
    if (SplitTwoFactors(h, first, second)) {
        if (!IsDecimal(first)) {
            return false;
        }
        c = first;
        power = second;
        power += whole.substr(caret);
    } else {
        c = "1";
        power.assign(whole);
    }
    if (StartsWithMinus(power)) {
        power.erase(0, 1);
        c = Negate(c);
    }
    return true;
}

// [-]number, [-]letter and [-]number letter, the number plain (digits with at most one point).
bool DecomposeSimple(std::string_view term, Decomposition& out)
{
    const size_t n = term.size();
    const PlainTermShape shape = ReadPlainTermShape(term);
    const size_t start = shape.numberStart;
    const size_t i = shape.numberEnd;
    if (i == start) {
        if (!shape.letter) {
            return false;
        }
        out.Coefficient = start == 1 ? "-1" : "1";
        out.BaseText.assign(1, term[i]);
        out.ExponentText = "1";
        out.DenominatorText = "1";
        return true;
    }
    if (shape.digits == 0) {
        return false;
    }
    if (i == n) {
        out.Coefficient.assign(term);
        out.BaseText = "1";
        out.ExponentText = "-1";
        out.DenominatorText = "1";
        return true;
    }
    if (!shape.letter) {
        return false;
    }
    out.Coefficient.assign(term.substr(0, i));
    out.BaseText.assign(1, term[i]);
    out.ExponentText = "1";
    out.DenominatorText = "1";
    return true;
}

// c h^e / d -> (c/d) h^e, the power in the numerator over a number.
bool DecomposePowerOverNumber(const std::string& numerator, const std::string& denominator,
                              size_t caret, Decomposition& out)
{
    if (!IsDecimal(denominator)) {
        return false;
    }
    std::string c;
    std::string power;
    std::string base;
    std::string exponent;
    std::string sign;
    if (!SplitPowerPart(numerator, caret, c, power) || !ParsePower(power, base, exponent, sign)) {
        return false;
    }
    out.Coefficient = c;
    out.BaseText = base;
    out.ExponentText = exponent.empty() ? std::string("1") : exponent;
    out.DenominatorText = denominator;
    return true;
}

// n / (c h^e) -> (n/c) h^-e, a number over the power in the denominator; caret is where the
// power's "^" stands in the denominator.
bool DecomposeNumberOverPower(const std::string& numerator, const std::string& denominator,
                              size_t caret, Decomposition& out)
{
    if (!IsDecimal(numerator)) {
        return false;
    }
    std::string c;
    std::string power;
    std::string base;
    std::string exponent;
    std::string sign;
    if (!SplitPowerPart(denominator, caret, c, power) || !ParsePower(power, base, exponent, sign)) {
        return false;
    }
    out.Coefficient = numerator;
    out.BaseText = base;
    out.ExponentText = Negate(exponent.empty() ? std::string("1") : exponent);
    out.DenominatorText = c;
    return true;
}

// c x / d -> (c/d) x, and n / d -> n d^-1 when the numerator is a number.
bool DecomposeOverNumber(const std::string& numerator, const std::string& denominator,
                         Decomposition& out)
{
    std::string coefficient;
    std::string letter;
    if (!SplitCoefficient(numerator, coefficient, letter)) {
        return false;
    }
    if (letter.empty()) {
        out.Coefficient = numerator;
        out.BaseText = denominator;
        out.ExponentText = "-1";
        out.DenominatorText = "1";
    } else {
        out.Coefficient = coefficient;
        out.BaseText = letter;
        out.ExponentText = "1";
        out.DenominatorText = denominator;
    }
    return true;
}

// n / (c x) -> (n/c) x^-1, with n / (c d) read alike when both factors below are numbers.
bool DecomposeNumberOverTerm(const std::string& numerator, const std::string& denominator,
                             Decomposition& out)
{
    if (!IsDecimal(numerator)) {
        return false;
    }
    std::string coefficient;
    std::string letter;
    if (SplitCoefficient(denominator, coefficient, letter)) {
        out.DenominatorText = coefficient;
        out.BaseText = letter;
    } else {
        std::string first;
        std::string second;
        if (!SplitTwoFactors(denominator, first, second) || !IsDecimal(first)
            || !IsDecimal(second)) {
            return false;
        }
        out.DenominatorText = first;
        out.BaseText = second;
    }
    out.Coefficient = numerator;
    out.ExponentText = out.BaseText.empty() ? std::string() : std::string("-1");
    return true;
}

}  // namespace

// The readings of a term as (Coefficient / DenominatorText) * BaseText^ExponentText, tried in
// this order after the minus signs are normalised:
//   2 -> 2 * 1^-1                                   the direct readings (shortcut)
//   -x -> -1 * x^1
//   3x -> 3 * x^1
//   3x^2/4 -> (3/4) x^2                             one "^", in the numerator
//   3/(4x^2) -> (3/4) x^-2                          one "^", in the denominator
//   3x/4 -> (3/4) x
//   3/4 -> 3 * 4^-1
//   3/(4x) -> (3/4) x^-1
//   3/(4*5) -> (3/4) 5^-1
//   -x -> -1 x                                      a minus before the base goes to the coefficient
bool DecomposeTerm(std::string_view term, Decomposition& out, bool shortcut)
{
    if (shortcut && DecomposeSimple(term, out)) {
        return true;
    }
    const std::string s = NormaliseSign(term);
    if (!HasOnlyLinearChars(s) || s.empty() || s == "-" || s == "+") {
        return false;
    }
    std::string numerator;
    std::string denominator;
    if (!SplitFraction(s, numerator, denominator)) {
        return false;
    }
    const size_t caret = s.find('^');
    if (caret != std::string::npos) {
        if (caret == 0 || caret + 1 == s.size() || s.find('^', caret + 1) != std::string::npos) {
            return false;
        }
        if (caret + 1 < numerator.size()) {
            return DecomposePowerOverNumber(numerator, denominator, caret, out);
        }
        if (caret < numerator.size() + 1) {
            return false;
        }
        return DecomposeNumberOverPower(numerator, denominator, caret - numerator.size() - 1,
                                        out);
    }
    const bool read = IsDecimal(denominator) ? DecomposeOverNumber(numerator, denominator, out)
                                             : DecomposeNumberOverTerm(numerator, denominator, out);
    if (!read) {
        return false;
    }
    if (StartsWithMinus(out.BaseText)) {
        out.BaseText.erase(0, 1);
        out.Coefficient = Negate(out.Coefficient);
    }
    return true;
}

}  // namespace tarvelon::engine
