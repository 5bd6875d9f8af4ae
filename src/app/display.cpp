// Whether the windows have a display to open on.
#include "app/display.h"

#include <QStringList>

namespace tarvelon {

QString NoDisplayMessage(const QString& platform, const QString& display, const QString& waylandDisplay)
{
    // Qt takes a list of platforms to try, each with options after a colon.
    const QStringList names = platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entry : names) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (!display.isEmpty()) {
                return {};
            }
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (!waylandDisplay.isEmpty()) {
                return {};
            }
        } else if (!name.isEmpty()) {
            return {};
        }
    }
    if (names.isEmpty() && (!display.isEmpty() || !waylandDisplay.isEmpty())) {
        return {};
    }
    return QStringLiteral(
        "tarvelon: no display to open the windows on; set DISPLAY (or WAYLAND_DISPLAY), run it "
        "under xvfb-run -a, or set QT_QPA_PLATFORM=offscreen to run it without showing anything");
}

}  // namespace tarvelon
