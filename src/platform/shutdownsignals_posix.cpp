// Shutdown signals through a self-pipe: the handler only writes the signal's number into a
// socket, and a socket notifier reads it on the event loop.
#include "platform/shutdownsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvelon {

namespace {

// The handler writes to the first socket and the notifier reads the second. They are global
// because a signal handler is given no object to work on.
int signalSockets[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The actions found at construction, in the order of kSignals, for the destructor to put back.
struct sigaction previous[3];

// Runs in the middle of whatever the signal interrupted, so it may use only async-signal-safe
// calls such as write: no allocation, locks or Qt.
extern "C" void WriteSignal(int number)
{
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

// Exists only once the sockets do; the destructor takes a null watch_ to mean there is nothing to
// undo.
struct ShutdownSignals::Watch {
    QSocketNotifier* notifier = nullptr;
};

QString SignalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

ShutdownSignals::ShutdownSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        return;
    }
    watch_ = std::make_unique<Watch>();
    watch_->notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(watch_->notifier, &QSocketNotifier::activated, this, [this] {
        // Takes one byte per activation; the notifier fires again while more are waiting, so
        // requests arriving together are delivered one by one.
        unsigned char byte = 0;
        if (::read(signalSockets[1], &byte, 1) == 1) {
            Deliver(byte);
        }
    });

    // Handlers go in last, because a signal may arrive at once and needs the socket open.
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    // Lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], &action, &previous[i]);
    }
}

ShutdownSignals::~ShutdownSignals()
{
    if (!watch_) {
        return;
    }
    // The old actions return before the sockets close, so that a late signal cannot write to a
    // closed or reused descriptor.
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], &previous[i], nullptr);
    }
    delete watch_->notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void IgnoreFileSizeSignal()
{
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

void ShutdownSignals::Deliver(int number)
{
    Receive(number);
}

void ShutdownSignals::Receive(int number)
{
    // Calling an empty std::function would throw.
    if (onSignal_) {
        onSignal_(number);
    }
}

}  // namespace tarvelon
