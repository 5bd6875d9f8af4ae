// The windows live in a library of their own (libtarvelon-windows.so, .dll on Windows) that the program loads
// only when it opens them, so that the command-line forms start on QtCore alone.
#pragma once

#include "app/startoptions.h"
#include "platform/library.h"

#include <QStringList>

namespace tarvelon {

// The library's file name, and the name it exports its entry point under.
inline constexpr char kWindowsLibraryFile[] = TARVELON_LIBRARY_FILE("tarvelon-windows");
inline constexpr char kWindowsEntryName[] = "tarvelon_windows_main";

// The entry point: runs the windows on the options the program has read and returns the exit
// status. version is the program's; a library of another version refuses to run.
using WindowsEntry = int (*)(const char* version, int* argc, char** argv, const StartOptions* options);

// Loads the library from the first of folders that holds it and runs the windows. When it
// cannot be loaded, says why on standard error and returns 2.
int RunWindowsLibrary(const QStringList& folders, const char* version, int& argc, char** argv,
                      const StartOptions& options);

}  // namespace tarvelon
