// System clock and date-time conversions.
#include "platform/clock.h"

#include <QLocale>
#include <QTimeZone>
#include <chrono>
#include <cmath>

namespace tarvelon {

namespace {
const QDateTime& Epoch()
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::LocalTime);
    return epoch;
}
}  // namespace

DateTime ToDateTime(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    const double days = static_cast<double>(Epoch().date().daysTo(date));
    const double seconds = time.hour() * 3600.0 + time.minute() * 60.0 + time.second();
    return days + seconds / 86400.0;
}

// Rounding to the nearest second absorbs the floating-point error of the day fraction.
QDateTime FromDateTime(DateTime value)
{
    // Floor keeps the fraction positive before the epoch too: -0.25 becomes day -1 and 64800 s,
    // 18:00 on 1899-12-29.
    const double days = std::floor(value);
    const auto seconds = static_cast<int>(std::lround((value - days) * 86400.0));
    QDate date = Epoch().date().addDays(static_cast<qint64>(days));
    // A fraction less than half a second short of midnight rounds to 86400, which addSecs would
    // wrap to 00:00 of the same day, so the date moves on instead.
    if (seconds >= 86400) {
        return QDateTime(date.addDays(1), QTime(0, 0), Qt::LocalTime);
    }
    return QDateTime(date, QTime(0, 0).addSecs(seconds), Qt::LocalTime);
}

DateTime SystemClock::Now() const
{
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return ToDateTime(now);
}

double SystemClock::SecondsSinceMidnight() const
{
    // Wall-clock time, so the value falls back to 0 at midnight.
    return QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
}

double SystemClock::SteadySeconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

// The user's locale with the forms of the locale data: on Linux the system's locale is that
// already; on Windows it takes the forms the user set in the system's settings, which no
// reader of logs knows (the short date with its year in full, a long time without its zone),
// so the program writes its starts there as the same locale writes them on Linux, and a log
// reads alike whichever system wrote it.
QLocale WritingLocale()
{
#ifdef Q_OS_WIN
    return QLocale(QLocale::system().name());
#else
    return QLocale::system();
#endif
}

}  // namespace

QString ShortDateText(DateTime value)
{
    return WritingLocale().toString(FromDateTime(value).date(), QLocale::ShortFormat);
}

QString LongTimeText(DateTime value)
{
    return WritingLocale().toString(FromDateTime(value).time(), QLocale::LongFormat);
}

}  // namespace tarvelon
