// Syntax tests of expression texts.
#include "algebra/syntax.h"

#include <charconv>
#include <cmath>

namespace tarvelon {

namespace {

// The Latin-1 bytes of a text, or false when it holds a character beyond Latin-1.
bool ToLatin1(const QString& text, std::string& out)
{
    // The output is sized before the scan, so a refused text leaves it partly filled. The callers
    // join the two steps with &&, so such bytes are not tested.
    out.resize(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0xFF) {
            return false;
        }
        out[static_cast<size_t>(i)] = static_cast<char>(c);
    }
    return true;
}

}  // namespace

bool IsDecimal(const QString& text)
{
    std::string s;
    return ToLatin1(text, s) && engine::IsDecimal(s);
}

bool IsWholeNumber(const QString& text)
{
    std::string s;
    return ToLatin1(text, s) && engine::IsWholeNumber(s);
}

namespace engine {

// Each symbol has its own code, except that "~" and "(" share 5. A closing bracket, a digit or a
// letter falls to the default and gets 0.
int OperatorCode(char symbol)
{
    switch (symbol) {
    case '+':
        return 1;
    case '-':
        return 2;
    case '/':
        return 3;
    case '*':
        return 4;
    case '~':
    case '(':
        return 5;
    case '^':
        return 6;
    default:
        return 0;
    }
}

// Reads sign, digits with point and exponent from left to right with one index, and accepts only
// if that index reaches the end.
bool IsDecimal(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    int digits = 0;
    int points = 0;
    // The loop runs over every point and counts it, so "1.2.3" is read whole and then refused for
    // its two points.
    for (; i < n && (IsDigitChar(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            ++points;
        } else {
            ++digits;
        }
    }
    // A digit on either side of the point is enough: "5." and ".5" pass, while "." and "+" fail.
    if (digits == 0 || points > 1) {
        return false;
    }
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        int expDigits = 0;
        for (; i < n && IsDigitChar(text[i]); ++i) {
            ++expDigits;
        }
        // Once an E is read, digits must follow, so "2E" and "2E+" are refused.
        if (expDigits == 0) {
            return false;
        }
    }
    // Anything left over refuses the text: "2x" stops at index 1 of 2.
    return i == n;
}

namespace {

// The value of a run of at most 15 digits, which a double holds exactly; false otherwise.
bool SmallInteger(std::string_view digits, double& value)
{
    // The length limit also keeps the sum below from overflowing. On false, value is left as it
    // was.
    if (digits.empty() || digits.size() > 15) {
        return false;
    }
    long long v = 0;
    for (char c : digits) {
        if (!IsDigitChar(c)) {
            return false;
        }
        v = v * 10 + (c - '0');
    }
    value = static_cast<double>(v);
    return true;
}

}  // namespace

double DecimalValue(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        // The sign is taken off here and put back on return, because from_chars does not accept a
        // leading "+".
        text.remove_prefix(1);
    }
    // Up to 15 digits with at most one point: a whole number over a power of ten, both exact,
    // whose quotient is the correctly rounded value.
    if (!text.empty() && text.size() <= 16) {
        // The index is the number of digits after the point, which the test for at most 15 digits
        // keeps inside the table.
        static constexpr double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        long long v = 0;
        int digits = 0;
        size_t point = std::string_view::npos;
        bool plain = true;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (IsDigitChar(c)) {
                v = v * 10 + (c - '0');
                ++digits;
            } else if (c == '.' && point == std::string_view::npos) {
                point = i;
            } else {
                // An exponent or a second point ends the short way, and from_chars reads the text
                // from its start instead.
                plain = false;
                break;
            }
        }
        // The size test lets 16 characters in to make room for a point. Sixteen digits without one
        // are turned away here, as they may not fit a double exactly.
        if (plain && digits > 0 && digits <= 15) {
            double value = static_cast<double>(v);
            if (point != std::string_view::npos) {
                // For "2.50", v is 250 and the point is at index 1 of 4 characters, so 250 is
                // divided by powers[2] to give 2.5.
                value /= powers[text.size() - 1 - point];
            }
            return negative ? -value : value;
        }
    }
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // On a range error from_chars leaves value unchanged, so the result is chosen here:
        // "1E400" becomes infinity, which IsWholeNumber then refuses, and "1E-400" becomes 0.
        value = HUGE_VAL;
        // An underflowing literal reads as 0.
        const auto e = text.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-') {
            value = 0;
        }
    } else if (r.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

bool IsWholeNumber(std::string_view text)
{
    double whole = 0;
    // Short integers are settled here without the full parse; whole is only a place for the value.
    if (SmallInteger(StripSign(text), whole)) {
        return true;
    }
    // The literal must be checked before its value is taken: DecimalValue gives 0 for "x", and 0
    // would pass as whole.
    if (!IsDecimal(text)) {
        return false;
    }
    const double value = DecimalValue(text);
    // The value decides, not the spelling: "2.0" and "1.5E1" are whole, "2.5" is not.
    return std::isfinite(value) && value == std::floor(value);
}

// Takes at most one sign, so "-x" is a letter while "--x", "2x" and an empty text are not.
bool IsLetter(std::string_view text)
{
    text = StripSign(text);
    return text.size() == 1 && IsLetterChar(text[0]);
}

// Looks at single characters and not at their order, so ")(" passes, and so does an empty text.
bool HasOnlyLinearChars(std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '.':
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
        case '(':
        case ')':
            break;
        default:
            if (!IsDigitChar(c) && !IsLetterChar(c)) {
                return false;
            }
        }
    }
    return true;
}

// Changes only the front of the text: "-x" becomes "x" and "x" becomes "-x". In a sum only the
// first term is affected, and "+x" becomes "-+x", whose run of signs NormaliseSign can collapse.
std::string Negate(std::string_view text)
{
    if (text.empty()) {
        return std::string();
    }
    if (text[0] == '-') {
        return std::string(text.substr(1));
    }
    std::string out;
    out.reserve(text.size() + 1);
    out += '-';
    out += text;
    return out;
}

// Removes one sign at most, where SplitSign removes the whole run. The result points into the
// caller's text and must not outlive it.
std::string_view StripSign(std::string_view text)
{
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    return text;
}

// Each "-" flips the sign, so "-+-x" gives "x" and "+-x" gives "-x". The returned string is its
// own copy, but rest points into text. Either output may be null.
std::string NormaliseSign(std::string_view text, std::string* sign, std::string_view* rest)
{
    size_t i = 0;
    bool negative = false;
    for (; i < text.size() && (text[i] == '+' || text[i] == '-'); ++i) {
        if (text[i] == '-') {
            negative = !negative;
        }
    }
    const std::string_view r = text.substr(i);
    if (sign) {
        *sign = negative ? "-" : "";
    }
    if (rest) {
        *rest = r;
    }
    std::string out;
    out.reserve(r.size() + 1);
    if (negative) {
        out += '-';
    }
    out += r;
    return out;
}

std::string_view SplitSign(std::string_view text, bool& negative)
{
    size_t i = 0;
    negative = false;
    for (; i < text.size() && (text[i] == '+' || text[i] == '-'); ++i) {
        if (text[i] == '-') {
            negative = !negative;
        }
    }
    return text.substr(i);
}

// True only when one pair of brackets encloses everything after the signs. The outputs are set
// even on false: sign holds the collapsed sign.
bool UnwrapBracket(std::string_view text, std::string_view& inner, std::string& sign)
{
    bool negative = false;
    const std::string_view rest = SplitSign(text, negative);
    sign = negative ? "-" : "";
    if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') {
        // The caller still gets the text without its signs.
        inner = rest;
        return false;
    }
    inner = rest.substr(1, rest.size() - 2);
    if (inner.empty()) {
        return false;
    }
    int depth = 0;
    for (char c : inner) {
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // A depth below 0 means the first bracket closed before the end. In "(a)+(b)" the
            // inner text is "a)+(b", whose first ")" takes the depth to -1, so the text is no
            // single bracket.
            if (--depth < 0) {
                break;
            }
        }
    }
    return depth == 0;
}

// Tries number, letter and bracket in turn. A text that is none of them, such as "2x" or "3+x",
// gives false and leaves both outputs untouched.
bool ClassifyOperand(std::string_view text, FactorKind* kind, std::string* sign)
{
    FactorKind k = FactorKind::None;
    if (IsDecimal(text)) {
        k = FactorKind::Decimal;
    } else if (IsLetter(text)) {
        k = FactorKind::Variable;
    } else {
        std::string_view inner;
        std::string s;
        if (UnwrapBracket(text, inner, s)) {
            k = FactorKind::Bracket;
        }
    }
    if (k == FactorKind::None) {
        return false;
    }
    if (kind) {
        *kind = k;
    }
    if (sign && StartsWithMinus(text)) {
        *sign = "-";
    }
    return true;
}

}  // namespace engine
}  // namespace tarvelon
