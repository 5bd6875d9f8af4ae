// A console control event for the Windows program under Wine: starts the command line given
// on this helper's console, waits until the file READY exists, then sends every process on
// the console EVENT (c: Ctrl+C, break: Ctrl+Break) and waits for the program to end. Exits
// with the program's status, or 100 and a word on standard error when it could not do its
// part. Wine gives the helper a console only on a terminal (script(1) makes one).
// Usage: windows_consolectrl.exe c|break READY PROGRAM.exe [ARG...]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The command line of the arguments from the given one on, each quoted.
std::wstring CommandLineFrom(int argc, wchar_t** argv, int first)
{
    std::wstring line;
    for (int i = first; i < argc; ++i) {
        if (!line.empty()) {
            line += L' ';
        }
        line += L'"';
        line += argv[i];
        line += L'"';
    }
    return line;
}

// The helper itself stays for the event it sends.
BOOL WINAPI Stay(DWORD) { return TRUE; }

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool ctrlC = argc >= 4 && std::wstring(argv[1]) == L"c";
    if (argc < 4 || (!ctrlC && std::wstring(argv[1]) != L"break")) {
        std::fprintf(stderr, "usage: windows_consolectrl.exe c|break READY PROGRAM.exe [ARG...]\n");
        return 100;
    }
    const wchar_t* ready = argv[2];
    std::wstring line = CommandLineFrom(argc, argv, 3);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "windows_consolectrl: cannot start the program (%lu)\n", GetLastError());
        return 100;
    }
    while (GetFileAttributesW(ready) == INVALID_FILE_ATTRIBUTES) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "windows_consolectrl: the program ended before it was ready\n");
            return 100;
        }
    }
    // Set only now, as the program would inherit what the helper does with Ctrl+C.
    SetConsoleCtrlHandler(Stay, TRUE);
    if (!GenerateConsoleCtrlEvent(ctrlC ? CTRL_C_EVENT : CTRL_BREAK_EVENT, 0)) {
        std::fprintf(stderr, "windows_consolectrl: the event was not sent (%lu)\n", GetLastError());
        TerminateProcess(process.hProcess, 100);
        return 100;
    }
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "windows_consolectrl: the program did not end on the event\n");
        TerminateProcess(process.hProcess, 100);
        return 100;
    }
    DWORD status = 100;
    GetExitCodeProcess(process.hProcess, &status);
    return int(status);
}
