// The machine's name; the account's is in account_posix.cpp and account_windows.cpp.
#include "platform/account.h"

#include <QSysInfo>

namespace tarvelon {

QString ShortHostName()
{
    return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
}

}  // namespace tarvelon
