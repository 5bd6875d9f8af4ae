// Starts the windowed program: the main window with the main menu, or the replay window.
#pragma once

#include "app/startoptions.h"

namespace tarvelon {

class MainWindow;

// Start-up with the main window made on a session whose seams, Mode and ProgramDirectory
// are set: the session's first values, the settings file, the research session's prompts,
// then the first window (the main menu, or the replay window in replay mode).
void StartProgram(MainWindow& window, const StartOptions& options);

// The whole run on real windows, clock and dialogs; SIGTERM, SIGINT and SIGHUP end it as
// closing the main menu does. Returns the exit status.
int RunWindows(int& argc, char** argv, const StartOptions& options);

}  // namespace tarvelon
