// Whether an X or Wayland display is there, from the environment.
#include "app/display.h"

namespace tarvelon {

QString NoDisplayMessage()
{
    return NoDisplayMessage(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                            qEnvironmentVariable("WAYLAND_DISPLAY"));
}

}  // namespace tarvelon
