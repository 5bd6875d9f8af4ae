// Where a run keeps its files.
#include "app/home.h"

#include "app/programid.h"
#include "app/startup.h"
#include "platform/adminsettings.h"
#include "session/sessionlog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelon {

// Builds the paths a run searches and writes, without creating any folder or opening a settings
// file. ResolveHome starts it: it judges whether the executable's directory is writable, gathers
// the user's folders here, and HomeFor turns both into one Home. The administrator's folder can
// appear twice, as an ordinary settings folder and as one whose locks bind.
UserFolders StandardUserFolders()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QStringList system;
    // The folder an administrator named when deploying the program comes first.
    if (const QString admin = AdministratorSettingsFolder(); !admin.isEmpty()) {
        system << admin;
    }
    // Qt lists the writable location among the standard ones, so it is filtered out; otherwise the
    // user's folder would be searched a second time as a system one.
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation)) {
        if (QDir::cleanPath(folder) != QDir::cleanPath(config)) {
            system << folder;
        }
    }
    return {config, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), system, LabFolders()};
}

QStringList LabFolders()
{
    QStringList folders;
    if (const QString admin = AdministratorSettingsFolder(); !admin.isEmpty()) {
        folders << WithDirectorySeparator(QDir::cleanPath(admin));
    }
    const QString machine = WithDirectorySeparator(QDir::cleanPath(MachineSettingsFolder()));
    // The administrator may have named the machine folder itself, perhaps in other letter case; it
    // is then listed once.
    if (!folders.contains(machine, Qt::CaseInsensitive)) {
        folders << machine;
    }
    return folders;
}

Home HomeIn(const QString& programDirectory)
{
    const QString directory = WithDirectorySeparator(programDirectory);
    return {directory, {directory}, directory, {}};
}

Home HomeFor(const QString& homeOption, const QString& executableDirectory,
             bool executableDirectoryWritable, const UserFolders& user)
{
    const QString programDirectory = ProgramDirectoryFor(homeOption, executableDirectory);
    QStringList lab;
    for (const QString& folder : user.lab) {
        lab << WithDirectorySeparator(QDir::cleanPath(folder));
    }
    if (!homeOption.isEmpty() || executableDirectoryWritable) {
        Home home = HomeIn(programDirectory);
        home.lockDirectories = lab;
        return home;
    }
    // The order is the precedence: the first folder holding a settings file supplies all the
    // values, with no merging.
    QStringList settings{programDirectory, WithDirectorySeparator(QDir::cleanPath(user.config))};
    for (const QString& folder : user.systemConfig) {
        settings << WithDirectorySeparator(QDir::cleanPath(folder));
    }
    // For a program in /usr/bin this gives /usr/share/tarvelon/.
    settings << WithDirectorySeparator(
        QDir::cleanPath(QDir(executableDirectory).absoluteFilePath(QStringLiteral("../share/tarvelon"))));
    return {programDirectory, settings, WithDirectorySeparator(QDir::cleanPath(user.data)), lab};
}

bool IsWritableProgramDirectory(const QString& directory)
{
    const QFileInfo info(directory);
    if (!info.isDir() || !info.isWritable()) {
        return false;
    }
    return !IsInstalledProgramFolder(directory, QLatin1String(kProgramId));
}

Home ResolveHome(const QString& homeOption, const QString& executableDirectory)
{
    // A directory given with --home is taken as it is, with no test of its writability.
    const bool writable = homeOption.isEmpty() ? IsWritableProgramDirectory(executableDirectory) : true;
    return HomeFor(homeOption, executableDirectory, writable, StandardUserFolders());
}

}  // namespace tarvelon
