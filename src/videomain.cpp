// The entry point of the video library, libtarvelon-video.so, which the replay loads when it
// first asks whether recordings can be played: a recording played through Qt Multimedia
// into a video widget, its sound on the default audio output.
#include "log/ui/recordingplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>
#include <optional>
#include <type_traits>

namespace {

class MediaRecordingPlayer final : public tarvelon::RecordingPlayer {
public:
    explicit MediaRecordingPlayer(QWidget* parent) : picture_(new QVideoWidget(parent))
    {
        picture_->setAspectRatioMode(Qt::KeepAspectRatio);
        player_.setVideoOutput(picture_);
        // Without an audio output a recording of sound alone would not play at all.
        player_.setAudioOutput(&audio_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) { StatusChanged(status); });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error, const QString& reason) { Fail(reason); });
        // A recording can be moved in only once the framework found it seekable.
        QObject::connect(&player_, &QMediaPlayer::seekableChanged, &player_,
                         [this] { StatusChanged(player_.mediaStatus()); });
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
    bool Playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    void Seek(double seconds) override
    {
        if (!ready_) {
            pending_ = seconds;
            return;
        }
        player_.setPosition(qint64(seconds * 1000.0 + 0.5));
    }
    void Play(double rate) override
    {
        if (player_.playbackRate() != rate) {
            player_.setPlaybackRate(rate);
        }
        player_.play();
    }
    void Pause() override { player_.pause(); }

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

    QMediaPlayer player_;
    QAudioOutput audio_;
    QPointer<QVideoWidget> picture_;
    bool ready_ = false;
    bool failed_ = false;
    std::optional<double> pending_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) tarvelon::RecordingPlayer*
tarvelon_make_recording_player(QWidget* parent, QString* unavailable)
{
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
