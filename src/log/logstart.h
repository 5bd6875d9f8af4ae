// The moment a research session started, read back from its "Start: " entry, and the times
// of its entries on the calendar.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace tarvelon {

// Reads the text after "Start: " as the program writes it: the date in a locale's short
// format, ", ", the time in a locale's long format with its time zone. The date is tried in
// the system's locale first, then in the C, British, American, German, French and Dutch
// ones; two-digit years are taken as 20xx. The zone may be UTC or GMT with or without an
// offset, an offset alone, a zone name or a zone abbreviation. An invalid value when the date,
// the time or the zone cannot be read.
QDateTime ParseStartText(const QString& text);

// ISO 8601 with the offset written out, e.g. 2026-12-15T09:44:03+01:00.
QString IsoTime(const QDateTime& value);

// start plus a log time (see LogEntry::time), to the nearest second.
QDateTime EntryTime(const QDateTime& start, std::int64_t time);

}  // namespace tarvelon
