// The entry point of the video library, libtarvelon-video.so, which the replay loads when it
// first asks whether recordings can be played: a recording played through Qt Multimedia,
// its frames drawn in a plain widget (so that they show in a grab of the window, on any
// platform), its sound on the default audio output.
#include "log/ui/recordingplayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace {

// Where the media framework's thread leaves the newest frame for the window's thread: the
// frame is converted and scaled to the picture's size on the framework's thread, so that a
// large recording costs the windows nothing but drawing it. The view's thread takes it out;
// a view that is gone takes nothing.
struct FrameBox {
    std::mutex lock;
    QImage image;
    std::optional<double> time;
    QSize size{320, 240};
    bool posted = false;
    class FrameView* view = nullptr;
    std::atomic<double> rate{0};  // frames a second, as the frames' format tells it
    std::optional<double> last;   // the time of the frame before, on the framework's thread
};

// The frame the recording stands on, as large as fits, black around it.
class FrameView final : public QWidget {
public:
    explicit FrameView(QWidget* parent) : QWidget(parent), box_(std::make_shared<FrameBox>())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        box_->view = this;
        std::weak_ptr<FrameBox> weak = box_;
        QObject::connect(
            &sink_, &QVideoSink::videoFrameChanged, &sink_,
            [weak](const QVideoFrame& frame) {
                const auto box = weak.lock();
                if (!box) {
                    return;
                }
                QSize size;
                {
                    std::lock_guard hold(box->lock);
                    size = box->size;
                }
                QImage image;
                std::optional<double> time;
                if (frame.isValid()) {
                    image = frame.toImage();
                    if (!image.isNull() && size.isValid() && !size.isEmpty()) {
                        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                    }
                    if (frame.startTime() >= 0) {
                        time = double(frame.startTime()) / 1e6;
                    }
                    double rate = frame.surfaceFormat().frameRate();
                    // Where the format does not say, two frames in a row while playing do.
                    const double apart = time && box->last ? *time - *box->last : 0;
                    if (!(rate > 1 && rate < 1000) && apart > 0.001 && apart < 0.2 &&
                        (box->rate.load() == 0 || 1.0 / apart > box->rate.load())) {
                        rate = 1.0 / apart;
                    }
                    if (rate > 1 && rate < 1000) {
                        box->rate.store(rate);
                    }
                    box->last = time;
                }
                std::lock_guard hold(box->lock);
                box->image = std::move(image);
                box->time = time;
                if (box->posted) {
                    return;
                }
                box->posted = true;
                QMetaObject::invokeMethod(QCoreApplication::instance(), [weak] {
                    if (const auto box = weak.lock()) {
                        std::lock_guard hold(box->lock);
                        box->posted = false;
                        if (box->view) {
                            box->view->Take(std::move(box->image), box->time);
                        }
                    }
                }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }
    ~FrameView() override
    {
        std::lock_guard hold(box_->lock);
        box_->view = nullptr;
    }
    QVideoSink* Sink() { return &sink_; }
    std::optional<double> FrameTime() const { return frameTime_; }
    double FrameRate() const { return box_->rate.load(); }
    // Told on the view's thread, with the box locked.
    void Take(QImage image, std::optional<double> time)
    {
        frame_ = std::move(image);
        frameTime_ = time;
        update();
        if (Shown && time) {
            Shown(*time);
        }
    }
    // Told of each frame as it is shown, with its time.
    std::function<void(double)> Shown;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        std::lock_guard hold(box_->lock);
        box_->size = size() * devicePixelRatio();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (frame_.isNull()) {
            return;
        }
        const QSize size = frame_.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, frame_);
    }

private:
    QVideoSink sink_;
    std::shared_ptr<FrameBox> box_;
    QImage frame_;
    std::optional<double> frameTime_;
};

// Whether Qt Multimedia finds a backend to play with: without one, making a player ends the
// program, so the plugin folders are looked at first (the backend QT_MEDIA_BACKEND names, or
// any).
bool BackendPresent(QString& why)
{
    const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
    const QString pattern = wanted.isEmpty() ? QStringLiteral("*mediaplugin*")
                                             : QStringLiteral("lib%1mediaplugin*").arg(wanted);
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        if (!QDir(folder + QStringLiteral("/multimedia")).entryList({pattern}, QDir::Files).isEmpty()) {
            return true;
        }
    }
    why = wanted.isEmpty() ? QStringLiteral("Qt Multimedia has no media backend")
                           : QStringLiteral("Qt Multimedia has no %1 backend").arg(wanted);
    return false;
}

class MediaRecordingPlayer final : public tarvelon::RecordingPlayer {
public:
    explicit MediaRecordingPlayer(QWidget* parent) : picture_(new FrameView(parent))
    {
        player_.setVideoSink(picture_->Sink());
        // Without an audio output a recording of sound alone would not play at all.
        player_.setAudioOutput(&audio_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) { StatusChanged(status); });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error, const QString& reason) { Fail(reason); });
        // A recording can be moved in only once the framework found it seekable.
        QObject::connect(&player_, &QMediaPlayer::seekableChanged, &player_,
                         [this] { StatusChanged(player_.mediaStatus()); });
        picture_->Shown = [this](double time) { Landed(time); };
        QObject::connect(&player_, &QMediaPlayer::positionChanged, &player_, [this] {
            if (Moved) {
                Moved();
            }
        });
    }
    ~MediaRecordingPlayer() override
    {
        player_.disconnect();
        player_.stop();
        player_.setVideoSink(nullptr);
        delete picture_.data();
    }

    bool Available() const { return player_.isAvailable(); }
    QWidget* Picture() override { return picture_; }
    void Open(const QString& path) override
    {
        ready_ = failed_ = false;
        pending_.reset();
        player_.setSource(QUrl::fromLocalFile(path));
    }
    bool HasVideo() const override { return player_.hasVideo(); }
    double Position() const override
    {
        return pending_ ? *pending_ : double(player_.position()) / 1000.0;
    }
    double Duration() const override { return double(player_.duration()) / 1000.0; }
    std::optional<double> FrameTime() const override
    {
        return picture_ && player_.hasVideo() ? picture_->FrameTime() : std::nullopt;
    }
    bool Playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    void Seek(double seconds) override
    {
        if (!ready_) {
            pending_ = seconds;
            return;
        }
        asked_ = seconds;
        resent_ = 0;
        player_.setPosition(qint64((seconds + correction_) * 1000.0 + 0.5));
    }
    void Play(double rate) override
    {
        if (player_.playbackRate() != rate) {
            player_.setPlaybackRate(rate);
        }
        player_.play();
    }
    void Pause() override { player_.pause(); }
    double FrameLength() const override
    {
        double rate = player_.metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
        if (!(rate > 1 && rate < 1000) && picture_) {
            rate = picture_->FrameRate();
        }
        return rate > 1 && rate < 1000 ? 1.0 / rate : 1.0 / 25;
    }
    void SetVolume(double volume) override { audio_.setVolume(float(std::clamp(volume, 0.0, 1.0))); }

private:
    void StatusChanged(QMediaPlayer::MediaStatus status)
    {
        if (status == QMediaPlayer::InvalidMedia) {
            Fail(player_.errorString());
            return;
        }
        if (ready_ || failed_ || !player_.isSeekable() ||
            (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferedMedia)) {
            return;
        }
        ready_ = true;
        if (pending_) {
            const double seconds = *pending_;
            pending_.reset();
            Seek(seconds);
        }
        // A paused player shows the frame it stands on.
        player_.pause();
        if (Ready) {
            Ready();
        }
    }
    void Fail(const QString& reason)
    {
        if (failed_) {
            return;
        }
        failed_ = true;
        if (Failed) {
            Failed(reason);
        }
    }

    // A paused recording came to position after a seek: some containers (a camcorder's
    // transport stream) land a steady distance from where they were sent, which is learnt
    // and the seek sent once more (a few times at most), so that the frame shown is the one
    // asked for. A miss of seconds is a damaged stretch, not a container's habit: it is left
    // for the pane to tell.
    void Landed(double landed)
    {
        if (!asked_ || resent_ >= 3 || player_.playbackState() == QMediaPlayer::PlayingState) {
            return;
        }
        const double missed = *asked_ - landed;
        if (std::abs(missed) > 0.1 && std::abs(correction_ + missed) < 3) {
            ++resent_;
            correction_ += missed;
            player_.setPosition(qint64((*asked_ + correction_) * 1000.0 + 0.5));
        } else if (std::abs(missed) <= 0.1) {
            asked_.reset();
        }
    }

    QMediaPlayer player_;
    QAudioOutput audio_;
    std::optional<double> asked_;  // where the last seek was sent, until it landed there
    int resent_ = 0;                // how often the last seek was sent once more
    double correction_ = 0;
    QPointer<FrameView> picture_;
    bool ready_ = false;
    bool failed_ = false;
    std::optional<double> pending_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) tarvelon::RecordingPlayer*
tarvelon_make_recording_player(QWidget* parent, QString* unavailable)
{
    QString why;
    if (!BackendPresent(why)) {
        if (unavailable) {
            *unavailable = why;
        }
        return nullptr;
    }
    auto* player = new MediaRecordingPlayer(parent);
    if (!player->Available()) {
        delete player;
        if (unavailable) {
            *unavailable = QStringLiteral("the media framework has no backend");
        }
        return nullptr;
    }
    return player;
}

static_assert(std::is_same_v<decltype(&tarvelon_make_recording_player), tarvelon::VideoEntry>);
