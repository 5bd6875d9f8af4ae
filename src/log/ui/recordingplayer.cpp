// Loading the player of a class recording.
#include "log/ui/recordingplayer.h"

#include "platform/library.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tarvelon {

namespace {

struct Loaded {
    VideoEntry entry = nullptr;
    QString unavailable;
};

// The video library's entry point, loaded once, from the folder of the file this code is in
// (the windows' library, or a program linked with the windows).
const Loaded& LoadVideo()
{
    static const Loaded loaded = [] {
        Loaded result;
#ifdef TARVELON_NO_RECORDING_PLAYER
        // Built without a media framework (the Windows build): no player library to look for.
        result.unavailable = QCoreApplication::translate(
            "RecordingPlayer", "recordings are not available in this build of TARVELON");
        return result;
#endif
        const QString folder = FolderOfCode(reinterpret_cast<const void*>(&LoadVideo));
        if (folder.isEmpty()) {
            result.unavailable = QStringLiteral("the program's folder is not known");
            return result;
        }
        const QString path = folder + QLatin1Char('/') + QLatin1String(kVideoLibraryFile);
        void* library = OpenLibrary(path, result.unavailable);
        if (library == nullptr) {
            return result;
        }
        result.entry = reinterpret_cast<VideoEntry>(
            LibraryFunction(library, kVideoEntryName, result.unavailable));
        return result;
    }();
    return loaded;
}

}  // namespace

std::unique_ptr<RecordingPlayer> MakeRecordingPlayer(QWidget* parent, QString& unavailable)
{
    const Loaded& loaded = LoadVideo();
    if (loaded.entry == nullptr) {
        unavailable = loaded.unavailable;
        return nullptr;
    }
    return std::unique_ptr<RecordingPlayer>(loaded.entry(parent, &unavailable));
}

bool RecordingsPlayable(QString& unavailable)
{
    static const QString reason = [] {
        QString why;
        if (!MakeRecordingPlayer(nullptr, why) && why.isEmpty()) {
            why = QStringLiteral("no media framework");
        }
        return why;
    }();
    unavailable = reason;
    return reason.isEmpty();
}

}  // namespace tarvelon
