// Linux has its administrator's settings in /etc/xdg, among the configuration folders.
#include "platform/adminsettings.h"

#include <QDir>
#include <QFileInfo>

namespace tarvelon {

QString AdministratorSettingsFolder()
{
    return {};
}

QString MachineSettingsFolder()
{
#ifdef TARVELON_LAB_FOLDER
    return QStringLiteral(TARVELON_LAB_FOLDER);
#else
    return QStringLiteral("/etc/xdg/tarvelon");
#endif
}

bool IsInstalledProgramFolder(const QString& directory, const QString& programId)
{
    const QString desktopEntry = QStringLiteral("../share/applications/%1.desktop").arg(programId);
    return QFileInfo::exists(QDir(directory).filePath(desktopEntry));
}

}  // namespace tarvelon
