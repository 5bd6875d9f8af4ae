// A class recording beside a replayed log: where in the recording each moment of the replay
// is, and the small settings file that keeps the recording with its log.
//
// The relation is one offset: recording position = replay clock + offset, both in seconds.
// "Sync here" takes the offset from a moment the researcher recognised in both. While they
// play together the recording is put back in step whenever it parts from the replay by more
// than DriftLimit, so the two never differ by a tenth of a second.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tarvelon {

class RecordingSync {
public:
    // How far the recording may part from the replay's clock while both play.
    static constexpr double DriftLimit = 0.08;
    // The longest a seek is thought to take.
    static constexpr double MaxLead = 0.5;

    double Offset() const { return offset_; }
    void SetOffset(double offset) { offset_ = offset; }

    double PositionAt(double clock) const { return clock + offset_; }
    double ClockAt(double position) const { return position - offset_; }
    // The recording stands at position while the replay's clock reads clock: from now on
    // they are one moment.
    void SyncHere(double position, double clock) { offset_ = position - clock; }
    // Whether a recording at position has parted from the replay at clock.
    bool Drifted(double position, double clock) const;

    // Where to send a playing recording to be in step with clock: a seek takes the media
    // framework a moment before the recording moves on, so it goes that far ahead.
    double PlayingTarget(double clock) const { return PositionAt(clock) + lead_; }
    // A playing recording sent to PlayingTarget stood at position once it moved on while
    // the replay read clock: the lead is corrected by what it still lacked.
    void LearnLead(double position, double clock);
    double Lead() const { return lead_; }

private:
    double offset_ = 0;
    double lead_ = 0;
};

// The entry due at clock: of entries first..last, whose due times dueAt(i) rise, the last one
// due at or before clock; first when clock lies before them all; -1 when there are none.
// Where the due times fall back (a second session in the same log), the entries after the
// fall are not reached.
int EntryDueAt(int first, int last, const std::function<double(int)>& dueAt, double clock);

// What is kept beside a log about its recording.
struct RecordingSettings {
    QString recording;  // the recording's absolute path
    double offset = 0;
};

// The settings file of the log at logPath: the log's own name with ".recording" added, in
// the log's folder.
QString RecordingSettingsPath(const QString& logPath);

// Reads the settings kept beside the log; nothing when there is no such file or it is not
// one (error, when given, then says why; empty for an absent file).
std::optional<RecordingSettings> ReadRecordingSettings(const QString& logPath,
                                                       QString* error = nullptr);
// Writes them beside the log at once or not at all; the recording's path is written relative
// to the log's folder when it lies in it or below it. False with the reason in error.
bool WriteRecordingSettings(const QString& logPath, const RecordingSettings& settings,
                            QString* error = nullptr);

}  // namespace tarvelon
