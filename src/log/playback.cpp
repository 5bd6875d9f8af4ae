// The replay clock and tape counter.
#include "log/playback.h"

#include "platform/numbers.h"

#include <cmath>

namespace tarvelon {

namespace {

// Appends value in decimal, zero-padded to at least width digits.
void AppendDigits(QString& text, long long value, int width)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i) {
        text += QLatin1Char('0');
    }
    while (n > 0) {
        text += QLatin1Char(digits[--n]);
    }
}

}  // namespace

// The replay refreshes its clock and tape after every entry, so these build their text
// digit by digit rather than through QString::arg.
QString ClockText(double seconds)
{
    const double rounded = RoundHalfEven(seconds);
    const bool negative = rounded < 0;
    const long long total = static_cast<long long>(std::fabs(rounded)) % 43200;
    QString text;
    text.reserve(9);
    if (negative) {
        text += QLatin1Char('-');
    }
    AppendDigits(text, total / 3600, 1);
    text += QLatin1Char(':');
    AppendDigits(text, (total % 3600) / 60, 2);
    text += QLatin1Char(':');
    AppendDigits(text, total % 60, 2);
    return text;
}

double TapeCurve(double c)
{
    if (c < 1380) {
        return 1.8e-5 * c * c + 0.18657 * c;
    }
    return 2.27e-8 * c * c * c - 8.391e-5 * c * c + 0.35168 * c - 93.56;
}

double TapeReading(double tapeStart, double tapeFactor, double clockSeconds)
{
    if (tapeFactor != -1) {
        return tapeStart + tapeFactor * clockSeconds;
    }
    return tapeStart + TapeCurve(clockSeconds);
}

QString TapeText(double count)
{
    const long long value = static_cast<long long>(RoundHalfEven(count));
    QString text;
    text.reserve(8);
    if (value < 0) {
        text += QLatin1Char('-');
    }
    AppendDigits(text, value < 0 ? -value : value, 3);
    return text;
}

}  // namespace tarvelon
