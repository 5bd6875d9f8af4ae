// The folders of settings for every user: the one the installer recorded in the machine's
// registry and the machine's ProgramData.
#include "platform/adminsettings.h"

#include <QDir>
#include <QSettings>

#include <windows.h>
#include <shlobj.h>

namespace tarvelon {

namespace {

QString MachineValue(const QString& name)
{
    const QSettings machine(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\TARVELON"),
                            QSettings::NativeFormat);
    const QString value = machine.value(name).toString().trimmed();
    return value.isEmpty() ? QString() : QDir::fromNativeSeparators(value);
}

}  // namespace

QString AdministratorSettingsFolder()
{
    return MachineValue(QStringLiteral("SettingsFolder"));
}

QString MachineSettingsFolder()
{
    // The system's own ProgramData, not the environment's %ProgramData%, which a user may set.
    QString folder;
    PWSTR path = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &path))) {
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    }
    CoTaskMemFree(path);
    if (folder.isEmpty()) {
        folder = QStringLiteral("C:/ProgramData");
    }
    return QDir(folder).filePath(QStringLiteral("tarvelon"));
}

bool IsInstalledProgramFolder(const QString& directory, const QString&)
{
    const QString installed = MachineValue(QStringLiteral("InstallFolder"));
    return !installed.isEmpty() &&
           QDir::cleanPath(installed).compare(QDir::cleanPath(directory), Qt::CaseInsensitive) == 0;
}

}  // namespace tarvelon
