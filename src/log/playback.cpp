// The replay clock and tape counter.
#include "log/playback.h"

#include "platform/numbers.h"

#include <cmath>

namespace tarvelon {

QString ClockText(double seconds)
{
    const double rounded = RoundHalfEven(seconds);
    const bool negative = rounded < 0;
    const long long total = static_cast<long long>(std::fabs(rounded)) % 43200;
    const long long h = total / 3600;
    const long long m = (total % 3600) / 60;
    const long long s = total % 60;
    return QStringLiteral("%1%2:%3:%4")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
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
    const double rounded = RoundHalfEven(count);
    const long long value = static_cast<long long>(rounded);
    if (value < 0) {
        return QStringLiteral("-") + QStringLiteral("%1").arg(-value, 3, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

}  // namespace tarvelon
