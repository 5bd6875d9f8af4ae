// A group-shared folder: the set-group-ID bit on a directory.
#include "platform/foldermode.h"

#include <QFile>
#include <sys/stat.h>

namespace tarvelon {

bool IsGroupSharedFolder(const QString& folder)
{
    struct stat info {};
    return ::stat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & S_ISGID) != 0;
}

}  // namespace tarvelon
