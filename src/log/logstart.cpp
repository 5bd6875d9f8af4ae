// Reading a session's start back and placing its entries on the calendar.
#include "log/logstart.h"

#include "log/logreader.h"
#include "platform/numbers.h"

#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QTimeZone>
#include <map>
#include <optional>

namespace tarvelon {

namespace {

QDate ReadDate(const QString& text)
{
    static const std::pair<QLocale::Language, QLocale::Territory> fallbacks[] = {
        {QLocale::C, QLocale::AnyTerritory},
        {QLocale::English, QLocale::UnitedKingdom},
        {QLocale::English, QLocale::UnitedStates},
        {QLocale::German, QLocale::Germany},
        {QLocale::French, QLocale::France},
        {QLocale::Dutch, QLocale::Netherlands},
    };
    QList<QLocale> locales{QLocale::system()};
    for (const auto& pair : fallbacks) {
        locales << QLocale(pair.first, pair.second);
    }
    for (const QLocale& locale : locales) {
        for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
            QDate date = locale.toDate(text, format);
            if (date.isValid()) {
                if (date.year() < 1970) {
                    date = date.addYears(100);
                }
                return date;
            }
        }
    }
    return QDate::fromString(text, Qt::ISODate);
}

std::optional<int> OffsetOf(const QString& zone, const QDateTime& local)
{
    const QString name = zone.trimmed();
    if (name.isEmpty()) {
        return std::nullopt;
    }
    static const QRegularExpression offset(
        QStringLiteral("^(?:UTC|GMT)?\\s*([+-])(\\d{1,2})(?::?(\\d{2}))?$"),
        QRegularExpression::CaseInsensitiveOption);
    if (name.compare(QLatin1String("UTC"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("GMT"), Qt::CaseInsensitive) == 0 ||
        name == QLatin1String("Z")) {
        return 0;
    }
    if (const auto match = offset.match(name); match.hasMatch()) {
        const int seconds = match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60;
        return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
    }
    const QTimeZone byName(name.toUtf8());
    if (byName.isValid()) {
        return byName.offsetFromUtc(QDateTime(local.date(), local.time(), byName));
    }
    // An abbreviation: the first zone that uses it on that day, remembered for later logs.
    static QMutex mutex;
    static std::map<QString, std::optional<QByteArray>> known;
    QMutexLocker lock(&mutex);
    auto found = known.find(name);
    if (found == known.end()) {
        std::optional<QByteArray> id;
        for (const QByteArray& candidate : QTimeZone::availableTimeZoneIds()) {
            const QTimeZone tz(candidate);
            if (tz.abbreviation(QDateTime(local.date(), local.time(), tz)) == name) {
                id = candidate;
                break;
            }
        }
        found = known.emplace(name, id).first;
    }
    if (!found->second) {
        return std::nullopt;
    }
    const QTimeZone tz(*found->second);
    return tz.offsetFromUtc(QDateTime(local.date(), local.time(), tz));
}

}  // namespace

QDateTime ParseStartText(const QString& text)
{
    const qsizetype comma = text.lastIndexOf(QLatin1String(", "));
    if (comma < 0) {
        return {};
    }
    const QDate date = ReadDate(text.left(comma).trimmed());
    static const QRegularExpression clock(QStringLiteral(
        "^(\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?\\s*([AaPp]\\.?\\s?[Mm]\\.?)?\\s*(.*)$"));
    const auto match = clock.match(text.mid(comma + 2).trimmed());
    if (!date.isValid() || !match.hasMatch()) {
        return {};
    }
    int hour = match.captured(1).toInt();
    const QString half = match.captured(4).toLower();
    if (half.startsWith(QLatin1Char('p')) && hour < 12) {
        hour += 12;
    } else if (half.startsWith(QLatin1Char('a')) && hour == 12) {
        hour = 0;
    }
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
    if (!time.isValid()) {
        return {};
    }
    const QDateTime local(date, time, Qt::UTC);
    const auto offset = OffsetOf(match.captured(5), local);
    if (!offset) {
        return {};
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
}

QString IsoTime(const QDateTime& value)
{
    if (!value.isValid()) {
        return {};
    }
    const int offset = value.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    const QDate date = value.date();
    if (date.year() < 1000 || date.year() > 9999) {
        return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
               (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
               QStringLiteral("%1:%2")
                   .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                   .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    // A report writes one for every action, so four-digit years are written digit by digit.
    const QTime time = value.time();
    char text[] = "0000-00-00T00:00:00+00:00";
    auto put = [&text](int at, int number, int digits) {
        for (int i = digits - 1; i >= 0; --i, number /= 10) {
            text[at + i] = char('0' + number % 10);
        }
    };
    put(0, date.year(), 4);
    put(5, date.month(), 2);
    put(8, date.day(), 2);
    put(11, time.hour(), 2);
    put(14, time.minute(), 2);
    put(17, time.second(), 2);
    text[19] = offset < 0 ? '-' : '+';
    put(20, minutes / 60 % 100, 2);
    put(23, minutes % 60, 2);
    return QString::fromLatin1(text, sizeof text - 1);
}

QDateTime EntryTime(const QDateTime& start, std::int64_t time)
{
    if (!start.isValid()) {
        return {};
    }
    const double seconds = RoundHalfEven(double(time) * 86400.0 / double(StampsPerDay));
    return start.addSecs(static_cast<qint64>(seconds));
}

}  // namespace tarvelon
