// Powers of terms.
#include "algebra/powers.h"

#include <cmath>

#include "algebra/numbers.h"
#include "algebra/products.h"
#include "algebra/scanner.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

namespace {

// Puts a text that is not one operand in brackets. A leading minus stays in front of the
// bracket, except for a sum, which is bracketed whole so that its value is kept.
std::string Bracketed(const std::string& text)
{
    if (StartsWithMinus(text)) {
        std::string message;
        TermList terms;
        TermList unused;
        if (SplitAtOperators(text, '+', '-', message, terms, unused) && terms.Count() > 1) {
            return "(" + text + ")";
        }
        return "-(" + text.substr(1) + ")";
    }
    return "(" + text + ")";
}

// A power of a negative base with a whole exponent: (-1)^c * (-B)^c.
double SignedPower(double base, double c)
{
    if (base < 0) {
        const double magnitude = std::pow(-base, c);
        return std::fmod(c, 2.0) != 0 ? -magnitude : magnitude;
    }
    return std::pow(base, c);
}

// B^c written out for a symbolic base and a number exponent.
std::string WritePower(const std::string& base, double c, const std::string& exponentText)
{
    if (!StartsWithMinus(base)) {
        return base + "^" + NumberText(c);
    }
    if (c == std::floor(c)) {
        const bool odd = std::fmod(c, 2.0) != 0;
        return (odd ? "-" : "") + base.substr(1) + "^" + NumberText(c);
    }
    return "(" + base + ")^" + exponentText;
}

}  // namespace

Value RaiseToPower(const Value& baseValue, const Value& exponentValue, std::string& message,
                   Value& numerator, Value& denominator)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    std::string b = baseValue.Str();
    if (b.empty()) {
        numerator = Value::Text(std::string());
        denominator = Value::Text(std::string());
        return Value::Text(std::string());
    }
    if (!ClassifyOperand(b)) {
        b = Bracketed(b);
    }
    std::string e = exponentValue.Str();
    if (e.empty()) {
        e = "1";
    } else {
        FactorInfo info;
        if (!ClassifyFactor(e, info)) {
            e = Bracketed(e);
        }
    }
    const bool baseNumber = IsDecimal(b);
    const bool exponentNumber = IsDecimal(e);
    if (baseNumber && exponentNumber) {
        const double c = exponentValue.IsNumber() ? exponentValue.number : DecimalValue(e);
        const double bv = baseValue.IsNumber() ? baseValue.number : DecimalValue(b);
        const bool wholeExponent = IsWholeNumber(e);
        if (c == 0) {
            denominator = Value::Text("1");
            numerator = Value::Text(b == "0" ? "0^0" : "1");
            return numerator;
        }
        if (c == 1) {
            Value r = RoundNumber(Value::Text(b), numerator, denominator, &message);
            return r;
        }
        if (c > 0) {
            if (StartsWithMinus(b) && !wholeExponent) {
                numerator = Value::Text("(" + b + ")^" + e);
                denominator = Value::Text("1");
                return numerator;
            }
            const Value n = FiniteNumber(SignedPower(bv, c), message);
            if (n.IsFailure()) {
                return n;
            }
            return DivideNumbers(n, Value::Number(1), message, numerator, denominator);
        }
        if (c == -1) {
            numerator = Value::Text("1");
            denominator = Value::Text(b);
            return DivideNumbers(Value::Text("1"), Value::Text(b), message, numerator, denominator);
        }
        if (StartsWithMinus(b) && !wholeExponent) {
            numerator = Value::Text("1");
            denominator = Value::Text("(" + b + ")^" + NumberText(-c));
            return Value::Text("1/" + denominator.Str());
        }
        const Value d = FiniteNumber(SignedPower(bv, -c), message);
        if (d.IsFailure()) {
            return d;
        }
        return DivideNumbers(Value::Text("1"), d, message, numerator, denominator);
    }
    std::string n;
    std::string d;
    if (exponentNumber) {
        const double c = exponentValue.IsNumber() ? exponentValue.number : DecimalValue(e);
        if (c == 0) {
            n = "1";
            d = "1";
        } else if (c == 1) {
            n = b;
            d = "1";
        } else if (c > 0) {
            n = WritePower(b, c, e);
            d = "1";
        } else if (c == -1) {
            n = "1";
            d = b;
        } else {
            n = "1";
            d = WritePower(b, -c, NumberText(-c));
        }
    } else {
        const std::string written = StartsWithMinus(b) ? "(" + b + ")" : b;
        if (StartsWithMinus(e)) {
            n = "1";
            d = written + "^" + Negate(e);
        } else {
            n = written + "^" + e;
            d = "1";
        }
    }
    return DivideTerms(Value::Text(std::move(n)), Value::Text(std::move(d)), message,
                       SimplifyMode::Normal, numerator, denominator);
}

Value RaiseToPower(const Value& base, const Value& exponent, std::string& message)
{
    Value n;
    Value d;
    return RaiseToPower(base, exponent, message, n, d);
}

}  // namespace tarvelon::engine
