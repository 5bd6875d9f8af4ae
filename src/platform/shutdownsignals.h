// The system asking the program to end, turned into a call on the event loop, where the
// program can log and end in order. On Linux these are the signals SIGTERM (shutdown, kill),
// SIGINT (Ctrl+C) and SIGHUP (the terminal closed); SIGXFSZ is ignored, so that an exceeded
// file-size limit is a write error. On Windows they are the console's control events (Ctrl+C,
// Ctrl+Break, the console closed, logoff, shutdown) and the session's end that the system
// announces to every window (WM_QUERYENDSESSION, WM_ENDSESSION).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace tarvelon {

class ShutdownSignals : public QObject {
public:
    // Installs the handlers; only one instance may exist at a time. onSignal runs on the
    // thread of the event loop, once per request received, with the signal's number (on
    // Windows the console control event's number, or kSessionEnding).
    explicit ShutdownSignals(std::function<void(int)> onSignal, QObject* parent = nullptr);
    ~ShutdownSignals() override;

    // The number a Windows session's end (logoff, shutdown) is reported with.
    static constexpr int kSessionEnding = 0x10000;

    // Hands a request received on any path to onSignal; called on the event loop's thread.
    void Deliver(int number);

private:
    void Receive(int number);

    struct Watch;
    std::function<void(int)> onSignal_;
    std::unique_ptr<Watch> watch_;
};

// How the system asked the program to end, as the log says it: on Linux the signal's name
// ("SIGTERM", "SIGINT", "SIGHUP", "signal 7" for another), on Windows "logout" for the
// session's end or a logoff, "shutdown", "Ctrl+C", "Ctrl+Break" or "console closed".
QString SignalName(int signal);

// Makes a write past the file-size limit (ulimit -f, RLIMIT_FSIZE) fail with EFBIG instead of
// ending the process with SIGXFSZ, so that it reaches the program as a disk error it can report
// and recover from, without a half-written line. Called once at start, before any file is
// written; the setting is inherited by child processes. Windows has no such limit nor signal: a
// full disk is a write error there already.
void IgnoreFileSizeSignal();

}  // namespace tarvelon
