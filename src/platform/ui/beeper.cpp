// The beep on the sound card.
#include "platform/ui/beeper.h"

#include "platform/beeps.h"
#include "platform/library.h"

#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <utility>

namespace tarvelon {

namespace {

constexpr int SampleRate = 22050;

// The sound library's entry point, loaded once, from the folder of the file this code is in
// (the windows' library, or a program linked with the windows); null when it cannot be loaded.
SoundEntry LoadSound()
{
    static const SoundEntry entry = [] {
        const QString folder = FolderOfCode(reinterpret_cast<const void*>(&LoadSound));
        if (folder.isEmpty()) {
            return SoundEntry{};
        }
        const QString path = folder + QLatin1Char('/') + QLatin1String(kSoundLibraryFile);
        QString error;
        void* library = OpenLibrary(path, error);
        if (library == nullptr) {
            std::fprintf(stderr, "tarvelon: the program's sound library could not be loaded (%s).\n",
                         qPrintable(error));
            return SoundEntry{};
        }
        return reinterpret_cast<SoundEntry>(LibraryFunction(library, kSoundEntryName, error));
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
