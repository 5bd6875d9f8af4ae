// Character, sign and classification tests of expression texts.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tarvelon {

// A number literal: optional sign, digits with at most one point and at least one digit,
// optionally an exponent part (E or e, optional sign, digits).
bool IsDecimal(const QString& text);
// A number literal whose value has no fractional part; false for a text beginning with "(".
bool IsWholeNumber(const QString& text);

namespace engine {

// The reserved constant symbol and its upper-case form, as engine text bytes.
inline constexpr char ConstantSymbol = '\xE3';
inline constexpr char ConstantSymbolUpper = '\xC3';

enum class FactorKind { None, Decimal, Variable, Bracket, Power };

inline bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
// A letter: upper-cased it is one of A to Z or the constant symbol's upper-case form.
inline bool IsLetterChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ConstantSymbol
        || c == ConstantSymbolUpper;
}
inline bool IsOperandChar(char c) { return IsDigitChar(c) || c == '.' || IsLetterChar(c); }
inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// How a term reads as [-]number[letter], the number plain (digits with at most one point):
// where the number ends, how many digits it has, whether it has a point, and whether one
// ASCII letter closes the term. The shape fits only when the term ends with the number or
// with that letter.
struct PlainTermShape {
    size_t numberStart = 0;
    size_t numberEnd = 0;
    int digits = 0;
    bool point = false;
    bool letter = false;
    bool Fits(size_t length) const { return numberEnd == length || letter; }
};

inline PlainTermShape ReadPlainTermShape(std::string_view term)
{
    PlainTermShape shape;
    const size_t n = term.size();
    shape.numberStart = n > 0 && term[0] == '-' ? 1 : 0;
    size_t i = shape.numberStart;
    while (i < n && (IsDigitChar(term[i]) || (term[i] == '.' && !shape.point))) {
        shape.point = shape.point || term[i] == '.';
        shape.digits += term[i] != '.' ? 1 : 0;
        ++i;
    }
    shape.numberEnd = i;
    shape.letter = i + 1 == n && IsAsciiLetter(term[i]);
    return shape;
}

// The binding code of an operator symbol; 0 when it has none.
int OperatorCode(char symbol);

bool IsDecimal(std::string_view text);
bool IsWholeNumber(std::string_view text);
// The value of a number literal (0 for a text that is none).
double DecimalValue(std::string_view text);
bool IsLetter(std::string_view text);
bool HasOnlyLinearChars(std::string_view text);
inline bool StartsWithMinus(std::string_view text) { return !text.empty() && text[0] == '-'; }
std::string Negate(std::string_view text);
std::string_view StripSign(std::string_view text);
// Collapses the leading run of signs: sign is "" or "-", rest what follows the run.
std::string NormaliseSign(std::string_view text, std::string* sign = nullptr,
                          std::string_view* rest = nullptr);
// The text after its leading run of signs; negative when the run holds an odd number of "-".
std::string_view SplitSign(std::string_view text, bool& negative);
bool UnwrapBracket(std::string_view text, std::string_view& inner, std::string& sign);
// The sign output is set to "-" for a text beginning with "-" and otherwise left as it was.
bool ClassifyOperand(std::string_view text, FactorKind* kind = nullptr, std::string* sign = nullptr);

// The sign of a product of two signs: "--" gives "".
inline std::string ProductSign(std::string_view a, std::string_view b)
{
    return (a == "-") != (b == "-") ? std::string("-") : std::string();
}

}  // namespace engine
}  // namespace tarvelon
