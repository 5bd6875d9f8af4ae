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

}  // namespace tarvelon
