// The account and the machine, from the system.
#include "platform/account.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace tarvelon {

// The password entry of the effective user comes first; USER, then LOGNAME, are asked only when
// there is no entry or it has no name.
QString LoginName()
{
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name) {
        return QString::fromLocal8Bit(entry->pw_name);
    }
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

QString ShortHostName()
{
    return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
}

}  // namespace tarvelon
