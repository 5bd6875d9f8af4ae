// Loading the player of a class recording.
#include "log/ui/recordingplayer.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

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
        Dl_info self{};
        if (dladdr(reinterpret_cast<void*>(&LoadVideo), &self) == 0 || self.dli_fname == nullptr) {
            result.unavailable = QStringLiteral("the program's folder is not known");
            return result;
        }
        const QString path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath() +
                             QLatin1Char('/') + QLatin1String(kVideoLibraryFile);
        void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            result.unavailable = QString::fromLocal8Bit(dlerror());
            return result;
        }
        result.entry = reinterpret_cast<VideoEntry>(dlsym(library, kVideoEntryName));
        if (result.entry == nullptr) {
            result.unavailable = QString::fromLocal8Bit(dlerror());
        }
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
