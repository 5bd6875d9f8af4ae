// The moment a research session started, read back from its "Start: " entry, and the times
// of its entries on the calendar.
#pragma once

#include <QDateTime>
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
};

struct StartReading {
    QDateTime start;  // invalid unless problem is None
    StartProblem problem = StartProblem::None;
};

// Reads the text after "Start: " as the program writes it: the date in a locale's short
// format, ", ", the time in a locale's long format with its time zone. Dates are read in the
// C, British, American, German, French, Spanish and Dutch forms and the system's; a 12-hour
// time goes with the American month-first date, a 24-hour one with the day-first dates, and a
// date these still read two ways is not read. Two-digit years are 20xx. The zone may be
// UTC/GMT/Z, an offset (+01:00, UTC+1, GMT+01:00), an IANA name (Europe/Berlin) or one of the
// abbreviations CET/CEST, MEZ/MESZ, WET/WEST, BST, EET/EEST and the US EST/EDT, CST/CDT,
// MST/MDT, PST/PDT. A time with no zone or another zone is read in fallback when that is
// valid, and otherwise left unread.
StartReading ReadStart(const QString& text, const QTimeZone& fallback = {});

// ReadStart's time, invalid when it could not be read.
QDateTime ParseStartText(const QString& text, const QTimeZone& fallback = {});

// A zone given by a person: an IANA name, UTC/GMT, or an offset such as +01:00 or UTC+1.
// Invalid when the text is none of these.
QTimeZone ZoneFromText(const QString& text);

// ISO 8601 with the offset written out, e.g. 2026-12-15T09:44:03+01:00.
QString IsoTime(const QDateTime& value);

// start plus a log time (see LogEntry::time), to the nearest second.
QDateTime EntryTime(const QDateTime& start, std::int64_t time);

// IsoTime(EntryTime(start, time)), without making the time.
QString IsoEntryTime(const QDateTime& start, std::int64_t time);

}  // namespace tarvelon
