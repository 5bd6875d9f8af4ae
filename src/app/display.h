// Whether the windows have a display to open on, decided before Qt is started, which would
// abort without one.
#pragma once

#include <QString>

namespace tarvelon {

// Empty when the windows can open: QT_QPA_PLATFORM (platform) names a platform that needs no
// display (offscreen, minimal, vnc, a frame buffer), or the X or Wayland platform the run would
// use has its DISPLAY or WAYLAND_DISPLAY. Otherwise one line that says what to set.
QString NoDisplayMessage(const QString& platform, const QString& display, const QString& waylandDisplay);

// The same for this process's environment.
QString NoDisplayMessage();

}  // namespace tarvelon
