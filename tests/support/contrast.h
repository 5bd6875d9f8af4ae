// The contrast ratio of two colours, as readability guidelines measure it: (L1 + 0.05) /
// (L2 + 0.05) of their relative luminances, lighter over darker; 4.5 is enough for text.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace tarvelon::testing {

inline double RelativeLuminance(const QColor& colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// colour seen through white laid over it with the given opacity.
inline QColor UnderWhite(const QColor& colour, double opacity)
{
    const auto mix = [opacity](int c) { return static_cast<int>(std::lround(c + (255 - c) * opacity)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

}  // namespace tarvelon::testing
