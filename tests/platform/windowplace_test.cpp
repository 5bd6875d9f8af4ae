// Where a child window goes when the screen is too small for its designed place.
#include "platform/windowplace.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace tarvelon;

// Hands FitInArea a designed rectangle and a visible area, then compares the returned rectangle
// and scroll flag with the row's expectation. PrintTo serves failure messages: GoogleTest finds it
// by argument-dependent lookup, so it has to stay in the same namespace as QRect.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

TEST(FitInArea, MovesAWindowIntoTheAreaOnlyWhenItDoesNotFitWhereItWasDesigned)
{
    // A replay window (367 x 111 with its frame) and an area of 1366 x 768 less the panel
    // and title bars.
    const QRect area(0, 0, 1366, 690);
    struct Case {
        const char* name;
        QRect designed;
        QRect visible;
        QRect placed;
        bool scrolls;
    };
    // The placed values follow from the area: the lowest top that fits is 690 - 111 = 579 and the
    // furthest left is 1366 - 367 = 999. A window too large in one direction goes to the area's
    // edge there, keeps its size and scrolls, while the other coordinate stays.
    const Case cases[] = {
        {"fits where designed", {13, 293, 367, 111}, area, {13, 293, 367, 111}, false},
        {"touches the bottom edge", {13, 579, 367, 111}, area, {13, 579, 367, 111}, false},
        {"past the bottom moves up", {13, 750, 367, 111}, area, {13, 579, 367, 111}, false},
        {"past the right moves left", {1200, 293, 367, 111}, area, {999, 293, 367, 111}, false},
        {"past both moves up and left", {1300, 700, 367, 111}, area, {999, 579, 367, 111}, false},
        {"above the top moves down", {400, -41, 589, 300}, area, {400, 0, 589, 300}, false},
        {"left of the area moves right", {-20, 100, 367, 111}, area, {0, 100, 367, 111}, false},
        {"as large as the area", {0, 0, 1366, 690}, area, {0, 0, 1366, 690}, false},
        {"taller than the area scrolls", {300, 100, 589, 800}, area, {300, 0, 589, 800}, true},
        {"wider than the area scrolls", {100, 50, 1400, 300}, area, {0, 50, 1400, 300}, true},
        {"an area that does not begin at the origin", {0, 0, 100, 100}, {50, 60, 400, 300},
         {50, 60, 100, 100}, false},
    };
    for (const Case& c : cases) {
        // The trace names the row in a failure, since all rows share these two checks.
        SCOPED_TRACE(c.name);
        const WindowPlace place = FitInArea(c.designed, c.visible);
        EXPECT_EQ(place.rect, c.placed);
        EXPECT_EQ(place.scrolls, c.scrolls);
    }
}
