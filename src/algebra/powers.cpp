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

// A base or exponent as it stands in a power: a base that is not one operand, or an exponent
// that is not one factor, bracketed; no exponent is 1.
std::string WrittenBase(const std::string& b) { return ClassifyOperand(b) ? b : Bracketed(b); }

std::string WrittenExponent(std::string e)
{
    if (e.empty()) {
        return "1";
    }
    FactorInfo info;
    return ClassifyFactor(e, info) ? e : Bracketed(e);
}

// 0^0 -> 0^0, 2^0 -> 1
Value RaiseNumberToZero(const std::string& b, Value& numerator, Value& denominator)
{
    denominator = Value::Text("1");
    numerator = Value::Text(b == "0" ? "0^0" : "1");
    return numerator;
}

// 2^3 -> 8, (-2)^3 -> -8, (-2)^0.5 -> (-2)^0.5
Value RaiseNumberToPositive(const std::string& b, const std::string& e, double bv, double c,
                            std::string& message, Value& numerator, Value& denominator)
{
    if (StartsWithMinus(b) && !IsWholeNumber(e)) {
        numerator = Value::Text("(" + b + ")^" + e);
        denominator = Value::Text("1");
        return numerator;
    }
    const double power = SignedPower(bv, c);
    if (power == 0 && bv != 0) {
        // 0.5^99999999: too small for a double, not 0.
        return TooSmallNumber(message);
    }
    const Value n = FiniteNumber(power, message);
    if (n.IsFailure()) {
        return n;
    }
    return DivideNumbers(n, Value::Number(1), message, numerator, denominator);
}

// 2^-2 -> 0.25, (-2)^-0.5 -> 1/(-2)^0.5
Value RaiseNumberToNegative(const std::string& b, const std::string& e, double bv, double c,
                            std::string& message, Value& numerator, Value& denominator)
{
    if (StartsWithMinus(b) && !IsWholeNumber(e)) {
        numerator = Value::Text("1");
        denominator = Value::Text("(" + b + ")^" + NumberText(-c));
        return Value::Text("1/" + denominator.Str());
    }
    const double power = SignedPower(bv, -c);
    if (bv != 0 && (power == 0 || !IsPlainNumber(power))) {
        // The power under the line cannot be written: past it the quotient is too small
        // (2^-99999999), and below it the quotient is taken at once (0.001^-2 -> 1000000).
        if (std::fabs(bv) > 1) {
            return TooSmallNumber(message);
        }
        const Value q = FiniteNumber(SignedPower(bv, c), message);
        if (q.IsFailure()) {
            return q;
        }
        return DivideNumbers(q, Value::Number(1), message, numerator, denominator);
    }
    const Value d = FiniteNumber(power, message);
    if (d.IsFailure()) {
        return d;
    }
    return DivideNumbers(Value::Text("1"), d, message, numerator, denominator);
}

// A number raised to a number, b and e as written.
Value RaiseNumberToNumber(const Value& baseValue, const Value& exponentValue, const std::string& b,
                          const std::string& e, std::string& message, Value& numerator,
                          Value& denominator)
{
    const double c = exponentValue.IsNumber() ? exponentValue.number : DecimalValue(e);
    const double bv = baseValue.IsNumber() ? baseValue.number : DecimalValue(b);
    if (c == 0) {
        return RaiseNumberToZero(b, numerator, denominator);
    }
    if (c == 1) {
        return RoundNumber(Value::Text(b), numerator, denominator, &message);
    }
    if (c > 0) {
        return RaiseNumberToPositive(b, e, bv, c, message, numerator, denominator);
    }
    if (c == -1) {
        numerator = Value::Text("1");
        denominator = Value::Text(b);
        return DivideNumbers(Value::Text("1"), Value::Text(b), message, numerator, denominator);
    }
    return RaiseNumberToNegative(b, e, bv, c, message, numerator, denominator);
}

// The numerator and denominator of x^c for a number c:
// x^0 -> 1, x^1 -> x, x^2 -> x^2, x^-1 -> 1/x, x^-2 -> 1/x^2, (-x)^3 -> -x^3
void WritePowerOfNumber(const std::string& b, const std::string& e, double c, std::string& n,
                        std::string& d)
{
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
}

// The numerator and denominator of B^E for a symbolic exponent: x^n -> x^n, x^-n -> 1/x^n.
void WritePowerOfText(const std::string& b, const std::string& e, std::string& n,
                      std::string& d)
{
    const std::string written = StartsWithMinus(b) ? "(" + b + ")" : b;
    if (StartsWithMinus(e)) {
        n = "1";
        d = written + "^" + Negate(e);
    } else {
        n = written + "^" + e;
        d = "1";
    }
}

}  // namespace

// The rules of a power B^E, tried in this order (B bracketed unless one operand, E unless one
// factor, no E taken as 1):
//   0^0 -> 0^0
//   2^0 -> 1
//   2^1 -> 2                                        rounded
//   2^3 -> 8
//   (-2)^3 -> -8
//   (-2)^0.5 -> (-2)^0.5                            a negative base, an exponent not whole
//   2^-1 -> 0.5
//   2^-2 -> 0.25
//   (-2)^-0.5 -> 1/(-2)^0.5
//   x^0 -> 1
//   x^1 -> x
//   x^2 -> x^2
//   (-x)^3 -> -x^3
//   x^-1 -> 1/x
//   x^-2 -> 1/x^2
//   x^n -> x^n
//   x^-n -> 1/x^n
// A symbolic power is handed to the quotient of its numerator and denominator.
Value RaiseToPower(const Value& baseValue, const Value& exponentValue, std::string& message,
                   Value& numerator, Value& denominator)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    if (baseValue.Str().empty()) {
        numerator = Value::Text(std::string());
        denominator = Value::Text(std::string());
        return Value::Text(std::string());
    }
    const std::string b = WrittenBase(baseValue.Str());
    const std::string e = WrittenExponent(exponentValue.Str());
    const bool exponentNumber = IsDecimal(e);
    if (IsDecimal(b) && exponentNumber) {
        return RaiseNumberToNumber(baseValue, exponentValue, b, e, message, numerator,
                                   denominator);
    }
    std::string n;
    std::string d;
    if (exponentNumber) {
        const double c = exponentValue.IsNumber() ? exponentValue.number : DecimalValue(e);
        WritePowerOfNumber(b, e, c, n, d);
    } else {
        WritePowerOfText(b, e, n, d);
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
