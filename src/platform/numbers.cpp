// Number conversions.
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <cstdio>
#include <limits>

namespace tarvelon {

std::optional<std::int16_t> ToInt16(double x)
{
    // NaN would pass the range check below, as both its comparisons are false, and the cast would
    // then be undefined.
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    // Rounding comes before the range check: 32767.4 becomes 32767 and is taken, 32767.5 goes to
    // the even 32768 and is refused.
    const double r = std::nearbyint(x);
    if (r < -32768.0 || r > 32767.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(r);
}

void AppendWhole(QString& out, long long value)
{
    char digits[24];
    int n = 0;
    // Negating as unsigned also gives the right magnitude for the smallest long long, whose
    // positive counterpart does not fit the signed type.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    // The body runs once even for zero, which so gets its one digit. Digits come out lowest first:
    // -120 is gathered as "021-" and then reversed.
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) {
        digits[n++] = '-';
    }
    std::reverse(digits, digits + n);
    out += QLatin1StringView(digits, n);
}

QString SingleText(float value)
{
    // Negative zero compares equal too, so it never shows a sign.
    if (value == 0.0f) {
        return QStringLiteral("0");
    }
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("NaN")
                                 : (value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
    }
    // Whole numbers below 10^7 are written as they are with 7 significant digits.
    if (value == std::trunc(value) && std::fabs(value) < 1e7f) {
        return QString::number(static_cast<qint64>(value));
    }
    char buffer[48];
    // Seven digits hide the error of single precision: 0.1f, about 0.100000001 as a double, gives
    // "0.1".
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    QString text = QString::fromLatin1(buffer);
    QString mantissa = text;
    QString exponent;
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        mantissa = text.left(e);
        // "E+07" keeps two digits at least, as the system writes it.
        const QChar sign = text.at(e + 1);
        QString digits = text.mid(e + 2);
        while (digits.size() > 2 && digits.startsWith(QLatin1Char('0'))) {
            digits.remove(0, 1);
        }
        exponent = QStringLiteral("E") + sign + digits;
    }
    // Zeros are cut only after a point, since those of a whole mantissa carry value.
    if (mantissa.contains(QLatin1Char('.'))) {
        while (mantissa.endsWith(QLatin1Char('0'))) {
            mantissa.chop(1);
        }
        if (mantissa.endsWith(QLatin1Char('.'))) {
            mantissa.chop(1);
        }
    }
    return mantissa + exponent;
}

bool UsesDecimalComma(const QString& language)
{
    return language != QLatin1String("en") &&
           QLocale(language).decimalPoint() == QLatin1String(",");
}

QString WithDecimalPoints(const QString& equation)
{
    QString text = equation;
    // The bounds leave out the first and last characters, so both neighbours exist; texts shorter
    // than three characters pass unchanged.
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char(',') && text[i - 1].isDigit() && text[i + 1].isDigit()) {
            text[i] = QLatin1Char('.');
        }
    }
    return text;
}

QString ShownDecimals(const QString& language, const QString& text)
{
    if (!UsesDecimalComma(language)) {
        return text;
    }
    QString shown = text;
    // Every point is replaced, so text should be a bare number: a sentence's full stop would turn
    // into a comma too.
    shown.replace(QLatin1Char('.'), QLatin1Char(','));
    return shown;
}

}  // namespace tarvelon
