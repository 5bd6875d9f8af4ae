// Start-up of a run: the session's first values, the settings file and the opening of a
// research session. Which first window opens is the windows' part (app/ui/windows.h).
#pragma once

#include "app/home.h"
#include "session/session.h"

#include <QString>

namespace tarvelon {

// The program's directory with a final "/": the given directory made absolute, or the
// executable's directory when none is given.
QString ProgramDirectoryFor(const QString& home, const QString& executableDirectory);

// The values of a new run: score 0 at level 1, no file in play, feedback off, the log
// "logfile.txt" in the program's directory, the session's start read from the clock.
// Mode and ProgramDirectory must be set before.
void InitialiseSession(Session& session);

// Research mode only: locks the log (LockLogFile, which may move it to a numbered name), logs
// "Start: " with date and time, then asks for the class and the names ("TARVELON Research
// Mode") until each answer is not empty and logs them. Cancel in either prompt ends the
// program (EndProgram(0)) with nothing written.
void OpenResearchSession(Session& session);

// InitialiseSession, then tarvelon.ini from home.settingsDirectories with the default log in
// home.logDirectory, the values locked in home.lockDirectories over it, and in research mode the placeholders of the log's name ({user}, {host},
// {date}, {time}) filled in. Gives the log's name as the settings give it, before that.
QString ReadStartSettings(Session& session, const Home& home);

// All of the above but the first window: InitialiseSession, ReadSettings and, in research
// mode, OpenResearchSession.
void StartSession(Session& session);

// StartSession with the files where home puts them: the default log in home.logDirectory
// (made, private to the user, when research mode needs it and it is not the program's
// directory), tarvelon.ini looked for in home.settingsDirectories, and in research mode the
// placeholders of the log's name ({user}, {host}, {date}, {time}) filled in.
void StartSession(Session& session, const Home& home);

}  // namespace tarvelon
