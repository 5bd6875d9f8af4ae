// The folder of settings the installer recorded in the machine's registry.
#include "platform/adminsettings.h"

#include <QDir>
#include <QSettings>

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

bool IsInstalledProgramFolder(const QString& directory, const QString&)
{
    const QString installed = MachineValue(QStringLiteral("InstallFolder"));
    return !installed.isEmpty() &&
           QDir::cleanPath(installed).compare(QDir::cleanPath(directory), Qt::CaseInsensitive) == 0;
}

}  // namespace tarvelon
