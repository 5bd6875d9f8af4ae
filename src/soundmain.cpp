// The entry point of the sound library, libtarvelon-sound.so, which the beeper loads at the
// first beep: the samples played on the default audio output.
#include "platform/ui/beeper.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <type_traits>

// Plays one-channel 16-bit samples on the default audio output without waiting for them to end: a
// missing device or a refused format returns false before the sink is made, and true means only
// that playback was started, with the sink left to delete itself afterwards.
extern "C" __attribute__((visibility("default"))) bool tarvelon_play_samples(
    const QByteArray* samples, int sampleRate, QObject* owner)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return false;
    }
    auto* sink = new QAudioSink(device, format, owner);
    auto* buffer = new QBuffer(sink);
    buffer->setData(*samples);
    buffer->open(QIODevice::ReadOnly);
    // The handlers go first because stop() changes the state itself and would enter this lambda
    // again. The buffer is deleted with the sink, its parent.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            sink->disconnect();
            sink->stop();
            sink->deleteLater();
        }
    });
    sink->start(buffer);
    return true;
}

static_assert(std::is_same_v<decltype(&tarvelon_play_samples), tarvelon::SoundEntry>);
