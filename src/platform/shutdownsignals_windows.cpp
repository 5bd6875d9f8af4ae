// Shutdown requests on Windows: the console's control events, which arrive on a thread of
// their own and are passed to the event loop, and the session's end, which the system sends
// to every top-level window and which a native event filter sees before Qt does.
#include "platform/shutdownsignals.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <windows.h>

namespace tarvelon {

namespace {

std::atomic<ShutdownSignals*> instance{nullptr};

BOOL WINAPI ConsoleControl(DWORD event)
{
    ShutdownSignals* target = instance.load();
    if (target == nullptr) {
        return FALSE;
    }
    QMetaObject::invokeMethod(target, [target, event] { target->Deliver(int(event)); },
                              Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // The system ends the process as soon as this returns: the event loop ends it first,
        // as Quit does, within the few seconds the system waits.
        Sleep(10000);
    }
    return TRUE;
}

}  // namespace

QString SignalName(int signal)
{
    switch (signal) {
    case ShutdownSignals::kSessionEnding:
    case CTRL_LOGOFF_EVENT:
        return QStringLiteral("logout");
    case CTRL_SHUTDOWN_EVENT:
        return QStringLiteral("shutdown");
    case CTRL_C_EVENT:
        return QStringLiteral("Ctrl+C");
    case CTRL_BREAK_EVENT:
        return QStringLiteral("Ctrl+Break");
    case CTRL_CLOSE_EVENT:
        return QStringLiteral("console closed");
    default:
        return QStringLiteral("event %1").arg(signal);
    }
}

struct ShutdownSignals::Watch final : QAbstractNativeEventFilter {
    explicit Watch(ShutdownSignals* owner) : owner(owner) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override
    {
        if (type != "windows_generic_MSG" && type != "windows_dispatcher_MSG") {
            return false;
        }
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_QUERYENDSESSION) {
            // The session may end; the program ends as Quit does, on the event loop, unless
            // the session's end comes first.
            *result = TRUE;
            QMetaObject::invokeMethod(owner, [this] { owner->Deliver(kSessionEnding); },
                                      Qt::QueuedConnection);
            return true;
        }
        if (msg->message == WM_ENDSESSION) {
            *result = 0;
            if (msg->wParam) {
                // The process ends when this returns: no later turn of the event loop.
                owner->Deliver(kSessionEnding);
            }
            return true;
        }
        return false;
    }

    ShutdownSignals* owner;
    bool sessionEnded = false;
};

ShutdownSignals::ShutdownSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)), watch_(std::make_unique<Watch>(this))
{
    instance.store(this);
    SetConsoleCtrlHandler(ConsoleControl, TRUE);
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(watch_.get());
    }
}

ShutdownSignals::~ShutdownSignals()
{
    SetConsoleCtrlHandler(ConsoleControl, FALSE);
    instance.store(nullptr);
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(watch_.get());
    }
}

// No file-size signal to ignore: a write past what the disk holds fails as a write error.
void IgnoreFileSizeSignal() {}

void ShutdownSignals::Deliver(int number)
{
    // A session's end is announced twice (the query, then the end): it is answered once.
    if (number == kSessionEnding) {
        if (watch_->sessionEnded) {
            return;
        }
        watch_->sessionEnded = true;
    }
    Receive(number);
}

void ShutdownSignals::Receive(int number)
{
    if (onSignal_) {
        onSignal_(number);
    }
}

}  // namespace tarvelon
