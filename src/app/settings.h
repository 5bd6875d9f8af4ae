// The settings file tarvelon.ini beside the program: feedback on or off, in research mode the
// directory and name of the log file, and the operating mode and language of a run started
// without them.
//
// Values 6 and 7 are "MODE=standard|free|research|replay" and "LANGUAGE=de" (a language code);
// empty, missing or anything else leaves the choice to the command line and the user's own
// language. In the administrator's file (home.lockDirectories) the marker [$i] after a value
// (after its closing quote: "FEEDBACK=Y" [$i]) locks it: that value holds for every user,
// whatever their own settings file, --home or the command line say.
#pragma once

#include "app/home.h"
#include "session/session.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tarvelon {

// The positions of the values in the settings file.
enum class SettingPosition { Feedback = 3, LogFolder = 4, LogName = 5, Mode = 6, Language = 7 };

// A value of a settings file, as the administrator's locks read it.
struct SettingValue {
    QString text;
    bool locked = false;  // followed by [$i]
};

// The first seven values of a settings file with their lock markers, read without asking
// anybody; empty when the file cannot be read.
std::vector<SettingValue> PeekSettings(const QString& path);

// A value the administrator fixed, and the file that fixes it.
struct LockedSetting {
    SettingPosition position;
    QString value;
    QString file;
};

// The locked values of the settings files in the folders, one per position: the first folder
// that locks a position decides it.
std::vector<LockedSetting> ReadLockedSettings(const QStringList& lockDirectories);

// The locked value at the position, or nullptr.
const LockedSetting* FindLock(const std::vector<LockedSetting>& locks, SettingPosition position);

// "MODE=research" and the like as a mode (case ignored); false for anything else.
bool ParseModeSetting(const QString& value, OperatingMode& mode);

// "LANGUAGE=de" as "de" (case of the key ignored); empty for anything else.
QString LanguageSetting(const QString& value);

// The value at the position as a run uses it: the locked one, else that of the first
// settings file found in home.settingsDirectories; empty when neither has one.
QString StartSetting(const Home& home, SettingPosition position);

// Sets the locked feedback, log folder and log name on the session (the last two in research
// mode only), as if the first settings file had them; a locked log folder "?" asks with GetDir.
void ApplyLockedSettings(Session& session, const std::vector<LockedSetting>& locks,
                         const QString& defaultLogDirectory);

// The settings file in the program's directory: "tarvelon.ini" in any letter case, or an empty
// text when there is none or the directory cannot be listed.
QString FindSettingsFile(const QString& programDirectory);

// Reads the settings file into the session, if there is one. Values 1 and 2 are ignored;
// value 3 "FEEDBACK=Y" / "FEEDBACK=N" (any case) switches FeedbackEnabled; in research mode
// value 4 sets LogDirectory ("" = the program's directory, "?" = ask with GetDir) and value 5
// LogFileName ("" = logfile.txt), each only while the file has more text. An error opening the
// file or reading values 1 to 3 asks Retry or Cancel ("TARVELON cannot read its settings"; "Disk error in
// TarvelonModule_Main" on standard error);
// Retry repeats the failed step, Cancel stops reading and keeps what was read.
void ReadSettings(Session& session);

// The first settings file found in the directories, in their order; empty when none has one.
QString FindSettingsFile(const QStringList& directories);

// ReadSettings with the first tarvelon.ini found in the directories, in their order; an empty
// log directory value (or the start of "?") is defaultLogDirectory instead of the program's.
void ReadSettings(Session& session, const QStringList& directories, const QString& defaultLogDirectory);

}  // namespace tarvelon
