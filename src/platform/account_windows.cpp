// The account, from the system's logon session.
#include "platform/account.h"

#include <windows.h>

namespace tarvelon {

QString LoginName()
{
    wchar_t name[257];
    DWORD length = DWORD(std::size(name));
    if (GetUserNameW(name, &length) && length > 1) {
        return QString::fromWCharArray(name, int(length) - 1);
    }
    return qEnvironmentVariable("USERNAME");
}

}  // namespace tarvelon
