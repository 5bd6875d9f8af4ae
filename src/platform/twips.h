// Positions and sizes are kept in twips (1/1440 inch); widgets convert them to pixels.
#pragma once

namespace tarvelon {

// Pixels for a length in twips at a logical DPI (15 twips a pixel at 96 DPI).
constexpr int TwipsToPixels(int twips, double dpi = 96.0)
{
    const double pixels = twips * dpi / 1440.0;
    return static_cast<int>(pixels >= 0 ? pixels + 0.5 : pixels - 0.5);
}

constexpr int PixelsToTwips(int pixels, double dpi = 96.0)
{
    const double twips = pixels * 1440.0 / dpi;
    return static_cast<int>(twips >= 0 ? twips + 0.5 : twips - 0.5);
}

// A control's place in twips: left, top, width, height.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

}  // namespace tarvelon
