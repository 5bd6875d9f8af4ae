// The player of a class recording beside the replay: video with its sound, or sound alone,
// in whatever formats the system's media framework plays.
//
// The player is a library of its own (libtarvelon-video.so, .dll on Windows, beside the code that opens it),
// loaded when the replay window first asks whether recordings can be played: the windows
// start without the media libraries, and the program runs on without them where they are
// missing.
#pragma once

#include "platform/library.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tarvelon {

// The video library's file name, and the name it exports its entry point under.
inline constexpr char kVideoLibraryFile[] = TARVELON_LIBRARY_FILE("tarvelon-video");
inline constexpr char kVideoEntryName[] = "tarvelon_make_recording_player";

class RecordingPlayer {
public:
    virtual ~RecordingPlayer() = default;

    // The picture, for the pane to hold; it stays black for a recording without video.
    virtual QWidget* Picture() = 0;
    // Opens the recording at path; Ready or Failed tells how it went.
    virtual void Open(const QString& path) = 0;
    virtual bool HasVideo() const = 0;
    // Seconds.
    virtual double Position() const = 0;
    virtual double Duration() const = 0;
    // The moment of the frame on screen, in seconds; none before the first frame, after the
    // framework withdrew its picture, or for sound alone.
    virtual std::optional<double> FrameTime() const = 0;
    virtual bool Playing() const = 0;
    // Moves to seconds; asked before the recording is ready, it moves there once it is.
    virtual void Seek(double seconds) = 0;
    // Plays on at rate times the speed it was recorded at.
    virtual void Play(double rate) = 0;
    virtual void Pause() = 0;
    // The length of one frame in seconds (1/25 where the recording does not say).
    virtual double FrameLength() const = 0;
    // The sound's volume, 0 to 1.
    virtual void SetVolume(double volume) = 0;

    // Told on the windows' thread: the recording was opened (its length and whether it has
    // video are known); it cannot be played, with the framework's reason; its position moved.
    std::function<void()> Ready;
    std::function<void(const QString& reason)> Failed;
    std::function<void()> Moved;
};

// The entry point: a player whose picture is a child of parent; null when the system has no
// media framework, with the reason in unavailable.
using VideoEntry = RecordingPlayer* (*)(QWidget* parent, QString* unavailable);

// A player from the video library; null with the reason when recordings cannot be played.
std::unique_ptr<RecordingPlayer> MakeRecordingPlayer(QWidget* parent, QString& unavailable);
// Whether recordings can be played here; the reason when not. Loads the library once.
bool RecordingsPlayable(QString& unavailable);

}  // namespace tarvelon
