// Starts the windowed program: the main window with the main menu, or the replay window.
#pragma once

#include "app/startoptions.h"

namespace tarvelon {

// Runs the event loop until the program ends; returns the exit status.
int RunWindows(int& argc, char** argv, const StartOptions& options);

}  // namespace tarvelon
