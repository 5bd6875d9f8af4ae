// Preloaded into the real program by the start-up benchmark (LD_PRELOAD): watches for the
// main menu's first painted frame, prints its moment and ends the program.
#include "startup_firstpaint.h"

namespace {

void WatchTheMainMenu()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaint(app, QStringLiteral("MainMenuForm")));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheMainMenu)
