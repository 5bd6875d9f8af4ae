// Windows folders carry their sharing in their access lists, which a new file inherits.
#include "platform/foldermode.h"

namespace tarvelon {

bool IsGroupSharedFolder(const QString&)
{
    return false;
}

}  // namespace tarvelon
