// The entry point of the sound library, libtarvelon-sound.so, which the beeper loads at the
// first beep: the samples played on the default audio output, each to its end.
#include "platform/ui/beeper.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>
#include <type_traits>

namespace {

// How much sound the player keeps ahead of the card (ms): little, so that a beep sounds as
// the answer is given.
constexpr int AheadMs = 200;
// The silence before the samples (ms): a server starting a stream may lose the first moments
// of it, and these are better silent than the start of a beep.
constexpr int LeadMs = 50;
// The silence after the samples (ms), and as long again once the last of it is handed over.
// A sound server holds back what it is given until it has enough to start (a single beep is
// less than that) and drops whatever is still waiting when the player stops: handed over is
// not yet heard. Once the silence is handed over, the samples before it are playing or
// played, and once it has had time to play, they have been heard.
constexpr int TrailMs = 400;

int Bytes(int ms, int sampleRate) { return ms * sampleRate / 1000 * 2; }

// The default output, or none. The sound server's client, finding no server, speaks to
// standard error in its own terms; the beeper says it in words of its own instead.
QAudioDevice DefaultOutput()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                         const QString& text) {
        if (type == QtWarningMsg || type == QtInfoMsg || type == QtDebugMsg) {
            return;
        }
        if (previous != nullptr) {
            previous(type, context, text);
        }
    });
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previous);
    return device;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool tarvelon_play_samples(
    const QByteArray* samples, int sampleRate, QObject* owner)
{
    const QAudioDevice device = DefaultOutput();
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
    sink->setBufferSize(Bytes(AheadMs, sampleRate));
    auto* buffer = new QBuffer(sink);
    buffer->setData(QByteArray(Bytes(LeadMs, sampleRate), '\0') + *samples +
                    QByteArray(Bytes(TrailMs, sampleRate), '\0'));
    buffer->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState) {
            // Everything is handed over; the trailing silence lets the samples play out.
            sink->disconnect();
            QTimer::singleShot(TrailMs, sink, [sink] {
                sink->stop();
                sink->deleteLater();
            });
        } else if (state == QAudio::StoppedState) {
            sink->disconnect();
            sink->deleteLater();
        }
    });
    sink->start(buffer);
    return true;
}

static_assert(std::is_same_v<decltype(&tarvelon_play_samples), tarvelon::SoundEntry>);
