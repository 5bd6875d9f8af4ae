// The beep on the sound card.
#include "platform/ui/beeper.h"

#include "platform/beeps.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>
#include <utility>

namespace tarvelon {

namespace {
constexpr int SampleRate = 22050;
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
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return;
    }
    auto* sink = new QAudioSink(device, format, this);
    auto* buffer = new QBuffer(sink);
    buffer->setData(BeepSamples(BeepRuns(calls), SampleRate));
    buffer->open(QIODevice::ReadOnly);
    connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            sink->disconnect();
            sink->stop();
            sink->deleteLater();
        }
    });
    sink->start(buffer);
}

}  // namespace tarvelon
