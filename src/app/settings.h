// The settings file tarvelon.ini beside the program: feedback on or off, and in research mode
// the directory and name of the log file.
#pragma once

#include "session/session.h"

#include <QString>
#include <QStringList>

namespace tarvelon {

// The settings file in the program's directory: "tarvelon.ini" in any letter case, or an empty
// text when there is none or the directory cannot be listed.
QString FindSettingsFile(const QString& programDirectory);

// Reads the settings file into the session, if there is one. Values 1 and 2 are ignored;
// value 3 "FEEDBACK=Y" / "FEEDBACK=N" (any case) switches FeedbackEnabled; in research mode
// value 4 sets LogDirectory ("" = the program's directory, "?" = ask with GetDir) and value 5
// LogFileName ("" = logfile.txt), each only while the file has more text. An error opening the
// file or reading values 1 to 3 asks Retry or Cancel ("Disk error in TarvelonModule_Main");
// Retry repeats the failed step, Cancel stops reading and keeps what was read.
void ReadSettings(Session& session);

// The first settings file found in the directories, in their order; empty when none has one.
QString FindSettingsFile(const QStringList& directories);

// ReadSettings with the first tarvelon.ini found in the directories, in their order; an empty
// log directory value (or the start of "?") is defaultLogDirectory instead of the program's.
void ReadSettings(Session& session, const QStringList& directories, const QString& defaultLogDirectory);

}  // namespace tarvelon
