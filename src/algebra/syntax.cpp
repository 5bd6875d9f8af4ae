// Syntax tests of expression texts.
#include "algebra/syntax.h"

#include <cmath>

namespace tarvelon {

bool IsDecimal(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        ++i;
    }
    int digits = 0;
    int points = 0;
    while (i < n && (text[i].isDigit() || text[i] == QLatin1Char('.'))) {
        if (text[i] == QLatin1Char('.')) {
            ++points;
        } else if (text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            ++digits;
        } else {
            return false;
        }
        ++i;
    }
    if (digits == 0 || points > 1) {
        return false;
    }
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            ++i;
        }
        int expDigits = 0;
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            ++expDigits;
            ++i;
        }
        if (expDigits == 0) {
            return false;
        }
    }
    return i == n;
}

bool IsWholeNumber(const QString& text)
{
    if (text.startsWith(QLatin1Char('(')) || !IsDecimal(text)) {
        return false;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) && value == std::floor(value);
}

}  // namespace tarvelon
