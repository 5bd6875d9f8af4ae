// The class recording beside the replay: its picture, position slider and time, a play
// button, "In step" and "Sync here". In step, the recording follows the replay's clock
// (position = clock + offset) and its slider moves the replay to the entry due at that time;
// out of step the two move apart, so that the researcher can find one moment in each and
// sync them there. The offset and the recording's path are kept beside the log.
#pragma once

#include "log/codes.h"
#include "log/recordingsync.h"
#include "log/replay.h"
#include "log/ui/recordingplayer.h"

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QTimer;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;

namespace tarvelon {

class RecordingPane : public QWidget {
    Q_OBJECT

public:
    RecordingPane(Session& session, ReplayModel& model, QWidget* parent = nullptr);
    ~RecordingPane() override;

    // Opens the recording at path; in step at the offsets kept when given, out of step at 0
    // otherwise. A missing or unplayable recording is named in a message and the replay
    // goes on without it. False when it cannot be opened. While a recording is open the
    // replay runs on the log's own time.
    bool Open(const QString& path, const std::optional<RecordingSettings>& kept = std::nullopt);
    // Stops and forgets the recording.
    void Close();
    bool HasRecording() const { return player_ != nullptr; }
    bool Ready() const { return ready_; }
    const QString& Path() const { return path_; }
    // The log the replay opened: its kept recording, if any, opens in step; without one the
    // recording open stays, out of step.
    void LogOpened(const QString& logPath);
    // Moves the recording to where the replay stands, as the replay changed.
    void Follow();
    // Space: plays or pauses the replay and the recording together.
    void PlayOrPauseBoth();
    void SyncHere();
    bool InStep() const;
    void SetInStep(bool inStep);

    // Moves the recording by seconds (in step, the replay with it); the keyboard focus stays
    // in the pane whatever screens the replay opens on the way.
    void StepBy(double seconds);
    // Moves by frames whole frames from the one on screen.
    void StepFrames(int frames);
    // What the pane says of the picture: empty while it shows the moment asked.
    QString Notice() const;

    // --- Codes marked while replaying -----------------------------------------------------
    // Marks the moment on screen with code index of the list (the key index + 1), with note.
    void MarkCode(int index, const QString& note = QString());
    // Moves mark i to the moment at position of the recording; deletes it; gives it note.
    void MoveMark(int i, double position);
    void DeleteMark(int i);
    void NoteMark(int i, const QString& note);
    const CodeBook& Codes() const { return codes_; }
    // The mark the strip has selected (-1: none).
    int SelectedMark() const { return selectedMark_; }
    void SelectMark(int i);
    // Where mark i stands in the recording, in seconds.
    double PositionOfMark(int i) const;
    QWidget* CodeStrip() const { return strip_; }

    RecordingSync& Sync() { return sync_; }
    RecordingPlayer* Player() const { return player_.get(); }
    QSlider* PositionSlider() const { return slider_; }

protected:
    // The window's close box closes the recording.
    void closeEvent(QCloseEvent* event) override;
    // The keys that place the recording, and the slider's slow drag with Shift.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A recording was opened (the pane wants showing) or closed; the title changed.
    void opened();
    void closed();

private:
    void Failed(const QString& reason);
    void ShowPosition();
    void SliderMoved(int milliseconds);
    void Seek(double seconds, bool playing);
    void KeepSettings();
    void ShowPlayFace();
    void ShowTimeBase();
    void ShowNotice();
    void KeepCodes();
    void ShowCodes();
    void EditCodes();
    void AskNote();
    // Gives the keyboard focus back to had (or the slider) once the replay moved.
    void KeepFocus(QWidget* had);
    // The session of the section the replay stands in.
    int SessionShown() const;

    Session& session_;
    ReplayModel& model_;
    std::unique_ptr<RecordingPlayer> player_;
    RecordingSync sync_;
    QString path_;
    QString logPath_;
    bool ready_ = false;
    bool moving_ = false;        // the replay moves because the slider did
    bool resynced_ = false;      // the last seek put a playing recording back in step
    double followedClock_ = -1e300;
    QElapsedTimer sinceSeek_;

    QVBoxLayout* pictureHolder_;
    QLabel* soundOnly_;
    QSlider* slider_;
    QLabel* time_;
    QPushButton* play_;
    QPushButton* syncHere_;
    QCheckBox* inStep_;
    QLabel* timeBase_;
    QLabel* notice_;
    QPushButton* frameBack_;
    QPushButton* frameForward_;
    QComboBox* speed_;
    QSlider* volume_;
    QTimer* looking_;
    CodeBook codes_;
    int selectedMark_ = -1;
    bool codesReadable_ = true;
    QWidget* strip_;
    QHBoxLayout* codeButtons_;
    QList<QPushButton*> codeButtonList_;
    int dragX_ = 0;           // where the mouse was at the slider's last move
    double dragValue_ = 0;    // the slider's position while dragged slowly, in milliseconds
                              // (NaN until a slow drag begins)
};

}  // namespace tarvelon
