// Log file names for a lab: the settings file's log name may hold placeholders, so that pupils
// on many machines writing to one shared folder each get a file of their own.
#pragma once

#include "platform/clock.h"

#include <QString>

namespace tarvelon {

// What the placeholders stand for.
struct LogNameFields {
    QString user;    // {user}: the login name
    QString host;    // {host}: the machine's short host name
    DateTime start;  // {date}: the session's start as 2026-12-15; {time}: as 093005
};

// The name with {user}, {host}, {date} and {time} replaced (in any letter case). The login
// and host name are reduced to letters, digits, ".", "-" and "_" (anything else becomes "_";
// an empty one "unknown"), so a placeholder never adds a folder or a hidden file. A name
// without placeholders comes back unchanged; an unknown {word} is kept as written.
QString ExpandLogFileName(const QString& name, const LogNameFields& fields);

// The login and host of this run, with the session's start.
LogNameFields CurrentLogNameFields(DateTime start);

}  // namespace tarvelon
