// Where a child window goes when the screen is too small for its designed place.
#include "platform/windowplace.h"

#include <algorithm>

namespace tarvelon {

namespace {

// The start of a span of length inside room [roomStart, roomStart + roomLength).
int FitSpan(int start, int length, int roomStart, int roomLength)
{
    if (length >= roomLength) {
        return roomStart;
    }
    return std::clamp(start, roomStart, roomStart + roomLength - length);
}

}  // namespace

WindowPlace FitInArea(const QRect& designed, const QRect& visible)
{
    WindowPlace place;
    place.rect = designed;
    place.rect.moveTo(FitSpan(designed.x(), designed.width(), visible.x(), visible.width()),
                      FitSpan(designed.y(), designed.height(), visible.y(), visible.height()));
    place.scrolls = designed.width() > visible.width() || designed.height() > visible.height();
    return place;
}

}  // namespace tarvelon
