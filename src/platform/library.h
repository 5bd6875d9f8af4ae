// The program's private libraries, loaded at run time from the program's own folders: the
// windows, the sound and the video player. Loaded once and never unloaded.
#pragma once

#include <QString>

// A private library's file name: "lib<name>.so" on Linux, "lib<name>.dll" on Windows; the
// build gives the prefix and suffix its modules are made with.
#define TARVELON_LIBRARY_FILE(name) TARVELON_MODULE_PREFIX name TARVELON_MODULE_SUFFIX

namespace tarvelon {

// Loads the library at path; null, with the system's reason in error, when it cannot.
void* OpenLibrary(const QString& path, QString& error);

// The address of the function name exports; null, with the reason in error, when it has none.
void* LibraryFunction(void* library, const char* name, QString& error);

// The folder of the file (program or library) whose code holds address; empty when the system
// does not say.
QString FolderOfCode(const void* address);

// The folder of the running program's file, links resolved.
QString ProgramFolder();

}  // namespace tarvelon
