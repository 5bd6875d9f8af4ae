// The moment a research session started, read back from its "Start: " entry, and the times
// of its entries on the calendar.
#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <cstdint>

namespace tarvelon {

// Why a start could not be placed on the calendar.
enum class StartProblem {
    None,
    Unreadable,   // no date and time in a form the program writes
    NoZone,       // date and time without a time zone
    UnknownZone,  // a time zone name or abbreviation not in the table
    TwoWays,      // a date that the locales' forms read as more than one day
};

struct StartReading {
    QDateTime start;  // invalid unless problem is None
    StartProblem problem = StartProblem::None;
    QList<QDate> dates;  // for TwoWays, the days it reads as, earliest first
};

// Reads the text after "Start: " as the program writes it: the date in a locale's short
// format, ", ", the time in a locale's long format with its time zone, in any locale of the
// system's locale data. A date is read by every short date form: the forms that write exactly
// that text decide (those that merely read it only when none does), and a date they read as
// more than one day is not read (TwoWays: "5/1/27" is 5 January in Australia, 1 May in the
// US); a 12-hour clock never decides between them. Two-digit years are 20xx. The zone may be
// UTC/GMT/Z, an offset (+01:00, UTC+1, GMT+01:00), an IANA name (Europe/Berlin) or one of the
// abbreviations that name one offset (CET/CEST, MEZ/MESZ, WET/WEST, BST, EET/EEST, the US
// EST/EDT, CST/CDT, MST/MDT, PST/PDT, the Australian AEST/AEDT, ACST/ACDT, AWST, NZST/NZDT,
// JST, KST, HKT, SGT, MSK, TRT), in brackets or not. A time with no zone or another zone is
// read in fallback when that is valid, and otherwise left unread: the fallback gives the zone
// alone, never the date. With dateLocale, a date read two ways is read as that locale writes
// it, when its form writes exactly that text.
StartReading ReadStart(const QString& text, const QTimeZone& fallback = {},
                       const QLocale* dateLocale = nullptr);

// ReadStart's time, invalid when it could not be read.
QDateTime ParseStartText(const QString& text, const QTimeZone& fallback = {},
                         const QLocale* dateLocale = nullptr);

// A zone given by a person: an IANA name, UTC/GMT, or an offset such as +01:00 or UTC+1.
// Invalid when the text is none of these.
QTimeZone ZoneFromText(const QString& text);

// ISO 8601 with the offset written out, e.g. 2026-12-15T09:44:03+01:00.
QString IsoTime(const QDateTime& value);

// start plus a log time (see LogEntry::time), to the nearest second.
QDateTime EntryTime(const QDateTime& start, std::int64_t time);

// IsoTime(EntryTime(start, time)), without making the time.
QString IsoEntryTime(const QDateTime& start, std::int64_t time);

// EntryTime(start, time).toUTC().toString("yyyy-MM-dd HH:mm:ss"), without making the time.
QString UtcEntryTime(const QDateTime& start, std::int64_t time);

}  // namespace tarvelon
