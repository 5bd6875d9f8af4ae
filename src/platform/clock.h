// The clock seam: date-times as days (time of day as fraction), read to the whole second.
#pragma once

#include <QDateTime>
#include <QString>

namespace tarvelon {

// A date-time as a number of days since 1899-12-30, the time of day as the fraction.
using DateTime = double;

DateTime ToDateTime(const QDateTime& moment);
QDateTime FromDateTime(DateTime value);

class Clock {
public:
    virtual ~Clock() = default;
    // The present date-time, read to the whole second.
    virtual DateTime Now() const = 0;
    // Seconds since midnight with their fraction (the replay's timer base).
    virtual double SecondsSinceMidnight() const = 0;
    // Seconds, with their fraction, on a clock that runs forward at a steady rate from an
    // origin of its own: a change of summer time or a clock set by hand does not move it.
    // Only differences of two readings mean anything.
    virtual double SteadySeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    double SecondsSinceMidnight() const override;
    double SteadySeconds() const override;
};

// A clock that says what it is told; tests and the replay set it. AdvanceSeconds is time
// passing: every reading moves on. Set is the date-time alone changing (the clock set by
// hand, summer time beginning): the steady reading stays where it was.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime now = 46000.5) : now_(now) {}
    DateTime Now() const override { return now_; }
    double SecondsSinceMidnight() const override { return seconds_; }
    double SteadySeconds() const override { return steady_; }
    void Set(DateTime now) { now_ = now; }
    void AdvanceSeconds(double seconds)
    {
        now_ += seconds / 86400.0;
        seconds_ += seconds;
        steady_ += seconds;
    }

private:
    DateTime now_;
    double seconds_ = 0;
    double steady_ = 0;
};

// "Start: " date and time texts in the system's short date and long time formats.
QString ShortDateText(DateTime value);
QString LongTimeText(DateTime value);

}  // namespace tarvelon
