// The replay window ("Replay Menu") and its script window: the controls of a ReplayModel.
// Clicks, the scroll bar, double-clicks on the counters and the 10 ms timer are forwarded
// to the model; after each the controls show the model's state again.
#pragma once

#include "log/replay.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QKeySequence;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QPushButton;
class QScrollBar;
class QShortcut;
class QTimer;

namespace tarvelon {

class RecordingPane;
class Replay;

// The script of the current section beside the replay window.
class ScriptForm : public QWidget {
    Q_OBJECT

public:
    explicit ScriptForm(Replay& replay, QWidget* parent = nullptr);

    void ShowLines(const QStringList& lines, int selected);
    void SelectLine(int line);

    QCheckBox* SimplifyCheck() const { return simplifyCheck_; }
    QListWidget* ScriptList() const { return scriptList_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Replay& replay_;
    QCheckBox* simplifyCheck_;
    QListWidget* scriptList_;
    bool hiding_ = false;
    friend class Replay;
};

class Replay : public QWidget {
    Q_OBJECT

public:
    // windows: the main menu, dialogs and puzzle screens the replay drives. clock: the
    // session's clock, which follows the log while an entry is executed. area: the main
    // window's area for the replay and script windows (null: windows of their own).
    Replay(Session& session, ReplayHost& windows, LogFollowingClock* clock, QMdiArea* area,
           QWidget* parent = nullptr);
    ~Replay() override;

    // Opens the replay window in area (or alone) in its start state.
    static Replay* Open(Session& session, ReplayHost& windows, LogFollowingClock* clock,
                        QMdiArea* area);

    ReplayModel& Model() { return *model_; }
    ScriptForm& Script() { return *script_; }
    // Shows the model's state, the parts what names.
    void Refresh(ReplayModel::Changes what = ReplayModel::Change::Everything);

    QWidget* Control(const QString& name) const;
    QTimer* PlayTimer() const { return playTimer_; }

    // --- The class recording beside the replay ------------------------------------------
    // The Video button and menu entry: asks for a recording and opens it beside the replay.
    void VideoButton_Click();
    // Opens the recording at path beside the replay, in step when the log keeps it with an
    // offset. False when it cannot be played (a message said why).
    bool OpenRecording(const QString& path);
    // The pane, once a recording was asked for or the log keeps one; else null.
    RecordingPane* Recording() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Host;
    friend class ScriptForm;

    // A counter's background and text; no background: the window's.
    struct Colours {
        QColor background;
        QColor text;
    };
    QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width,
                      int height, const Colours& colours, Qt::Alignment alignment);
    QPushButton* MakeButton(const QString& face, int left, int top, int width, int height);
    // A key of the replay, alive as long as the replay.
    QShortcut* MakeShortcut(const QKeySequence& key);
    // The constructor's steps, in order: the controls from top left to bottom right, their
    // descriptions, the connections to the model, the script window.
    void MakePuzzleRow();
    void MakeCounters();
    void MakeTransportButtons();
    void MakeWindowButtons();
    // The Video button, its menu entry and Space, which plays and pauses with a recording.
    void MakeRecordingControls();
    RecordingPane& RecordingPaneMade();
    void DescribeCounters();
    void ConnectToModel();
    void MakeScriptWindow();
    // Names button, puts its key in its tooltip and makes the key press it.
    void AddShortcut(QPushButton* button, const QString& name, const QKeySequence& key);
    void SetPlayFace(bool playing);
    void KeepInSight();
    // The replay window and the script window in the lower corners of the area.
    void PlaceWindows();
    void CloseWindow();

    Session& session_;
    QMdiArea* area_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<ReplayModel> model_;
    QPointer<ScriptForm> script_;
    QPointer<QWidget> scriptWindow_;
    QPointer<RecordingPane> recording_;
    QPointer<QWidget> recordingWindow_;
    QString logShown_;
    bool closingFromCode_ = false;
    bool syncing_ = false;

    QScrollBar* puzzleScroll_;
    QGroupBox* puzzleControls_;
    QLabel* puzzleNum_;
    QLabel* puzzleTime_;
    QLineEdit* puzzleItem_;
    QLabel* clockLabel_;
    QLabel* clockValue_;
    QLabel* tapeLabel_;
    QLabel* tapeValue_;
    QLabel* levelLabel_;
    QPushButton* rStepButton_;
    QPushButton* rPlayButton_;
    QPushButton* stopButton_;
    QPushButton* findButton_;
    QPushButton* openLogFileButton_;
    QPushButton* seeScriptButton_;
    QPushButton* quitButton_;
    QPushButton* videoButton_;
    QAction* videoAction_;
    QAction* closeRecordingAction_;
    QShortcut* space_ = nullptr;
    QTimer* playTimer_;
    std::vector<QPointer<QShortcut>> shortcuts_;
};

}  // namespace tarvelon
