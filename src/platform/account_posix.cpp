// The account, from the system's user database.
#include "platform/account.h"

#include <pwd.h>
#include <unistd.h>

namespace tarvelon {

QString LoginName()
{
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name) {
        return QString::fromLocal8Bit(entry->pw_name);
    }
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

}  // namespace tarvelon
