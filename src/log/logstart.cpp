// Reading a session's start back and placing its entries on the calendar.
#include "log/logstart.h"

#include "log/logreader.h"
#include "platform/numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <map>
#include <optional>
#include <vector>
#include <algorithm>

namespace tarvelon {

namespace {

// A short date form one of the system's locales writes: the locale (for its digits and month
// names) and its format.
struct DateForm {
    QLocale locale;
    QString format;
    QString shape;  // its dates with each run of digits as "#"; empty for month names
};

// Text with each run of digits, in any script, as one "#": "5/1/27" and "28/12/27" are alike.
QString Shape(const QString& text)
{
    QString shape;
    bool inDigits = false;
    for (const char32_t c : text.toUcs4()) {
        const bool digit = QChar::isDigit(c);
        if (digit && !inDigits) {
            shape += QLatin1Char('#');
        } else if (!digit) {
            shape += QString::fromUcs4(&c, 1);
        }
        inDigits = digit;
    }
    return shape;
}

// Every short date form the locale data knows, each once, the C locale's first: the dates the
// program writes, in whatever locale it runs.
const std::vector<DateForm>& DateForms()
{
    static const std::vector<DateForm> forms = [] {
        std::vector<DateForm> list;
        QSet<QString> seen;
        QList<QLocale> locales{QLocale::c(), QLocale::system()};
        locales += QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            const QString format = locale.dateFormat(QLocale::ShortFormat);
            // Formats of numbers alone read alike in every locale of the same digits; month
            // names are the locale's own.
            QString key = format + QLatin1Char('|') + locale.zeroDigit();
            if (format.contains(QLatin1String("MMM"))) {
                key += QLatin1Char('|') + locale.name();
            }
            if (!seen.contains(key)) {
                seen.insert(key);
                const bool names = format.contains(QLatin1String("MMM"));
                list.push_back({locale, format, names ? QString() : Shape(locale.toString(QDate(2027, 12, 28), format))});
            }
        }
        return list;
    }();
    return forms;
}

// Two-digit years are read by Qt as 19xx or as years 0..99; the program exists since 2000.
QDate InThisCentury(QDate date)
{
    // Year 24 becomes 2024. An invalid date reports year 0 and comes through here too; addYears
    // leaves it invalid for the caller's check.
    if (date.year() >= 0 && date.year() < 100) {
        return date.addYears(2000);
    }
    // 1924 becomes 2024, while 1970 to 1999 stay as they are.
    if (date.year() >= 1900 && date.year() < 1970) {
        return date.addYears(100);
    }
    return date;
}

// The dates text stands for: those of the forms that write exactly text for them (the form a
// program wrote it in is among them), or, when none does, those the forms read from it.
// Several dates mean the text is read two ways, and the caller reads none of them.
QList<QDate> ReadDates(const QString& text)
{
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid()) {
        return {iso};
    }
    const QString shape = Shape(text);
    for (const bool exact : {true, false}) {
        QList<QDate> found;
        for (const DateForm& form : DateForms()) {
            // A form writes only texts of its own shape; reading is tried on all.
            if (exact && !form.shape.isEmpty() && form.shape != shape) {
                continue;
            }
            const QDate date = InThisCentury(form.locale.toDate(text, form.format));
            if (!date.isValid() || (exact && form.locale.toString(date, form.format) != text)) {
                continue;
            }
            if (!found.contains(date)) {
                found << date;
            }
        }
        if (!found.isEmpty()) {
            std::sort(found.begin(), found.end());
            return found;
        }
    }
    return {};
}

// A long time form of the locale data, as a pattern: which group holds the hour, the minutes,
// the seconds, the half of the day and the zone.
struct TimeForm {
    QRegularExpression pattern;
    int hour = 0, minute = 0, second = 0, half = 0, zone = 0;
    QString am, pm;
};

TimeForm MakeTimeForm(const QLocale& locale, const QString& format)
{
    TimeForm form;
    form.am = locale.amText();
    form.pm = locale.pmText();
    QString pattern = QStringLiteral("^\\s*");
    int group = 0;
    const QString number = QStringLiteral("(\\p{Nd}{1,2})");
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        if (c == QLatin1Char('\'')) {
            // A quoted literal; '' is a quote.
            qsizetype j = i + 1;
            QString literal;
            while (j < format.size()) {
                if (format[j] == QLatin1Char('\'')) {
                    if (j + 1 < format.size() && format[j + 1] == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += format[j++];
            }
            pattern += run == 2 ? QStringLiteral("'") : QRegularExpression::escape(literal);
            i = run == 2 ? i + 2 : j + 1;
            continue;
        }
        if (c == QLatin1Char('h') || c == QLatin1Char('H')) {
            pattern += number;
            form.hour = ++group;
        } else if (c == QLatin1Char('m')) {
            pattern += number;
            form.minute = ++group;
        } else if (c == QLatin1Char('s')) {
            pattern += number;
            form.second = ++group;
        } else if (c == QLatin1Char('z')) {
            pattern += QStringLiteral("\\p{Nd}{1,3}");
        } else if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
            // "AP", "ap" and "A", "a" alike: the locale's words and the English ones.
            if (i + run < format.size() && (format[i + run] == QLatin1Char('p') || format[i + run] == QLatin1Char('P'))) {
                ++run;
            }
            pattern += QStringLiteral("(%1|%2|a\\.?\\s?m\\.?|p\\.?\\s?m\\.?)(?!\\p{L})")
                           .arg(QRegularExpression::escape(form.am), QRegularExpression::escape(form.pm));
            form.half = ++group;
        } else if (c == QLatin1Char('t')) {
            pattern += QStringLiteral("(.*?)");
            form.zone = ++group;
        } else if (c.isSpace()) {
            pattern += QStringLiteral("\\s*");
        } else {
            pattern += QRegularExpression::escape(QString(c).repeated(run));
        }
        i += run;
    }
    pattern += QStringLiteral("\\s*$");
    form.pattern = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption);
    // Compiled now, while one thread makes the table: the report's workers share it.
    form.pattern.optimize();
    return form;
}

// Every long time form the locale data knows, each once.
const std::vector<TimeForm>& TimeForms()
{
    static const std::vector<TimeForm> forms = [] {
        std::vector<TimeForm> list;
        QSet<QString> seen;
        QList<QLocale> locales{QLocale::c(), QLocale::system()};
        locales += QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            const QString format = locale.timeFormat(QLocale::LongFormat);
            const bool half = format.contains(QLatin1Char('a'), Qt::CaseInsensitive);
            const QString key = half ? format + QLatin1Char('|') + locale.amText() + QLatin1Char('|') + locale.pmText()
                                     : format;
            if (!seen.contains(key)) {
                seen.insert(key);
                list.push_back(MakeTimeForm(locale, format));
            }
        }
        // The forms with a half of the day come first: "10:05:09 PM UTC" is no 24-hour time
        // in the zone "PM UTC", in any language.
        std::stable_partition(list.begin(), list.end(), [](const TimeForm& form) { return form.half != 0; });
        return list;
    }();
    return forms;
}

int DigitsValue(const QString& digits)
{
    int value = 0;
    for (const char32_t c : digits.toUcs4()) {
        value = value * 10 + QChar::digitValue(c);
    }
    return value;
}

std::optional<int> FixedOffset(const QString& name);
std::optional<int> AbbreviationOffset(const QString& name);

// A clock time and the zone's text after (or before) it.
struct ClockReading {
    QTime time;
    QString zone;
};

// The time as one of the long time forms writes it, or as hours, minutes and perhaps seconds
// with ":" or "." between them, a 12-hour marker and the zone after them.
std::optional<ClockReading> ReadClock(const QString& text)
{
    static const QRegularExpression halfWord(QStringLiteral("^[AaPp]\\.?\\s?[Mm]\\.?(?!\\p{L})"));
    static const QRegularExpression plain(QStringLiteral(
        "^(\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?\\s*(?:([AaPp]\\.?\\s?[Mm]\\.?)(?!\\p{L}))?\\s*(.*)$"));
    auto reading = [](int hour, int minute, int second, const QString& half, bool pm,
                      const QString& zone) -> std::optional<ClockReading> {
        if (!half.isEmpty()) {
            if (hour < 1 || hour > 12) {
                return std::nullopt;
            }
            hour = hour % 12 + (pm ? 12 : 0);
        }
        const QTime time(hour, minute, second);
        if (!time.isValid()) {
            return std::nullopt;
        }
        return ClockReading{time, zone};
    };
    // The common case, digits with ":" or "." and a zone the report knows after them (and so no
    // half of the day in another language between), is read at once.
    if (const QRegularExpressionMatch match = plain.match(text.trimmed()); match.hasMatch()) {
        const QString zone = match.captured(5).trimmed();
        if (FixedOffset(zone) || AbbreviationOffset(zone)) {
            const QString half = match.captured(4);
            if (auto read = reading(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                                    half, half.startsWith(QLatin1Char('p'), Qt::CaseInsensitive), zone)) {
                return read;
            }
        }
    }
    for (const TimeForm& form : TimeForms()) {
        const QRegularExpressionMatch match = form.pattern.match(text);
        if (!match.hasMatch() || form.hour == 0 || form.minute == 0) {
            continue;
        }
        QString zone = form.zone ? match.captured(form.zone).trimmed() : QString();
        // "13:00:00 PM PST" is no 24-hour time in the zone "PM PST".
        if (form.half == 0 && halfWord.match(zone).hasMatch()) {
            continue;
        }
        const QString half = form.half ? match.captured(form.half) : QString();
        const bool pm = !half.isEmpty() && (half.compare(form.pm, Qt::CaseInsensitive) == 0 ||
                                            half.startsWith(QLatin1Char('p'), Qt::CaseInsensitive));
        const bool am = half.compare(form.am, Qt::CaseInsensitive) == 0;
        if (auto read = reading(DigitsValue(match.captured(form.hour)), DigitsValue(match.captured(form.minute)),
                                form.second ? DigitsValue(match.captured(form.second)) : 0, half, pm && !am, zone)) {
            return read;
        }
    }
    const QRegularExpressionMatch match = plain.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString half = match.captured(4);
    return reading(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), half,
                   half.startsWith(QLatin1Char('p'), Qt::CaseInsensitive), match.captured(5).trimmed());
}

// UTC, GMT or Z alone or with an offset, or an offset alone: seconds east of UTC.
std::optional<int> FixedOffset(const QString& name)
{
    // "+530" reads as 5 and 30, because the hours give back a digit when the minutes need two.
    static const QRegularExpression offset(
        QStringLiteral("^(?:UTC|GMT|UT)?\\s*(?:([+-])(\\d{1,2})(?::?(\\d{2}))?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    if (name == QLatin1String("Z")) {
        return 0;
    }
    const auto match = offset.match(name);
    // Every part of the pattern is optional, so an empty name would match and pass for UTC; it has
    // to count as no zone.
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
    // Minutes left out read as 0. "+5:30" gives 19800; the sign is applied to the sum, so "-3:30"
    // gives -12600.
    const int seconds = hours * 3600 + minutes * 60;
    return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

// Abbreviations that name one offset wherever the program is likely to run, in English and
// German. Others (IST, for one) name several zones and are not read; CST is the US one.
std::optional<int> AbbreviationOffset(const QString& name)
{
    static const std::map<QString, int> minutes{
        {QStringLiteral("WET"), 0},     {QStringLiteral("WEZ"), 0},     {QStringLiteral("WEST"), 60},
        {QStringLiteral("WESZ"), 60},   {QStringLiteral("BST"), 60},    {QStringLiteral("CET"), 60},
        {QStringLiteral("MEZ"), 60},    {QStringLiteral("CEST"), 120},  {QStringLiteral("MESZ"), 120},
        {QStringLiteral("EET"), 120},   {QStringLiteral("OEZ"), 120},   {QStringLiteral("EEST"), 180},
        {QStringLiteral("OESZ"), 180},  {QStringLiteral("EST"), -300},  {QStringLiteral("EDT"), -240},
        {QStringLiteral("CST"), -360},  {QStringLiteral("CDT"), -300},  {QStringLiteral("MST"), -420},
        {QStringLiteral("MDT"), -360},  {QStringLiteral("PST"), -480},  {QStringLiteral("PDT"), -420},
        {QStringLiteral("AEST"), 600},  {QStringLiteral("AEDT"), 660},  {QStringLiteral("ACST"), 570},
        {QStringLiteral("ACDT"), 630},  {QStringLiteral("AWST"), 480},  {QStringLiteral("NZST"), 720},
        {QStringLiteral("NZDT"), 780},  {QStringLiteral("JST"), 540},   {QStringLiteral("KST"), 540},
        {QStringLiteral("HKT"), 480},   {QStringLiteral("SGT"), 480},   {QStringLiteral("MSK"), 180},
        {QStringLiteral("TRT"), 180},
    };
    const auto found = minutes.find(name.toUpper());
    if (found == minutes.end()) {
        return std::nullopt;
    }
    return found->second * 60;
}

int OffsetIn(const QTimeZone& zone, QDate date, QTime time)
{
    // The offset depends on the date: Europe/Berlin gives 3600 in January and 7200 in July.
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
    // The slash is required, so a short name such as "CET" is refused here although ReadStart
    // accepts it in a log. The invalid zone returned below tells the caller.
    if (name.contains(QLatin1Char('/')) && QTimeZone::isTimeZoneIdAvailable(id)) {
        return QTimeZone(id);
    }
    return {};
}

StartReading ReadStart(const QString& text, const QTimeZone& fallback, const QLocale* dateLocale)
{
    // The date, ", " and the time: a short date holds no ", ", though some times do.
    const qsizetype comma = text.indexOf(QLatin1String(", "));
    if (comma < 0) {
        return {{}, StartProblem::Unreadable, {}};
    }
    const std::optional<ClockReading> clock = ReadClock(text.mid(comma + 2));
    const QString dateText = text.left(comma).trimmed();
    QList<QDate> dates = ReadDates(dateText);
    if (dates.size() > 1 && dateLocale != nullptr) {
        // The researcher names the locale the logs were written in: its form decides.
        const QString format = dateLocale->dateFormat(QLocale::ShortFormat);
        const QDate date = InThisCentury(dateLocale->toDate(dateText, format));
        if (date.isValid() && dateLocale->toString(date, format) == dateText) {
            dates = {date};
        }
    }
    if (!clock || dates.isEmpty()) {
        return {{}, StartProblem::Unreadable, {}};
    }
    if (dates.size() > 1) {
        return {{}, StartProblem::TwoWays, dates};
    }
    const QDate date = dates.front();
    const QTime time = clock->time;
    // Some locales write the zone in brackets.
    QString zone = clock->zone;
    if ((zone.startsWith(QLatin1Char('(')) && zone.endsWith(QLatin1Char(')'))) ||
        (zone.startsWith(QLatin1Char('[')) && zone.endsWith(QLatin1Char(']')))) {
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
            return {{}, zone.isEmpty() ? StartProblem::NoZone : StartProblem::UnknownZone, {}};
        }
        offset = OffsetIn(fallback, date, time);
    }
    return {QDateTime(date, time, Qt::OffsetFromUTC, *offset), StartProblem::None, {}};
}

QDateTime ParseStartText(const QString& text, const QTimeZone& fallback, const QLocale* dateLocale)
{
    return ReadStart(text, fallback, dateLocale).start;
}

namespace {

// Writes number into text[at .. at + digits) with leading zeros.
void PutDigits(char* text, int at, qint64 number, int digits)
{
    for (int i = digits - 1; i >= 0; --i, number /= 10) {
        text[at + i] = char('0' + number % 10);
    }
}

// "yyyy-MM-dd?HH:mm:ss" into text's first 19 characters (whatever stands at the tenth), for a
// four-digit year: a report writes one for every action, so digit by digit.
void PutDateAndTime(char* text, int year, int month, int day, int hour, int minute, int second)
{
    PutDigits(text, 0, year, 4);
    PutDigits(text, 5, month, 2);
    PutDigits(text, 8, day, 2);
    PutDigits(text, 11, hour, 2);
    PutDigits(text, 14, minute, 2);
    PutDigits(text, 17, second, 2);
}

// "yyyy-MM-ddTHH:mm:ss+hh:mm" for a four-digit year.
QString IsoDigits(int year, int month, int day, int hour, int minute, int second, int offset)
{
    const int minutes = std::abs(offset) / 60;
    char text[] = "0000-00-00T00:00:00+00:00";
    PutDateAndTime(text, year, month, day, hour, minute, second);
    text[19] = offset < 0 ? '-' : '+';
    PutDigits(text, 20, minutes / 60 % 100, 2);
    PutDigits(text, 23, minutes % 60, 2);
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
    // Counts from 1 March of year 0 instead, so that a leap day falls at the end of its year. Day
    // 0 then gives era 4, year 369 of it and day 306, which is 1 January 1970.
    days += 719468;
    // 146097 days make 400 Gregorian years. The adjustment rounds down for negative counts,
    // keeping dayOfEra within 0 to 146096.
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0; five of them from March on take 153 days. 10 and 11 are
    // January and February, which belong to the next calendar year.
    const qint64 shifted = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// A moment on the calendar as plain numbers: its day and the second of that day.
struct CalendarMoment {
    int year = 0;
    int month = 0;
    int day = 0;
    qint64 second = 0;  // of the day, 0 to 86399

    int Hour() const { return int(second / 3600); }
    int Minute() const { return int(second / 60 % 60); }
    int Second() const { return int(second % 60); }
};

// The moment `time` after a start with a fixed offset on a whole second, on the calendar of
// that offset (or of UTC), worked out by plain arithmetic; nothing for any other start (a
// start read from a log always has such an offset; the seconds before 1970 count towards a
// whole second) or for a year that is not written with four digits.
std::optional<CalendarMoment> ArithmeticMoment(const QDateTime& start, std::int64_t time, bool utc)
{
    if (!start.isValid()) {
        return std::nullopt;
    }
    const Qt::TimeSpec kind = start.timeSpec();
    const qint64 startMSecs = start.toMSecsSinceEpoch();
    if ((kind != Qt::OffsetFromUTC && kind != Qt::UTC) || startMSecs % 1000 != 0) {
        return std::nullopt;
    }
    const qint64 seconds = startMSecs / 1000 + (utc ? 0 : start.offsetFromUtc()) + WholeSeconds(time);
    const qint64 days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    CalendarMoment moment;
    moment.second = seconds - days * 86400;
    DateOfDays(days, moment.year, moment.month, moment.day);
    if (moment.year < 1000 || moment.year > 9999) {
        return std::nullopt;
    }
    return moment;
}

}  // namespace

QString IsoTime(const QDateTime& value)
{
    if (!value.isValid()) {
        return {};
    }
    const int offset = value.offsetFromUtc();
    const QDate date = value.date();
    // IsoDigits holds four year digits and would cut 12024 to 2024, so other years are formatted
    // by Qt.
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
    if (const std::optional<CalendarMoment> m = ArithmeticMoment(start, time, false)) {
        return IsoDigits(m->year, m->month, m->day, m->Hour(), m->Minute(), m->Second(),
                         start.offsetFromUtc());
    }
    return IsoTime(EntryTime(start, time));
}

QString UtcEntryTime(const QDateTime& start, std::int64_t time)
{
    if (const std::optional<CalendarMoment> m = ArithmeticMoment(start, time, true)) {
        char text[] = "0000-00-00 00:00:00";
        PutDateAndTime(text, m->year, m->month, m->day, m->Hour(), m->Minute(), m->Second());
        return QString::fromLatin1(text, sizeof text - 1);
    }
    return EntryTime(start, time).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime EntryTime(const QDateTime& start, std::int64_t time)
{
    if (!start.isValid()) {
        return {};
    }
    // Adds elapsed seconds, so for a start in a zone with summer time the clock time and offset
    // may shift along the way.
    return start.addSecs(WholeSeconds(time));
}

}  // namespace tarvelon
