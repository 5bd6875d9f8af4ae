// What the installation tells about the program: whether a folder is an installed program's
// (which the program never writes into), and a folder of settings for every user that an
// administrator names when deploying it, read before the system's own configuration folders.
#pragma once

#include <QString>

namespace tarvelon {

// On Windows the folder the installer recorded (the MSI's SETTINGSFOLDER property, in
// HKEY_LOCAL_MACHINE\Software\TARVELON, value SettingsFolder); empty when none was given.
// On Linux always empty: the administrator edits the system-wide file the package installs
// (/etc/xdg/tarvelon/tarvelon.ini), which the configuration folders already name.
QString AdministratorSettingsFolder();

// The machine's folder of the program's settings for every user, which the program compiles
// in and no setting of the environment moves: on Linux the system's configuration folder the
// program was built for (/etc/xdg/tarvelon for an installation in /usr); on Windows
// %ProgramData%\tarvelon, where the MSI installs the system's tarvelon.ini.
QString MachineSettingsFolder();

// Whether directory holds an installed copy of the program: on Linux one with its desktop
// entry in ../share/applications (programId.desktop); on Windows the folder the MSI recorded
// (HKEY_LOCAL_MACHINE\Software\TARVELON, value InstallFolder). Administrators may write
// there, but the program keeps its files in the user's folders all the same.
bool IsInstalledProgramFolder(const QString& directory, const QString& programId);

}  // namespace tarvelon
