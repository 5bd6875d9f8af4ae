// The program's console: its standard streams and, on Windows, the console window itself.
#pragma once

namespace tarvelon {

// Standard output and error carry the bytes the program writes, unchanged: on Windows they
// would otherwise be text streams that turn every "\n" into "\r\n", so that a report piped
// or redirected differs from the one written on Linux. Nothing to do on POSIX systems.
void UseBinaryOutput();

// Before the windows open: a console the system opened for the program alone (started from
// the Start menu or Explorer, not from a command prompt) is closed, so that no empty console
// window stands beside the program's. Nothing to do on POSIX systems, where a program started
// from a desktop gets no terminal.
void ReleaseOwnConsole();

// Ends the process with status once the program has closed everything it wrote: standard
// streams are flushed, and on Windows the process ends at once, without the libraries' own
// detach routines, where the C++ run-time's thread bookkeeping can hang the end of a process
// that ran threads. On POSIX systems an ordinary exit.
[[noreturn]] void EndProcess(int status);

}  // namespace tarvelon
