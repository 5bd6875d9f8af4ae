// Starts the windowed program: the main window with the main menu, or the replay window.
#pragma once

#include "app/home.h"
#include "app/startoptions.h"

#include <functional>

namespace tarvelon {

class MainWindow;

// Start-up with the main window made on a session whose seams, Mode and ProgramDirectory
// are set: the session's first values, the settings file, the research session's prompts,
// then the first window (the main menu, or the replay window in replay mode).
void StartProgram(MainWindow& window, const StartOptions& options);

// StartProgram with the settings and the default log where home puts them.
void StartProgram(MainWindow& window, const StartOptions& options, const Home& home);

// The whole run on real windows, clock and dialogs; SIGTERM, SIGINT and SIGHUP end it as
// closing the main menu does. onStarted, when given, runs once the first window is shown
// (the start-up benchmark watches for its first frame). Returns the exit status.
int RunWindows(int& argc, char** argv, const StartOptions& options,
               const std::function<void(MainWindow&)>& onStarted = {});

}  // namespace tarvelon
