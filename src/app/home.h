// Where a run keeps its files: the program's directory, the folders searched for tarvelon.ini
// and the default directory of the research log. A program run from a folder it may write
// keeps everything there; an installed one reads settings beside it, then in the user's
// configuration folder, then in the system-wide ones (/etc/xdg/tarvelon), then the defaults
// the installation ships (../share/tarvelon beside the program's folder), and logs into the
// user's data folder. Whatever the administrator's folder locks holds in every case, --home
// included.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelon {

struct Home {
    QString programDirectory;         // with a final "/"
    QStringList settingsDirectories;  // searched in this order for tarvelon.ini, each with "/"
    QString logDirectory;             // the default directory of the research log, with "/"
    QStringList lockDirectories;      // whose tarvelon.ini may lock values for every user
};

// The user's folders that stand in for a program directory the program may not write.
struct UserFolders {
    QString config;
    QString data;
    QStringList systemConfig;  // the system-wide configuration folders, most important first
    QStringList lab;           // the administrator's folders, whose locks bind every run
};

// The administrator's folders, whose locks bind every run: the folder named when the program
// was deployed (Windows' MSI), if any, then the machine's settings folder (/etc/xdg/tarvelon
// for an installation in /usr, %ProgramData%\tarvelon on Windows); no setting of the
// environment moves them.
QStringList LabFolders();

// The application's configuration and data folders from QStandardPaths; the system-wide ones
// follow XDG_CONFIG_DIRS (default /etc/xdg), each with the program's folder name.
UserFolders StandardUserFolders();

// Everything in one directory: the program's directory given with --home, or a writable one.
Home HomeIn(const QString& programDirectory);

// With --home (homeOption not empty) everything is in that directory. Otherwise the program's
// directory is the executable's: everything is there when it is writable; when not, settings
// are looked for there, then in user.config, then in each of user.systemConfig, then in the
// installation's defaults (../share/tarvelon), and the log goes to user.data. Every Home has
// user.lab as its lockDirectories.
Home HomeFor(const QString& homeOption, const QString& executableDirectory,
             bool executableDirectoryWritable, const UserFolders& user);

// Whether a running program may write into its directory: the file system lets it, and the
// directory is not the program folder of an installation (IsInstalledProgramFolder: the
// desktop entry in ../share/applications, or the MSI's folder on Windows). The second test
// holds for administrators too, whom permission bits do not stop.
bool IsWritableProgramDirectory(const QString& directory);

// HomeFor with the directory's real writability and the standard user folders.
Home ResolveHome(const QString& homeOption, const QString& executableDirectory);

}  // namespace tarvelon
