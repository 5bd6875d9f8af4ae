// A Windows session always has its desktop: only a platform named in the environment that
// needs a display of its own (as under Wine, xcb) is looked at.
#include "app/display.h"

namespace tarvelon {

QString NoDisplayMessage()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        return {};
    }
    return NoDisplayMessage(platform, qEnvironmentVariable("DISPLAY"),
                            qEnvironmentVariable("WAYLAND_DISPLAY"));
}

}  // namespace tarvelon
