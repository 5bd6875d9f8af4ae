// The system asking the program to end: SIGTERM (shutdown, kill), SIGINT (Ctrl+C) and SIGHUP
// (the terminal closed) are turned into a call on the event loop, where the program can log
// and end in order.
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

    void SetHandler(std::function<void(int)> onSignal) { onSignal_ = std::move(onSignal); }

private:
    void Receive();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tarvelon
