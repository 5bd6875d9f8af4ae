// The command line of the windowed program: --mode, --home, --log, --video, --mute, --lang,
// --help, --version, --print-config.
#pragma once

#include "app/home.h"
#include "platform/commandline.h"
#include "session/session.h"

#include <QString>
#include <QStringList>

namespace tarvelon {

struct StartOptions {
    OperatingMode mode = OperatingMode::StandardMode;
    bool modeGiven = false;  // by --mode or --log
    QString home;     // the program's directory; empty: the executable's directory
    QString logFile;  // a log to open at once in replay mode
    QString videoFile;  // a class recording to open beside the replay
    bool mute = false;  // no sounds
    QString language;   // the windows' language (--lang); empty: the user's own
    bool help = false;
    bool version = false;
    bool printConfig = false;  // say which settings file is read and where the log goes
    QString editFile;  // `tarvelon edit FILE`: open "Make a file of equations" on it
};

// Reads the options; false with a reason for anything it does not understand.
bool ParseStartOptions(const QStringList& args, StartOptions& options, QString& error);

// The settings' operating mode and language (values 6 and 7) where the command line gives
// none, and the administrator's locked ones over everything. Gives a sentence for each option
// a lock overrules.
QStringList ApplySettingsToOptions(StartOptions& options, const Home& home);

// The name of the mode as --mode takes it.
QString ModeName(OperatingMode mode);

// The windowed program's command line, which ParseStartOptions reads.
const CommandLineForm& StartForm();

// The forms the usage lists after the commands': "tarvelon COMMAND --help",
// "tarvelon --print-config ..." and "tarvelon --help | --version". Shown only; the program's
// own options and the commands read the arguments.
const QList<CommandLineForm>& ClosingForms();

// The program's usage: its own options, then each command's usage line as given, then the
// help of its own options.
QString UsageText(const QStringList& commandUsages);

}  // namespace tarvelon
