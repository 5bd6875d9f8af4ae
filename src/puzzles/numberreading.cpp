// Reading typed numbers.
#include "puzzles/numberreading.h"

#include "algebra/syntax.h"

#include <cmath>

namespace tarvelon {

namespace {

// Reads decimals, fractions and mixed numbers by scanning the characters itself. TextValue takes
// the number that leads a text and ignores the rest; ParseNumber splits a text at its slash and
// blank and hands the pieces to TextValue. IsNumberInFull runs ParseNumber first and then applies
// the stricter test that each piece is a number to its end. RoundDifference stands apart and works
// on two values already read.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString TrimWhere(const QString& text, bool (*trimmed)(QChar))
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trimmed(text.at(start))) {
        ++start;
    }
    while (end > start && trimmed(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

// Narrower than IsBlank: ParseNumber trims spaces alone from the caller's text, and a leading tab
// is left for TextValue to skip.
bool IsSpace(QChar c) { return c == QLatin1Char(' '); }

QString TrimBlanks(const QString& text) { return TrimWhere(text, IsBlank); }

// A number in the usual written syntax, blanks around it allowed: 3, -2.5, .5, 1E3.
bool IsNumberText(const QString& text) { return IsDecimal(TrimBlanks(text)); }

}  // namespace

double TextValue(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && IsBlank(text.at(i))) {
        ++i;
    }
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        ++i;
    }
    const bool negative = i > start && text.at(start) == QLatin1Char('-');
    int digits = 0;
    qint64 whole = 0;
    while (i < n && IsDigit(text.at(i))) {
        whole = digits < 15 ? whole * 10 + (text.at(i).unicode() - u'0') : whole;
        ++i;
        ++digits;
    }
    // "12abc" passes and gives 12, while "12.5" and "1E3" go on to the scan below.
    const bool wholeOnly = digits > 0 && digits <= 15 &&
                           (i == n || (text.at(i) != QLatin1Char('.') && text.at(i) != QLatin1Char('E') &&
                                       text.at(i) != QLatin1Char('e')));
    if (wholeOnly) {
        // Whole numbers of up to 15 digits are exact in a double: no need of the converter.
        return negative ? -double(whole) : double(whole);
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && IsDigit(text.at(i))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    qsizetype end = i;
    if (i < n && (text.at(i) == QLatin1Char('E') || text.at(i) == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-'))) {
            ++j;
        }
        const qsizetype exponentStart = j;
        while (j < n && IsDigit(text.at(j))) {
            ++j;
        }
        // The exponent counts only with a digit in it: "3E+" leaves end before the E and reads as
        // 3.
        if (j > exponentStart) {
            end = j;
        }
    }
    QString number = text.mid(start, end - start);
    if (number.startsWith(QLatin1Char('+'))) {
        number.remove(0, 1);
    }
    // An exponent too large for a double gives infinity here, which IsNumberInFull turns down.
    return number.toDouble();
}

std::optional<double> ParseNumber(QString& text)
{
    text = TrimWhere(text, IsSpace);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        return TextValue(text);
    }
    if (text.indexOf(QLatin1Char('/'), slash + 1) >= 0 || slash == 0 || slash == text.size() - 1) {
        return std::nullopt;
    }
    const QString tail = text.mid(slash + 1);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        const QString head = text.left(slash);
        if (!IsNumberText(head) || !IsNumberText(tail) || TextValue(tail) == 0) {
            return std::nullopt;
        }
        return TextValue(head) / TextValue(tail);
    }
    // The blank must stand before the slash with at least one character between: "2 1/2" has 1 and
    // 3 and passes, "2 /3" and "1/2 3" fail.
    if (text.indexOf(QLatin1Char(' '), blank + 1) >= 0 || blank > slash - 2) {
        return std::nullopt;
    }
    const double denominator = TextValue(tail);
    if (denominator == 0) {
        return std::nullopt;
    }
    const double whole = TextValue(text.left(blank));
    const double numerator = TextValue(text.mid(blank + 1, slash - blank - 1));
    // The fraction moves away from zero on the side of the whole part: -1 1/2 is -1 - 0.5 = -1.5.
    return whole >= 0 ? whole + numerator / denominator : whole - numerator / denominator;
}

bool IsNumberInFull(const QString& text)
{
    // A copy, because ParseNumber trims the text it is given.
    QString trimmed = text;
    const std::optional<double> value = ParseNumber(trimmed);
    if (!value || !std::isfinite(*value)) {
        return false;
    }
    const qsizetype slash = trimmed.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        return IsNumberText(trimmed);
    }
    // ParseNumber has checked the shape of a fraction and of a mixed number: what is left is
    // that each of their numbers is a number in full.
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    // Start of the numerator: in "2 1/2" the blank is at 1 and the slash at 3, so mid(2, 1) is
    // "1".
    const qsizetype top = blank < 0 ? 0 : blank + 1;
    return (blank < 0 || IsNumberText(trimmed.left(blank))) && IsNumberText(trimmed.mid(top, slash - top))
        && IsNumberText(trimmed.mid(slash + 1));
}

float RoundDifference(float a, float b)
{
    const float difference = a - b;
    // Widened to double before scaling. 0.333333 becomes 33333.3 + 0.51, floored to 33333, so
    // 0.33333; floor also brings -0.333333 to -0.33333.
    return static_cast<float>(std::floor(static_cast<double>(difference) * 100000.0 + 0.51) / 100000.0);
}

}  // namespace tarvelon
