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

}  // namespace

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
        std::string c;
        std::string power;
        std::string base;
        std::string exponent;
        std::string sign;
        if (caret + 1 < numerator.size()) {
            if (!IsDecimal(denominator)) {
                return false;
            }
            if (!SplitPowerPart(numerator, caret, c, power)
                || !ParsePower(power, base, exponent, sign)) {
                return false;
            }
            out.Coefficient = c;
            out.BaseText = base;
            out.ExponentText = exponent.empty() ? std::string("1") : exponent;
            out.DenominatorText = denominator;
            return true;
        }
        if (caret < numerator.size() + 1) {
            return false;
        }
        const size_t q = caret - numerator.size() - 1;
        if (!IsDecimal(numerator)) {
            return false;
        }
        if (!SplitPowerPart(denominator, q, c, power) || !ParsePower(power, base, exponent, sign)) {
            return false;
        }
        out.Coefficient = numerator;
        out.BaseText = base;
        out.ExponentText = Negate(exponent.empty() ? std::string("1") : exponent);
        out.DenominatorText = c;
        return true;
    }
    if (IsDecimal(denominator)) {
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
    } else {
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
    }
    if (StartsWithMinus(out.BaseText)) {
        out.BaseText.erase(0, 1);
        out.Coefficient = Negate(out.Coefficient);
    }
    return true;
}

}  // namespace tarvelon::engine
