// Loading the windows' library.
#include "app/windowslibrary.h"

#include "platform/library.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace tarvelon {

// Looks through the folders in order for the windows' library, loads the first copy found and
// hands control to its entry point, whose return value becomes the exit status. Only a missing
// file moves the search on: a copy that exists but does not load, or lacks the entry point, ends
// the run with 2 even if a later folder holds another.
int RunWindowsLibrary(const QStringList& folders, const char* version, int& argc, char** argv,
                      const StartOptions& options)
{
    QStringList searched;
    for (const QString& folder : folders) {
        searched << QDir::cleanPath(folder);
        const QString path = searched.last() + QLatin1Char('/') + QLatin1String(kWindowsLibraryFile);
        if (!QFileInfo::exists(path)) {
            continue;
        }
        // Never unloaded: the windows run until the program ends.
        QString error;
        void* library = OpenLibrary(path, error);
        if (library == nullptr) {
            std::fprintf(stderr, "tarvelon: the windows cannot be opened: %s\n", qPrintable(error));
            return 2;
        }
        const auto entry =
            reinterpret_cast<WindowsEntry>(LibraryFunction(library, kWindowsEntryName, error));
        if (entry == nullptr) {
            std::fprintf(stderr, "tarvelon: the windows cannot be opened: %s has no %s\n",
                         qPrintable(path), kWindowsEntryName);
            return 2;
        }
        // argc and options go over by address, so both must stay alive until the entry point
        // returns.
        return entry(version, &argc, argv, &options);
    }
    std::fprintf(stderr, "tarvelon: the windows cannot be opened: %s is in none of %s\n",
                 kWindowsLibraryFile, qPrintable(searched.join(QLatin1String(", "))));
    return 2;
}

}  // namespace tarvelon
