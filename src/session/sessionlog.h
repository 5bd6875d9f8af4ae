// The session log writer: in research mode every action is buffered with its time stamp and
// written in batches (at the separator, at an empty entry, at the 900th entry).
#pragma once

#include "session/logwords.h"
#include "session/session.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace tarvelon {

// The separator that the main menu logs each time it is shown: 21 equals signs.
inline const QString& LogSeparator()
{
    static const QString separator(LogWords::Separator);
    return separator;
}

// The directory with a final "/" added unless it already ends with "/", "\\" or ":".
QString WithDirectorySeparator(const QString& directory);

// Writes text to the log; returns at once outside research mode.
// The separator, an empty text and the 900th buffered entry write the buffer to
// LogDirectory + LogFileName as one batch. A disk error asks Retry or Cancel: Retry after a
// failed open asks for another directory with dialogs.GetDir (whose Cancel is the box's
// Cancel), Retry after a failed write cuts the file back to its length before the batch and
// writes the whole batch again, Cancel calls EndProgram(1). Only one batch is
// written at a time: an entry logged while the box is open waits in the buffer. A log the
// batch creates gets the modes of session/logfile.h; a run that locked its log locks it again
// in a directory chosen after a failed open.
void LogInput(Session& session, const QString& text);

// True when LogInput writes: only then need an entry be put together.
inline bool Logging(const Session& session)
{
    return session.Mode == OperatingMode::ResearchMode && !session.LogPaused;
}

// Runs action now, or, while a batch is being written, once it is in the file (never when
// the user cancels it). A later request replaces an earlier one still waiting.
void WhenLogWritten(Session& session, std::function<void()> action);
bool LogBeingWritten(const Session& session);

// The time stamp of a moment: days since the session's start (fraction only past one day)
// times 10 000 000, rounded halves to even.
std::int32_t LogStamp(DateTime sessionStart, DateTime now);

// The stamp of this moment in the session: the whole seconds the steady clock has run since
// the session's start, so that a change of summer time or of the system's clock moves no
// stamp.
std::int32_t SessionLogStamp(const Session& session);

}  // namespace tarvelon
