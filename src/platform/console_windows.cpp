// The Windows console: binary standard output and error, and a console of the program's own
// let go of when the windows open.
#include "platform/console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace tarvelon {

void UseBinaryOutput()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void ReleaseOwnConsole()
{
    DWORD processes[2];
    // Only this process on its console: the system made it for the program.
    if (GetConsoleWindow() != nullptr && GetConsoleProcessList(processes, 2) == 1) {
        FreeConsole();
    }
}

void EndProcess(int status)
{
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(status));
    std::_Exit(status);
}

}  // namespace tarvelon
