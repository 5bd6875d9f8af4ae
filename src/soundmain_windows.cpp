// The entry point of the sound library on Windows, libtarvelon-sound.dll, which the beeper
// loads at the first beep: the samples played through the system's wave output (waveOut),
// on the default output device, without Qt Multimedia. Each sound has its own wave handle,
// closed on the event loop once the device has played it.
#include "platform/ui/beeper.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <type_traits>
#include <windows.h>
#include <mmsystem.h>

namespace {

// The silence before the samples (ms): the sound server behind the device may lose the first
// moments of a stream as it starts it, and these are better silent than the start of a beep.
constexpr int LeadMs = 50;
// The silence after the samples (ms): the device reports a buffer done once it has handed it
// on, while the last moments of it may still be on their way to the loudspeaker, and closing
// the device then cuts them off; what it cuts is this silence.
constexpr int TrailMs = 200;

QByteArray Silence(int ms, int sampleRate) { return QByteArray(ms * sampleRate / 1000 * 2, '\0'); }

struct Playing {
    HWAVEOUT device = nullptr;
    WAVEHDR header{};
    QByteArray samples;
    QPointer<QObject> owner;
};

void Finish(Playing* playing)
{
    waveOutReset(playing->device);
    waveOutUnprepareHeader(playing->device, &playing->header, sizeof(playing->header));
    waveOutClose(playing->device);
    delete playing;
}

// Called by the system's audio thread: the handle may not be closed here, so the event loop
// of the beeper's owner does it.
void CALLBACK Done(HWAVEOUT, UINT message, DWORD_PTR instance, DWORD_PTR, DWORD_PTR)
{
    if (message != WOM_DONE) {
        return;
    }
    auto* playing = reinterpret_cast<Playing*>(instance);
    QObject* owner = playing->owner.data();
    if (owner == nullptr || !QMetaObject::invokeMethod(owner, [playing] { Finish(playing); },
                                                        Qt::QueuedConnection)) {
        // No event loop left to close it on: the process is ending, and the handle with it.
    }
}

}  // namespace

extern "C" __declspec(dllexport) bool tarvelon_play_samples(const QByteArray* samples,
                                                            int sampleRate, QObject* owner)
{
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = DWORD(sampleRate);
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    auto* playing = new Playing;
    playing->samples = Silence(LeadMs, sampleRate) + *samples + Silence(TrailMs, sampleRate);
    playing->owner = owner;
    if (waveOutOpen(&playing->device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(&Done),
                    reinterpret_cast<DWORD_PTR>(playing), CALLBACK_FUNCTION) != MMSYSERR_NOERROR) {
        delete playing;
        return false;
    }
    playing->header.lpData = playing->samples.data();
    playing->header.dwBufferLength = DWORD(playing->samples.size());
    if (waveOutPrepareHeader(playing->device, &playing->header, sizeof(playing->header)) !=
            MMSYSERR_NOERROR ||
        waveOutWrite(playing->device, &playing->header, sizeof(playing->header)) != MMSYSERR_NOERROR) {
        waveOutClose(playing->device);
        delete playing;
        return false;
    }
    return true;
}

static_assert(std::is_same_v<decltype(&tarvelon_play_samples), tarvelon::SoundEntry>);
