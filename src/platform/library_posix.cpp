// The program's private libraries through the dynamic loader.
#include "platform/library.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace tarvelon {

void* OpenLibrary(const QString& path, QString& error)
{
    // RTLD_NOW binds all the functions the library needs at load, so an unresolved one is reported
    // here and not at its first call; RTLD_LOCAL keeps its symbols out of the lookups of libraries
    // loaded later.
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        error = QString::fromLocal8Bit(dlerror());
    }
    return library;
}

void* LibraryFunction(void* library, const char* name, QString& error)
{
    void* function = dlsym(library, name);
    if (function == nullptr) {
        error = QString::fromLocal8Bit(dlerror());
    }
    return function;
}

QString FolderOfCode(const void* address)
{
    Dl_info self{};
    // Here 0 means failure, the reverse of most system calls.
    if (dladdr(address, &self) == 0 || self.dli_fname == nullptr) {
        return {};
    }
    return QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
}

QString ProgramFolder()
{
    // The kernel keeps this link pointing at the running executable.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

}  // namespace tarvelon
