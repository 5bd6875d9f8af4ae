// The beep on the sound card.
#include "platform/ui/beeper.h"

#include "platform/beeps.h"

#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <dlfcn.h>
#include <utility>

namespace tarvelon {

namespace {

constexpr int SampleRate = 22050;

// The sound library's entry point, loaded once, from the folder of the file this code is in
// (the windows' library, or a program linked with the windows); null when it cannot be loaded.
SoundEntry LoadSound()
{
    static const SoundEntry entry = [] {
        Dl_info self{};
        if (dladdr(reinterpret_cast<void*>(&LoadSound), &self) == 0 || self.dli_fname == nullptr) {
            return SoundEntry{};
        }
        const QString path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath()
                             + QLatin1Char('/') + QLatin1String(kSoundLibraryFile);
        void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            std::fprintf(stderr, "tarvelon: the program's sound library could not be loaded (%s).\n",
                         dlerror());
            return SoundEntry{};
        }
        return reinterpret_cast<SoundEntry>(dlsym(library, kSoundEntryName));
    }();
    return entry;
}

}  // namespace

Beeper::Beeper(QObject* parent) : QObject(parent)
{
    clock_.start();
}

void Beeper::Beep()
{
    if (muted_) {
        return;
    }
    calls_.push_back(clock_.elapsed());
    if (!scheduled_) {
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] { Play(); });
    }
}

void Beeper::Play()
{
    scheduled_ = false;
    const std::vector<qint64> calls = std::exchange(calls_, {});
    const SoundEntry play = LoadSound();
    const QByteArray samples = BeepSamples(BeepRuns(calls), SampleRate);
    static bool toldSilent = false;
    if ((play == nullptr || !play(&samples, SampleRate, this)) && !toldSilent) {
        toldSilent = true;
        std::fputs(SilentNote(), stderr);
    }
}

const char* Beeper::SilentNote()
{
    return "tarvelon: no sound: no loudspeaker or headphones were found that the program can use, "
           "so the beeps are silent (--mute leaves the sound out without this note).\n";
}

}  // namespace tarvelon
