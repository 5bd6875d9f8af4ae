// Whether the windows have a display to open on, from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY.
#include "app/display.h"

#include <gtest/gtest.h>

using namespace tarvelon;

// Runs combinations of platform, X display and Wayland display through NoDisplayMessage, whose
// empty answer means that windows can open. With no platform named either display is enough, while
// xcb and wayland each need their own kind.
TEST(DisplayTest, WindowsOpenOnlyWhereThereIsADisplay)
{
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool opens;
    };
    // A platform may be more than a bare name: "wayland;xcb" opens on ":0" because one entry of
    // the list fits, and "vnc:size=800x600" needs no display despite its options.
    const Case cases[] = {
        {"", "", "", false},
        {"", ":0", "", true},
        {"", "", "wayland-0", true},
        {"xcb", "", "wayland-0", false},
        {"xcb", ":99", "", true},
        {"wayland", ":0", "", false},
        {"wayland-egl", "", "wayland-1", true},
        {"wayland;xcb", ":0", "", true},
        {"offscreen", "", "", true},
        {"minimal", "", "", true},
        {"vnc:size=800x600", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " / " + c.display + " / " + c.wayland);
        const QString message = NoDisplayMessage(QString::fromUtf8(c.platform), QString::fromUtf8(c.display),
                                                 QString::fromUtf8(c.wayland));
        EXPECT_EQ(message.isEmpty(), c.opens);
        if (!c.opens) {
            EXPECT_FALSE(message.contains(QLatin1Char('\n')));
            EXPECT_TRUE(message.contains(QStringLiteral("DISPLAY")));
            EXPECT_TRUE(message.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen")));
        }
    }
}
