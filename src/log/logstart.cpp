// Reading a session's start back and placing its entries on the calendar.
#include "log/logstart.h"

#include "log/logreader.h"
#include "platform/numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <map>
#include <optional>

namespace tarvelon {

namespace {

QList<QLocale> DateLocales()
{
    static const std::pair<QLocale::Language, QLocale::Territory> known[] = {
        {QLocale::C, QLocale::AnyTerritory},
        {QLocale::English, QLocale::UnitedKingdom},
        {QLocale::English, QLocale::UnitedStates},
        {QLocale::German, QLocale::Germany},
        {QLocale::French, QLocale::France},
        {QLocale::Spanish, QLocale::Spain},
        {QLocale::Dutch, QLocale::Netherlands},
    };
    QList<QLocale> locales{QLocale::system()};
    for (const auto& pair : known) {
        locales << QLocale(pair.first, pair.second);
    }
    return locales;
}

bool WritesTwelveHour(const QLocale& locale)
{
    return locale.timeFormat(QLocale::LongFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

// Two-digit years are read by Qt as 19xx or as years 0..99; the program exists since 2000.
QDate InThisCentury(QDate date)
{
    if (date.year() >= 0 && date.year() < 100) {
        return date.addYears(2000);
    }
    if (date.year() >= 1900 && date.year() < 1970) {
        return date.addYears(100);
    }
    return date;
}

// A locale's short and long date formats; with fourDigitYears the short format with its year
// written out ("M/d/yyyy" for "M/d/yy"), as Windows writes dates in most of the locales.
QStringList Formats(const QLocale& locale, bool fourDigitYears)
{
    QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    if (fourDigitYears) {
        if (shortFormat.contains(QLatin1String("yyyy")) || !shortFormat.contains(QLatin1String("yy"))) {
            return {};
        }
        return {shortFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"))};
    }
    return {shortFormat, locale.dateFormat(QLocale::LongFormat)};
}

// The date as the locales whose clock matches the time's read it. A date that two of them
// read differently is not read; one that none of them reads is tried in the others.
QDate ReadDate(const QString& text, bool twelveHour, bool fourDigitYears = false)
{
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid()) {
        return iso;
    }
    const QList<QLocale> locales = DateLocales();
    for (const bool matching : {true, false}) {
        QDate found;
        bool twoWays = false;
        for (const QLocale& locale : locales) {
            if ((WritesTwelveHour(locale) == twelveHour) != matching) {
                continue;
            }
            for (const QString& format : Formats(locale, fourDigitYears)) {
                const QDate date = InThisCentury(locale.toDate(text, format));
                if (!date.isValid()) {
                    continue;
                }
                if (found.isValid() && date != found) {
                    twoWays = true;
                }
                found = date;
            }
        }
        if (twoWays) {
            return {};
        }
        if (found.isValid()) {
            return found;
        }
    }
    // Read the way Windows writes a short date, only once no locale's own formats read it.
    return fourDigitYears ? QDate() : ReadDate(text, twelveHour, true);
}

// UTC, GMT or Z alone or with an offset, or an offset alone: seconds east of UTC.
std::optional<int> FixedOffset(const QString& name)
{
    static const QRegularExpression offset(
        QStringLiteral("^(?:UTC|GMT|UT)?\\s*(?:([+-])(\\d{1,2})(?::?(\\d{2}))?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    if (name == QLatin1String("Z")) {
        return 0;
    }
    const auto match = offset.match(name);
    if (name.isEmpty() || !match.hasMatch()) {
        return std::nullopt;
    }
    if (match.captured(1).isEmpty()) {
        return 0;  // UTC, GMT or UT alone
    }
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).toInt();
    if (hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    const int seconds = hours * 3600 + minutes * 60;
    return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

// Abbreviations that name one offset wherever the program is likely to run, in English and
// German. Others (IST, for one) name several zones and are not read.
std::optional<int> AbbreviationOffset(const QString& name)
{
    static const std::map<QString, int> hours{
        {QStringLiteral("WET"), 0},   {QStringLiteral("WEZ"), 0},   {QStringLiteral("WEST"), 1},
        {QStringLiteral("WESZ"), 1},  {QStringLiteral("BST"), 1},   {QStringLiteral("CET"), 1},
        {QStringLiteral("MEZ"), 1},   {QStringLiteral("CEST"), 2},  {QStringLiteral("MESZ"), 2},
        {QStringLiteral("EET"), 2},   {QStringLiteral("OEZ"), 2},   {QStringLiteral("EEST"), 3},
        {QStringLiteral("OESZ"), 3},  {QStringLiteral("EST"), -5},  {QStringLiteral("EDT"), -4},
        {QStringLiteral("CST"), -6},  {QStringLiteral("CDT"), -5},  {QStringLiteral("MST"), -7},
        {QStringLiteral("MDT"), -6},  {QStringLiteral("PST"), -8},  {QStringLiteral("PDT"), -7},
    };
    const auto found = hours.find(name.toUpper());
    if (found == hours.end()) {
        return std::nullopt;
    }
    return found->second * 3600;
}

int OffsetIn(const QTimeZone& zone, QDate date, QTime time)
{
    return zone.offsetFromUtc(QDateTime(date, time, zone));
}

}  // namespace

QTimeZone ZoneFromText(const QString& text)
{
    const QString name = text.trimmed();
    if (const auto offset = FixedOffset(name)) {
        return *offset == 0 ? QTimeZone::utc() : QTimeZone(*offset);
    }
    const QByteArray id = name.toUtf8();
    if (name.contains(QLatin1Char('/')) && QTimeZone::isTimeZoneIdAvailable(id)) {
        return QTimeZone(id);
    }
    return {};
}

StartReading ReadStart(const QString& text, const QTimeZone& fallback)
{
    const qsizetype comma = text.lastIndexOf(QLatin1String(", "));
    if (comma < 0) {
        return {{}, StartProblem::Unreadable};
    }
    static const QRegularExpression clock(QStringLiteral(
        "^(\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?\\s*(?:([AaPp]\\.?\\s?[Mm]\\.?)(?!\\p{L}))?\\s*(.*)$"));
    const auto match = clock.match(text.mid(comma + 2).trimmed());
    if (!match.hasMatch()) {
        return {{}, StartProblem::Unreadable};
    }
    const QString half = match.captured(4).toLower();
    const QDate date = ReadDate(text.left(comma).trimmed(), !half.isEmpty());
    int hour = match.captured(1).toInt();
    if (!half.isEmpty() && (hour < 1 || hour > 12)) {
        return {{}, StartProblem::Unreadable};
    }
    if (half.startsWith(QLatin1Char('p')) && hour < 12) {
        hour += 12;
    } else if (half.startsWith(QLatin1Char('a')) && hour == 12) {
        hour = 0;
    }
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid() || !time.isValid()) {
        return {{}, StartProblem::Unreadable};
    }
    // Some locales write the zone in brackets.
    QString zone = match.captured(5).trimmed();
    if (zone.startsWith(QLatin1Char('(')) && zone.endsWith(QLatin1Char(')'))) {
        zone = zone.mid(1, zone.size() - 2).trimmed();
    }
    std::optional<int> offset = FixedOffset(zone);
    if (!offset) {
        offset = AbbreviationOffset(zone);
    }
    if (!offset && zone.contains(QLatin1Char('/')) &&
        QTimeZone::isTimeZoneIdAvailable(zone.toUtf8())) {
        offset = OffsetIn(QTimeZone(zone.toUtf8()), date, time);
    }
    if (!offset) {
        if (!fallback.isValid()) {
            return {{}, zone.isEmpty() ? StartProblem::NoZone : StartProblem::UnknownZone};
        }
        offset = OffsetIn(fallback, date, time);
    }
    return {QDateTime(date, time, Qt::OffsetFromUTC, *offset), StartProblem::None};
}

QDateTime ParseStartText(const QString& text, const QTimeZone& fallback)
{
    return ReadStart(text, fallback).start;
}

namespace {

// "yyyy-MM-ddTHH:mm:ss+hh:mm" for a four-digit year, written digit by digit: a report writes
// one for every action.
QString IsoDigits(int year, int month, int day, int hour, int minute, int second, int offset)
{
    const int minutes = std::abs(offset) / 60;
    char text[] = "0000-00-00T00:00:00+00:00";
    auto put = [&text](int at, int number, int digits) {
        for (int i = digits - 1; i >= 0; --i, number /= 10) {
            text[at + i] = char('0' + number % 10);
        }
    };
    put(0, year, 4);
    put(5, month, 2);
    put(8, day, 2);
    put(11, hour, 2);
    put(14, minute, 2);
    put(17, second, 2);
    text[19] = offset < 0 ? '-' : '+';
    put(20, minutes / 60 % 100, 2);
    put(23, minutes % 60, 2);
    return QString::fromLatin1(text, sizeof text - 1);
}

// A log time (see LogEntry::time) in whole seconds, halves to even.
qint64 WholeSeconds(std::int64_t time)
{
    return static_cast<qint64>(RoundHalfEven(double(time) * 86400.0 / double(StampsPerDay)));
}

// The Gregorian date of a count of days since 1970-01-01.
void DateOfDays(qint64 days, int& year, int& month, int& day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shifted = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

QString IsoTime(const QDateTime& value)
{
    if (!value.isValid()) {
        return {};
    }
    const int offset = value.offsetFromUtc();
    const QDate date = value.date();
    if (date.year() < 1000 || date.year() > 9999) {
        const int minutes = std::abs(offset) / 60;
        return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
               (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
               QStringLiteral("%1:%2")
                   .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                   .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    const QTime time = value.time();
    return IsoDigits(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                     offset);
}

QString IsoEntryTime(const QDateTime& start, std::int64_t time)
{
    if (!start.isValid()) {
        return {};
    }
    // A start read from a log has a fixed offset, so the clock time is plain arithmetic.
    if (start.timeSpec() == Qt::OffsetFromUTC || start.timeSpec() == Qt::UTC) {
        const int offset = start.offsetFromUtc();
        const qint64 local = start.toSecsSinceEpoch() + offset + WholeSeconds(time);
        const qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
        const qint64 second = local - days * 86400;
        int year = 0;
        int month = 0;
        int day = 0;
        DateOfDays(days, year, month, day);
        if (year >= 1000 && year <= 9999) {
            return IsoDigits(year, month, day, int(second / 3600), int(second / 60 % 60), int(second % 60),
                             offset);
        }
    }
    return IsoTime(EntryTime(start, time));
}

QDateTime EntryTime(const QDateTime& start, std::int64_t time)
{
    if (!start.isValid()) {
        return {};
    }
    return start.addSecs(WholeSeconds(time));
}

}  // namespace tarvelon
