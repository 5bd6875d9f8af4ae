// Number texts and the numeric operations of the engine.
#include "algebra/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "algebra/monomial.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

// Turns doubles into the number texts the engine works with and back, and keeps computed results
// within what an expression text can hold. NumberText writes up to 15 significant digits; the
// quotient, product and rounding functions cut values that are not whole to five places with
// RoundToPlaces and then write them through it. IsWritableNumber rejects results that would need
// an exponent, and in doing so abandons the whole outermost calculation through DepthGuard.
// Division and rounding also report a numerator and denominator, so callers can go on working with
// factors.
std::string NumberText(double value)
{
    // Negative zero compares equal to 0 and is written as 0. Both infinities give inf, without a
    // sign.
    if (value == 0 || !std::isfinite(value)) {
        return value == 0 ? std::string("0") : std::string(std::isnan(value) ? "nan" : "inf");
    }
    char buffer[40];
    if (std::fabs(value) < 1e15 && value == std::floor(value)) {
        // A whole number below 1E+15 is exact in 15 digits.
        const auto w = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        return std::string(buffer, static_cast<size_t>(w.ptr - buffer));
    }
    // The shortest text that reads back as the value, when it has at most 15 significant
    // digits, is also the value rounded to 15 digits (a double is closer to it than half a unit
    // of the 15th digit, unless it is subnormal); it is much cheaper to find than the rounding.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const size_t mantissaEnd = static_cast<size_t>(
        std::find(buffer, r.ptr, 'e') - buffer);
    // Takes off the sign and then the point to count digits: -1.25e+00 has five characters before
    // the e, four without the minus, and so three significant digits. A lone digit has no point to
    // take off.
    const size_t mantissa = mantissaEnd - (buffer[0] == '-' ? 1 : 0);
    const size_t significant = mantissa > 1 ? mantissa - 1 : mantissa;
    if (significant > 15 || std::fabs(value) < 1e-300) {
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    }
    const std::string_view sci(buffer, static_cast<size_t>(r.ptr - buffer));
    // sci: [-]d.ddddddddddddddde[+-]xx
    size_t i = 0;
    const bool negative = sci[0] == '-';
    if (negative) {
        ++i;
    }
    std::string digits;
    digits.reserve(15);
    const size_t e = sci.find('e');
    for (size_t k = i; k < e; ++k) {
        if (sci[k] != '.') {
            digits += sci[k];
        }
    }
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    // Zeros left by the rounding are dropped: 0.1+0.2 needs 17 digits, is rounded to
    // 3.00000000000000e-01, and becomes 0.3.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out;
    out.reserve(24);
    if (negative) {
        out += '-';
    }
    if (exponent >= -5 && exponent < 15) {
        if (exponent >= 0) {
            const size_t whole = static_cast<size_t>(exponent) + 1;
            // The zeros dropped above are needed again when the digits end before the units place:
            // digits 1 with exponent 5 are padded to 100000. Otherwise the point goes inside:
            // 12345 with exponent 2 gives 123.45.
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += '.';
                out.append(digits, whole, std::string::npos);
            }
        } else {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
    return out;
}

double RoundToPlaces(double value)
{
    const double scale = 100000.0;
    // The 0.51 lets a half that is held slightly too low in binary still go up. Since floor rounds
    // downwards for both signs, an exact negative half goes towards zero: -2.5 units become -2.
    return std::floor(value * scale + 0.51) / scale;
}

double ConstantValue(std::string_view text)
{
    const size_t k = text.find('/');
    if (k == std::string_view::npos) {
        return DecimalValue(text);
    }
    // The quotient is not rounded here; 3/4 gives 0.75 and 1/3 keeps its full binary precision, so
    // rounding happens once, in the caller's result.
    return DecimalValue(text.substr(0, k)) / DecimalValue(text.substr(k + 1));
}

namespace {

// The smallest magnitude written without an exponent, one unit of the last place kept.
constexpr double SmallestPlain = 1e-5;

}  // namespace

bool IsPlainNumber(double value)
{
    const double magnitude = std::fabs(value);
    // The quick range stops short of 1E+15 because rounding to 15 digits can carry a value over
    // that edge: 999999999999999.9 is written 1E+15. Values near either limit are therefore judged
    // by their text.
    if (value == 0 || (magnitude >= SmallestPlain && magnitude < 1e14)) {
        return true;
    }
    return std::isfinite(value) && NumberText(value).find('E') == std::string::npos;
}

double SumOfNumbers(double a, double b)
{
    const double sum = a + b;
    // The sign test protects genuinely small sums: 0.000003+0.000004 is left alone, while
    // 2.11111-2.111111 becomes 0.
    if ((a < 0) != (b < 0) && std::fabs(sum) < SmallestPlain) {
        return 0;
    }
    return sum;
}

// Not a mere query: a false answer also abandons the calculation. Use IsPlainNumber to ask without
// that effect. NaN is not below 1 and so gets kNotFinite.
bool IsWritableNumber(double value, std::string& message)
{
    if (IsPlainNumber(value)) {
        return true;
    }
    const double magnitude = std::fabs(value);
    message = magnitude < 1 ? kTooSmall : kNotFinite;
    DepthGuard::Abandon(message == kTooSmall ? kTooSmall : kNotFinite);
    return false;
}

Value TooSmallNumber(std::string& message)
{
    message = kTooSmall;
    DepthGuard::Abandon(kTooSmall);
    return Value::Failure();
}

Value FiniteNumber(double value, std::string& message)
{
    if (!IsWritableNumber(value, message)) {
        return Value::Failure();
    }
    return Value::Number(value);
}

bool KeptQuotient(double a, double b, double& q, std::string& text)
{
    double quotient = a / b;
    if (!std::isfinite(quotient) || !std::isfinite(a)) {
        return false;
    }
    text = NumberText(quotient);
    // 6/3 is kept as 2, while 2/3 becomes 0.66667. A quotient too small for five places becomes 0
    // here, so 1/1000000 is 0 and not a failure.
    if (!IsWholeNumber(text)) {
        quotient = RoundToPlaces(quotient);
        text = NumberText(quotient);
    }
    q = quotient;
    return true;
}

Value DivideNumbers(const Value& a, const Value& b, std::string& message, Value& numerator,
                    Value& denominator)
{
    const std::string& at = a.Str();
    const std::string& bt = b.Str();
    std::string n;
    std::string d;
    if (!IsConstantTerm(at, n, d)) {
        message = at + " is not numeric";
        return Value::Failure();
    }
    if (!IsConstantTerm(bt, n, d)) {
        message = bt + " is not numeric";
        return Value::Failure();
    }
    // A value held as a number is used directly, since its text may have fewer digits than the
    // double.
    const double bv = b.IsNumber() ? b.number : ConstantValue(bt);
    // This is the one failure that also fills in numerator and denominator; the others leave both
    // untouched.
    if (bv == 0) {
        message = kDivisionByZero;
        numerator = RoundNumber(a);
        denominator = Value::Text("0");
        return Value::Failure();
    }
    const double av = a.IsNumber() ? a.number : ConstantValue(at);
    double q = 0;
    std::string text;
    if (!KeptQuotient(av, bv, q, text)) {
        message = kNotFinite;
        return Value::Failure();
    }
    if (!IsWritableNumber(q, message)) {
        return Value::Failure();
    }
    numerator = Value::Number(q);
    denominator = Value::Number(1);
    return Value::Text(std::move(text));
}

Value DivideMagnitudes(const std::string& a, const std::string& b, bool negative,
                       std::string& message, Value& numerator, Value& denominator)
{
    Value r = DivideNumbers(Value::Text(a), Value::Text(b), message, numerator, denominator);
    if (r.IsFailure()) {
        return r;
    }
    // For -7/2 both the text and the numerator become -3.5. Reading numerator.number relies on
    // DivideNumbers having set a number, which it does whenever it succeeds.
    if (negative) {
        // A zero has no sign of its own to carry the minus: its numerator is written.
        numerator = numerator.number == 0 ? Value::Text("-" + r.Str())
                                          : Value::Number(-numerator.number);
        return Value::Text("-" + r.Str());
    }
    return r;
}

Value KeptProduct(double value, std::string& message)
{
    // Writability is tested before rounding, unlike in KeptQuotient: 0.001*0.001 fails as too
    // small where a quotient of that size would become 0.
    const Value product = FiniteNumber(value, message);
    if (product.IsFailure()) {
        return product;
    }
    Value n;
    Value d;
    return RoundNumber(product, n, d, &message);
}

bool RoundedText(double value, std::string& text, std::string* message)
{
    if (!std::isfinite(value)) {
        if (message) {
            *message = kNotFinite;
        }
        return false;
    }
    const double rounded = RoundToPlaces(value);
    // Without a message this test is skipped, and with it the abandoning of the calculation.
    // Rounding has already turned tiny values into 0, so what can fail here is a number too large.
    if (message && !IsWritableNumber(rounded, *message)) {
        return false;
    }
    text = NumberText(rounded);
    return true;
}

Value RoundNumber(const Value& x, Value& numerator, Value& denominator, std::string* message)
{
    const std::string& text = x.Str();
    if (!IsDecimal(text)) {
        return Value::Failure();
    }
    // A whole number is handed back as it came, so even one longer than 15 digits loses nothing
    // through a double.
    if (IsWholeNumber(text)) {
        numerator = x;
        denominator = Value::Text("1");
        return x;
    }
    std::string rounded;
    if (!RoundedText(x.IsNumber() ? x.number : DecimalValue(text), rounded, message)) {
        return Value::Failure();
    }
    Value r = Value::Text(std::move(rounded));
    numerator = r;
    denominator = Value::Text("1");
    return r;
}

Value RoundNumber(const Value& x)
{
    Value n;
    Value d;
    return RoundNumber(x, n, d);
}

}  // namespace tarvelon::engine
