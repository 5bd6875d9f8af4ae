// The program's private libraries through the Windows loader.
#include "platform/library.h"

#include <QDir>
#include <QFileInfo>
#include <windows.h>

namespace tarvelon {

namespace {

// Reads the thread's last error code first, since later system calls can replace it.
QString LastError()
{
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    // With the allocate flag the system makes the buffer itself and stores its address in text,
    // hence the cast of a pointer to a pointer; LocalFree has to release it.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // Trimming drops the line break that system messages end with; a code without a message gives
    // a text such as "error 126".
    QString message = length > 0 ? QString::fromWCharArray(text, length).trimmed()
                                 : QStringLiteral("error %1").arg(code);
    LocalFree(text);
    return message;
}

}  // namespace

void* OpenLibrary(const QString& path, QString& error)
{
    // The library's own folder is searched for the libraries it needs (Qt's, beside it).
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    // The first search flag needs path to be absolute.
    HMODULE library = LoadLibraryExW(native.c_str(), nullptr,
                                     LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (library == nullptr) {
        error = path + QStringLiteral(": ") + LastError();
    }
    return reinterpret_cast<void*>(library);
}

void* LibraryFunction(void* library, const char* name, QString& error)
{
    FARPROC function = GetProcAddress(reinterpret_cast<HMODULE>(library), name);
    if (function == nullptr) {
        error = LastError();
    }
    return reinterpret_cast<void*>(function);
}

namespace {

QString FolderOfModule(HMODULE module)
{
    wchar_t path[32768];
    const DWORD length = GetModuleFileNameW(module, path, DWORD(std::size(path)));
    // A length equal to the buffer's size means the path was cut short, so it counts as a failure.
    if (length == 0 || length >= std::size(path)) {
        return {};
    }
    return QFileInfo(QDir::fromNativeSeparators(QString::fromWCharArray(path, length))).absolutePath();
}

}  // namespace

QString FolderOfCode(const void* address)
{
    HMODULE module = nullptr;
    // The first flag makes the second argument an address inside the module, not a name; the
    // second takes no reference, so no FreeLibrary is owed.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &module)) {
        return {};
    }
    return FolderOfModule(module);
}

QString ProgramFolder()
{
    // A null module stands for the process's own executable.
    return FolderOfModule(nullptr);
}

}  // namespace tarvelon
