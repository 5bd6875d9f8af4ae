// Where a child window goes inside the main window when the screen is too small for the place
// its layout gives it.
#pragma once

#include <QRect>

namespace tarvelon {

struct WindowPlace {
    // Where the window goes, frame included; it keeps its size.
    QRect rect;
    // The window is wider or taller than the area: the area scrolls to show the rest of it.
    bool scrolls = false;
};

// The place for a window that its layout puts at designed, in an area whose visible part is
// visible. A window that fits at its designed place stays there. One that reaches past the
// right or bottom edge moves left or up until it fits, and one that begins above or left of
// the visible part moves down or right into it. A window wider (or taller) than the visible
// part keeps its size, its left (or top) edge at the area's, and the area scrolls to the rest,
// so that its title bar stays in sight.
WindowPlace FitInArea(const QRect& designed, const QRect& visible);

}  // namespace tarvelon
