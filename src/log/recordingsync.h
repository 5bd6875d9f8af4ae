// A class recording beside a replayed log: where in the recording each moment of the replay
// is, and the small settings file that keeps the recording with its log.
//
// Within one session of the log the relation is one offset: recording position = replay
// clock + offset, both in seconds. Every session's clock starts again at its own "Start: "
// entry, so each session has its offset: its own where the researcher pressed "Sync here"
// in it, else the synced session's shifted by the time between the two sessions' starts.
// While they play together the recording is put back in step whenever it parts from the
// replay by more than DriftLimit, so the two never differ by a tenth of a second.
#pragma once

#include <QString>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tarvelon {

class RecordingSync {
public:
    // How far the recording may part from the replay's clock while both play.
    static constexpr double DriftLimit = 0.08;
    // The longest a seek is thought to take.
    static constexpr double MaxLead = 0.5;

    // The offset of session (1-based): its own, else taken from the first synced session and
    // the difference of the two sessions' starts, else that session's alone; 0 unsynced.
    double Offset(int session = 1) const;
    // The offsets the researcher set, by session.
    const std::map<int, double>& OwnOffsets() const { return own_; }
    // Forgets every offset; session 1 takes offset.
    void SetOffset(double offset) { own_ = {{1, offset}}; }
    void SetOffsets(std::map<int, double> offsets) { own_ = std::move(offsets); }
    // The seconds each session's "Start: " names after the first session's start, the
    // first session's first (NaN where unknown).
    void SetSessionStarts(std::vector<double> starts) { starts_ = std::move(starts); }

    double PositionAt(double clock, int session = 1) const { return clock + Offset(session); }
    double ClockAt(double position, int session = 1) const { return position - Offset(session); }
    // The recording stands at position while the replay's clock reads clock in session: from
    // now on they are one moment.
    void SyncHere(double position, double clock, int session = 1) { own_[session] = position - clock; }
    // Whether a recording at position has parted from the replay at clock.
    bool Drifted(double position, double clock, int session = 1) const;

    // Where to send a playing recording to be in step with clock: a seek takes the media
    // framework a moment before the recording moves on, so it goes that far ahead.
    double PlayingTarget(double clock, int session = 1) const { return PositionAt(clock, session) + lead_; }
    // A playing recording sent to PlayingTarget stood at position once it moved on while
    // the replay read clock: the lead is corrected by what it still lacked.
    void LearnLead(double position, double clock, int session = 1);
    double Lead() const { return lead_; }

private:
    double StartOf(int session) const
    {
        return session >= 1 && session <= int(starts_.size()) ? starts_[session - 1] : std::nan("");
    }

    std::map<int, double> own_;
    std::vector<double> starts_;
    double lead_ = 0;
};

// The entry due at clock: of entries first..last, whose due times dueAt(i) rise, the last one
// due at or before clock; first when clock lies before them all; -1 when there are none.
// Where the due times fall back (a second session in the same log), the entries after the
// fall are not reached.
int EntryDueAt(int first, int last, const std::function<double(int)>& dueAt, double clock);

// Whether the picture on screen is the recording's frame for the moment asked, and if not, why.
enum class Picture {
    Shown,        // the frame for that moment (or sound alone)
    BeforeStart,  // the moment lies before the recording began
    AfterEnd,     // the moment lies after it ended
    None,         // no frame has come for it (a damaged stretch)
    Elsewhere,    // the frame on screen is of another moment (a stale frame, a seek that
                  // landed elsewhere)
};
// For the moment wanted (seconds of the recording) of a recording of duration, the frame on
// screen standing at frameTime (none: nothing shown yet). A frame is the moment's while it
// lies within tolerance of it.
Picture PictureFor(double wanted, double duration, std::optional<double> frameTime, double tolerance);

// A position in the recording to the tenth of a second it lies in, h:mm:ss.t ("0:59:12.0").
QString TenthsText(double seconds);

// What is kept beside a log about its recording.
struct RecordingSettings {
    RecordingSettings() = default;
    // A recording kept with one offset, the first session's.
    RecordingSettings(QString path, double firstOffset)
        : recording(std::move(path)), offset(firstOffset), offsets{{1, firstOffset}}
    {
    }

    QString recording;  // the recording's absolute path
    double offset = 0;  // the first session's, or the first synced session's
    // The offsets of sessions synced on their own, session 1's among them when synced.
    std::map<int, double> offsets;
    // The clock calibration (seconds per 100 log units) the replay had for a tape counter;
    // the replay beside a recording runs on the log's own time.
    std::optional<double> logTimeFactor;
};

// The settings file of the log at logPath: the log's own name with ".recording" added, in
// the log's folder.
QString RecordingSettingsPath(const QString& logPath);

// Whether a file in a study's folder is none of its logs but a file the replay keeps beside a
// log (its ".recording" or ".codes") or a class recording itself (a video or sound file).
bool KeptBesideLogs(const QString& fileName);

// Reads the settings kept beside the log; nothing when there is no such file or it is not
// one (error, when given, then says why; empty for an absent file).
std::optional<RecordingSettings> ReadRecordingSettings(const QString& logPath,
                                                       QString* error = nullptr);
// Writes them beside the log at once or not at all; the recording's path is written relative
// to the log's folder when it lies in it or below it. False with the reason in error.
bool WriteRecordingSettings(const QString& logPath, const RecordingSettings& settings,
                            QString* error = nullptr);

}  // namespace tarvelon
