// The first-paint probe of the start-up programs: prints the moment (CLOCK_MONOTONIC,
// nanoseconds) at which a widget's first paint has been done, then ends the program.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <utility>

inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Installed on the widget itself, or on the application with the name of the widget to watch.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QObject* parent = nullptr, QString name = {}) : QObject(parent), name_(std::move(name)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && (name_.isEmpty() || watched->objectName() == name_)) {
            seen_ = true;
            // Taken once the paint has been handled and the frame flushed.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", MonotonicNanoseconds());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString name_;
    bool seen_ = false;
};
