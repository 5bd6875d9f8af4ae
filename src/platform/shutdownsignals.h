// The system asking the program to end: SIGTERM (shutdown, kill), SIGINT (Ctrl+C) and SIGHUP
// (the terminal closed) are turned into a call on the event loop, where the program can log
// and end in order. SIGXFSZ is ignored, so that an exceeded file-size limit is a write error.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tarvelon {

class ShutdownSignals : public QObject {
public:
    // Installs the handlers; only one instance may exist at a time. onSignal runs on the
    // thread of the event loop, once per signal received, with the signal's number.
    explicit ShutdownSignals(std::function<void(int)> onSignal, QObject* parent = nullptr);
    ~ShutdownSignals() override;

private:
    void Receive();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

// Makes a write past the file-size limit (ulimit -f, RLIMIT_FSIZE) fail with EFBIG instead of
// ending the process with SIGXFSZ, so that it reaches the program as a disk error it can report
// and recover from, without a half-written line. Called once at start, before any file is
// written; the setting is inherited by child processes.
void IgnoreFileSizeSignal();

}  // namespace tarvelon
