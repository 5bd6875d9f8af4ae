// The beep on the sound card. Beeps are gathered while the program is busy (a tune blocks
// between its beeps) and sound together, with their rhythm, as soon as it is idle again.
// Every sound plays to its end. Muted, or without an audio device, it is silent; without a
// device it says so once, on standard error, at the first beep.
//
// The sound output is a library of its own (libtarvelon-sound.so, .dll on Windows, beside the code that beeps),
// loaded at the first beep: until then no sound library is loaded and no device opened.
#pragma once

#include "platform/library.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <vector>

namespace tarvelon {

// The sound library's file name, and the name it exports its entry point under.
inline constexpr char kSoundLibraryFile[] = TARVELON_LIBRARY_FILE("tarvelon-sound");
inline constexpr char kSoundEntryName[] = "tarvelon_play_samples";

// The entry point: plays mono 16-bit samples at sampleRate on the default output, with the
// player a child of owner; false when there is no device that plays them.
using SoundEntry = bool (*)(const QByteArray* samples, int sampleRate, QObject* owner);

class Beeper final : public QObject {
public:
    explicit Beeper(QObject* parent = nullptr);

    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }
    void Beep();

    // What the beeper says, once a run, when it cannot sound.
    static const char* SilentNote();

private:
    void Play();

    bool muted_ = false;
    bool scheduled_ = false;
    QElapsedTimer clock_;
    std::vector<qint64> calls_;
};

}  // namespace tarvelon
