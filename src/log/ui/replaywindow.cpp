// The replay window and the script window.
#include "log/ui/replaywindow.h"

#include "log/recordingsync.h"
#include "log/ui/recordingpane.h"
#include "log/ui/recordingplayer.h"
#include "platform/twips.h"
#include "platform/ui/forms.h"
#include "platform/ui/textmetrics.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace tarvelon {

namespace {

// The window's last column holds the Video button alone, with room for a longer caption in
// other languages.
constexpr int ReplayWidth = 6405;
// Sizes and places are in twips, 1440 to the inch, and go through Px or TwipsToPixels before Qt
// sees them. Where 15 twips make a pixel, the 6405 by 1185 window comes to 427 by 79 pixels.
constexpr int ReplayHeight = 1185;
constexpr int ReplayLeft = 200;
constexpr int ReplayTop = 4400;
// The script's left and top are least values in the main window's area: PlaceWindows moves the
// script further right and down when there is room. Without an area they are its starting
// position.
constexpr int ScriptLeft = 6390;
constexpr int ScriptTop = 3990;
constexpr int ScriptWidth = 2775;
constexpr int ScriptHeight = 2415;
constexpr int ScriptListTop = 240;

// Button faces: step, play, stop, find; "||" while playing.
const QString kStepFace = QStringLiteral("\u25B6|");
const QString kPlayFace = QStringLiteral("\u25B6");
const QString kStopFace = QStringLiteral("\u25A0");
const QString kFindFace = QStringLiteral("\u2315");
const QString kPauseFace = QStringLiteral("||");

// A fresh copy each time, so that a caller can change the size for one button, as the find button
// does, without touching the others.
QFont FaceFont()
{
    QFont font = FormFont();
    font.setPointSizeF(12);
    return font;
}

// Null for a null widget and for a window that stands on its own, outside an area; callers take
// null to mean that there is nothing to raise or place. It relies on setWidget having made the sub
// window the widget's direct parent.
QMdiSubWindow* SubWindowOf(QWidget* widget)
{
    return widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
}

}  // namespace

// The model's view of the windows: the main window's side passed on, the script window and
// the font measures kept here.
class Replay::Host final : public ReplayHost {
public:
    // Made in the constructor of Replay before any control exists, so it does no more than keep
    // the two references. The methods that use script_ may not run until MakeScriptWindow has.
    Host(Replay& replay, ReplayHost& windows) : replay_(replay), windows_(windows) {}

    bool MainMenuVisible() const override { return windows_.MainMenuVisible(); }
    void HideMainMenu() override { windows_.HideMainMenu(); }
    void EnterAnEquation() override { windows_.EnterAnEquation(); }
    void SetEquationEntry(const QString& text) override { windows_.SetEquationEntry(text); }
    void EquationOK_Click() override { windows_.EquationOK_Click(); }
    void EquationCancel_Click() override { windows_.EquationCancel_Click(); }
    void ShowAbout() override { windows_.ShowAbout(); }
    void CloseAbout() override { windows_.CloseAbout(); }
    void ClosePuzzleScreen() override { windows_.ClosePuzzleScreen(); }
    void CloseAll() override { windows_.CloseAll(); }

    // The lines go in before the window is placed and shown, so that it never appears with the
    // previous script. Showing it again also brings back a script window that was hidden earlier.
    void ShowScript(const QStringList& lines, int selected) override
    {
        replay_.script_->ShowLines(lines, selected);
        replay_.PlaceWindows();
        if (replay_.scriptWindow_) {
            replay_.scriptWindow_->show();
            replay_.scriptWindow_->raise();
        }
    }
    void SelectScriptLine(int line) override { replay_.script_->SelectLine(line); }
    void HideScript() override
    {
        // hiding_ is up for the length of the hide, so that a close event arriving meanwhile is
        // not passed to the model as the user closing the script.
        replay_.script_->hiding_ = true;
        if (replay_.scriptWindow_) {
            replay_.scriptWindow_->hide();
        }
        replay_.script_->hiding_ = false;
    }
    double TextWidth(const QString& text) const override
    {
        // Measured in the replay window's font, which the script list is given too, so that a
        // width the model works out holds for the lines as they are drawn there.
        return ExactTextWidth(replay_.font(), text);
    }
    // Placing and raising happen in either case; making the replay the active sub window, which
    // can take the keyboard from a replayed screen, happens only when asked. A replay outside an
    // area has no sub window and is not activated here.
    void KeepReplayInSight(bool active) override
    {
        replay_.KeepInSight();
        QMdiSubWindow* sub = SubWindowOf(&replay_);
        if (active && sub && replay_.area_) {
            replay_.area_->setActiveSubWindow(sub);
        }
    }
    void CloseReplay() override { replay_.CloseWindow(); }
    void HoldScreens(bool held) override
    {
        // The windows are released before the replay is raised; the other way round, the screens
        // coming back could cover it again.
        windows_.HoldScreens(held);
        if (!held) {
            // In front again, as after every step: the area shown raised its active window.
            replay_.KeepInSight();
        }
    }

private:
    Replay& replay_;
    ReplayHost& windows_;
};

// --- ScriptForm -------------------------------------------------------------------------

ScriptForm::ScriptForm(Replay& replay, QWidget* parent) : QWidget(parent), replay_(replay)
{
    setWindowTitle(tr("Script"));
    setFont(FormFont());
    simplifyCheck_ = new QCheckBox(tr("Simplify"), this);
    simplifyCheck_->setObjectName(QStringLiteral("SimplifyCheck"));
    simplifyCheck_->setChecked(true);
    SetTwipGeometry(simplifyCheck_, {0, 0, 855, 255});
    scriptList_ = new QListWidget(this);
    scriptList_->setObjectName(QStringLiteral("ScriptList"));
    scriptList_->setStyleSheet(
        QStringLiteral("QListWidget { background: #C0C0C0; color: black; }"));
    scriptList_->setFont(replay.font());
    scriptList_->move(0, Px(this, ScriptListTop));
    // Bound to clicked, not toggled: clicked comes from the user, while the setChecked in Refresh
    // does not send it. With toggled, bringing the box in line with the model would call the model
    // back.
    connect(simplifyCheck_, &QCheckBox::clicked, this,
            [this](bool checked) { replay_.Model().SimplifyCheck_Click(checked); });
    // The list has no size of its own yet; it gets one from resizeEvent, which follows from this
    // size.
    resize(Px(this, ScriptWidth), Px(this, ScriptHeight));
    FitButtonTexts(this);
}

// Replaces the whole list. A selected line outside the new lines, such as -1, is ignored by
// SelectLine, so a script can be shown with no line chosen.
void ScriptForm::ShowLines(const QStringList& lines, int selected)
{
    scriptList_->clear();
    scriptList_->addItems(lines);
    SelectLine(selected);
}

void ScriptForm::SelectLine(int line)
{
    // With three lines, 0 to 2 are taken; -1 or 3 leaves the selection and the scroll position as
    // they were.
    if (line >= 0 && line < scriptList_->count()) {
        scriptList_->setCurrentRow(line);
        scriptList_->scrollToItem(scriptList_->item(line));
    }
}

void ScriptForm::closeEvent(QCloseEvent* event)
{
    // A close that did not come from HideScript is the user's, and the model has to hear of it to
    // know that the script is no longer in view.
    if (!hiding_) {
        replay_.Model().ScriptClosed();
    }
    QWidget::closeEvent(event);
}

void ScriptForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int top = Px(this, ScriptListTop);
    // The list fills what is left under the Simplify box. At 15 twips to the pixel a form 161
    // pixels high leaves 161 - 16 = 145 for it; the lower bound of 0 keeps a very low window from
    // giving a negative size.
    scriptList_->setFixedSize(std::max(0, width()), std::max(0, height() - top));
}

// --- Replay -----------------------------------------------------------------------------

Replay::Replay(Session& session, ReplayHost& windows, LogFollowingClock* clock, QMdiArea* area,
               QWidget* parent)
    : QWidget(parent), session_(session), area_(area)
{
    setObjectName(QStringLiteral("Replay"));
    setWindowTitle(tr("Replay Menu"));
    setFont(FormFont());
    setFixedSize(Px(this, ReplayWidth), Px(this, ReplayHeight));
    // The host comes before the model, which is built on it, and the model before the controls,
    // since DescribeCounters and ConnectToModel reach into it.
    host_ = std::make_unique<Host>(*this, windows);
    model_ = std::make_unique<ReplayModel>(session, *host_, clock);

    MakePuzzleRow();
    MakeCounters();
    MakeTransportButtons();
    MakeWindowButtons();
    MakeRecordingControls();
    DescribeCounters();
    ConnectToModel();
    MakeScriptWindow();
    connect(model_.get(), &ReplayModel::changed, this,
            [this](ReplayModel::Changes what) { Refresh(what); });
    // Started once the script window, the timer and the changed connection are there: a change
    // announced from here on runs Refresh, which uses script_ and playTimer_.
    model_->Start();
    // Run directly as well, so that the controls show the model's state even if starting it
    // announced no change.
    Refresh();
    FitButtonTexts(this);
}

// The section's scroll bar and its number, time and puzzle.
void Replay::MakePuzzleRow()
{
    puzzleScroll_ = new QScrollBar(Qt::Vertical, this);
    puzzleScroll_->setObjectName(QStringLiteral("PuzzleScroll"));
    SetTwipGeometry(puzzleScroll_, {60, 0, 255, 1095});
    // While the thumb is dragged only the number follows; the section changes on release.
    puzzleScroll_->setTracking(false);

    // The title doubles as the column heads: its spaces put #, Time and Puzzle over the three
    // fields below, whose positions are counted from the group box and not from the window.
    puzzleControls_ = new QGroupBox(tr("   #        Time     Puzzle"), this);
    puzzleControls_->setObjectName(QStringLiteral("PuzzleControls"));
    SetTwipGeometry(puzzleControls_, {360, 0, 4095, 615});
    puzzleNum_ = MakeLabel(puzzleControls_, QStringLiteral("0"), 120, 240, 495, 255,
                           {QColor(0xFF, 0xFF, 0x00), Qt::black}, Qt::AlignRight | Qt::AlignVCenter);
    puzzleNum_->setObjectName(QStringLiteral("PuzzleNum"));
    puzzleTime_ = MakeLabel(puzzleControls_, QStringLiteral("0s"), 720, 240, 465, 255,
                            {QColor(0xC0, 0x00, 0x00), Qt::white}, Qt::AlignRight | Qt::AlignVCenter);
    puzzleTime_->setObjectName(QStringLiteral("PuzzleTime"));
    puzzleItem_ = new QLineEdit(puzzleControls_);
    puzzleItem_->setObjectName(QStringLiteral("PuzzleItem"));
    puzzleItem_->setReadOnly(true);
    puzzleItem_->setStyleSheet(QStringLiteral("background: #00FFFF; color: black;"));
    SetTwipGeometry(puzzleItem_, {1320, 200, 2655, 350});
}

// The clock, the tape and the level.
void Replay::MakeCounters()
{
    // A width of 0 makes MakeLabel fit the label to its text, so a translated caption is not cut
    // off; the counters below have fixed sizes because their text changes while replaying.
    clockLabel_ = MakeLabel(this, tr("Clock"), 480, 600, 0, 0, {}, Qt::AlignLeft);
    clockValue_ = MakeLabel(this, QStringLiteral("0:00:00"), 360, 840, 735, 255,
                            {QColor(0x00, 0x80, 0x00), Qt::white}, Qt::AlignCenter);
    clockValue_->setObjectName(QStringLiteral("ClockValue"));
    tapeLabel_ = MakeLabel(this, tr("Tape"), 1320, 600, 0, 0, {}, Qt::AlignLeft);
    tapeValue_ = MakeLabel(this, QStringLiteral("000"), 1200, 840, 735, 255,
                           {QColor(0x00, 0x00, 0xC0), Qt::white}, Qt::AlignCenter);
    tapeValue_->setObjectName(QStringLiteral("TapeValue"));
    // Translated in the model's context, not the window's. Refresh replaces this text with the
    // model's LevelText as soon as the two differ.
    levelLabel_ = MakeLabel(this, ReplayModel::tr("Level %1").arg(1), 2040, 840, 645, 255, {},
                            Qt::AlignLeft | Qt::AlignVCenter);
    levelLabel_->setObjectName(QStringLiteral("LevelLabel"));
    // A QLabel has no signal for a double click; eventFilter picks it out of the events of these
    // two labels and calls the model's calibration.
    clockValue_->installEventFilter(this);
    tapeValue_->installEventFilter(this);
}

// Step, play, stop and find, each with its key.
void Replay::MakeTransportButtons()
{
    // The four buttons stand 480 twips apart and are 420 wide, which leaves 60 between them: 2760,
    // 3240, 3720 and 4200.
    rStepButton_ = MakeButton(kStepFace, 2760, 720, 420, 375);
    rStepButton_->setObjectName(QStringLiteral("RStepButton"));
    rPlayButton_ = MakeButton(kPlayFace, 3240, 720, 420, 375);
    rPlayButton_->setObjectName(QStringLiteral("RPlayButton"));
    stopButton_ = MakeButton(kStopFace, 3720, 720, 420, 375);
    stopButton_->setObjectName(QStringLiteral("StopButton"));
    findButton_ = MakeButton(kFindFace, 4200, 720, 420, 375);
    findButton_->setObjectName(QStringLiteral("FindButton"));
    for (QPushButton* button : {rStepButton_, rPlayButton_, stopButton_, findButton_}) {
        button->setFont(FaceFont());
    }
    // The magnifier glyph is drawn small; a larger size gives it the others' weight.
    QFont findFont = FaceFont();
    findFont.setPointSizeF(16);
    findButton_->setFont(findFont);
    // Every button and both calibrations also answer a key anywhere in the main window, so
    // that the replay can be driven while a replayed screen is in front.
    const struct {
        QPushButton* button;
        QString name;
        QKeySequence key;
    } faces[] = {
        {rStepButton_, tr("Step"), QKeySequence(Qt::Key_F6)},
        {rPlayButton_, tr("Play or pause"), QKeySequence(Qt::Key_F5)},
        {stopButton_, tr("Stop"), QKeySequence(Qt::Key_F7)},
        {findButton_, tr("Find text in the log"), QKeySequence(Qt::CTRL | Qt::Key_F)},
    };
    // The array lives only as long as this method, so AddShortcut is handed the button pointer,
    // which stays good, and copies what it needs of the rest.
    for (const auto& face : faces) {
        AddShortcut(face.button, face.name, face.key);
    }
}

// Open, script and quit.
void Replay::MakeWindowButtons()
{
    // The three buttons start 360 twips apart but are 375 high, so that neighbours share their 15
    // twip border.
    openLogFileButton_ = MakeButton(tr("Open"), 4680, 0, 615, 375);
    openLogFileButton_->setObjectName(QStringLiteral("OpenLogFileButton"));
    seeScriptButton_ = MakeButton(tr("Script"), 4680, 360, 615, 375);
    seeScriptButton_->setObjectName(QStringLiteral("SeeScriptButton"));
    quitButton_ = MakeButton(tr("Quit"), 4680, 720, 615, 375);
    quitButton_->setObjectName(QStringLiteral("QuitButton"));
    AddShortcut(openLogFileButton_, tr("Open a log file"), QKeySequence(Qt::CTRL | Qt::Key_O));
    AddShortcut(seeScriptButton_, tr("Show the script"), QKeySequence(Qt::CTRL | Qt::Key_T));
    Describe(quitButton_, tr("Quit the replay"));
}

void Replay::MakeRecordingControls()
{
    // Ends at 5340 + 1005 = 6345, within the window's width of 6405. A wider button needs a wider
    // window, as its size is fixed.
    videoButton_ = MakeButton(tr("Video…"), 5340, 0, 1005, 375);
    videoButton_->setObjectName(QStringLiteral("VideoButton"));
    videoAction_ = new QAction(tr("Video…"), this);
    videoAction_->setObjectName(QStringLiteral("VideoAction"));
    closeRecordingAction_ = new QAction(tr("Close the recording"), this);
    closeRecordingAction_->setEnabled(false);
    addAction(videoAction_);
    addAction(closeRecordingAction_);
    // The menu of the replay window: a right click or the menu key on any of its controls.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(videoButton_, &QPushButton::clicked, this, [this] { VideoButton_Click(); });
    connect(videoAction_, &QAction::triggered, this, [this] { VideoButton_Click(); });
    // The pane is made on first need, so recording_ can be null here. Close leads to the closed
    // signal, which disables this action again and hides the window.
    connect(closeRecordingAction_, &QAction::triggered, this, [this] {
        if (recording_) {
            recording_->Close();
        }
    });
    QString unavailable;
    // The first call tries to make a player and the answer is kept for the rest of the run. When
    // it is no, the early return leaves space_ null and the Open shortcut unmade, which is why the
    // code that switches space_ tests it first.
    if (!RecordingsPlayable(unavailable)) {
        const QString why = tr("Recordings cannot be played here: %1").arg(unavailable);
        videoButton_->setEnabled(false);
        videoAction_->setEnabled(false);
        videoButton_->setToolTip(why);
        videoButton_->setAccessibleDescription(why);
        videoAction_->setToolTip(why);
        return;
    }
    AddShortcut(videoButton_, tr("Open a class recording beside the replay"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // Space plays and pauses the replay and its recording together, while there is one.
    space_ = MakeShortcut(QKeySequence(Qt::Key_Space));
    // Off until a recording is open: a live shortcut on Space would take the key from the focused
    // button or text field anywhere in the window.
    space_->setEnabled(false);
    connect(space_, &QShortcut::activated, this, [this] {
        if (recording_) {
            recording_->PlayOrPauseBoth();
        }
    });
}

RecordingPane* Replay::Recording() const { return recording_.data(); }

// Makes the pane and its window at the first call and returns the same pane afterwards. Closing a
// recording hides the window but keeps the pane, so later recordings reuse it and its connections
// are made once.
RecordingPane& Replay::RecordingPaneMade()
{
    if (recording_) {
        return *recording_;
    }
    // Made without a parent: in an area the sub window takes it over through setWidget, otherwise
    // it is a window of its own. Either way the destructor of Replay deletes it through
    // recordingWindow_, while the model it refers to still exists.
    recording_ = new RecordingPane(session_, *model_);
    QWidget* window = recording_;
    if (area_) {
        auto* sub = new QMdiSubWindow(area_, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        sub->setWidget(recording_);
        area_->addSubWindow(sub);
        connect(recording_, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        window = sub;
    }
    // The connection above reports later changes of the title only, so the present one is copied
    // by hand.
    window->setWindowTitle(recording_->windowTitle());
    window->hide();
    recordingWindow_ = window;
    connect(recording_, &RecordingPane::opened, this, [this] {
        closeRecordingAction_->setEnabled(true);
        if (space_) {
            space_->setEnabled(true);
        }
        if (!recordingWindow_) {
            return;
        }
        recordingWindow_->adjustSize();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(recordingWindow_.data())) {
            // Beside the replayed screens: the upper right corner of the area.
            PlaceChildWindow(sub, [](QSize area, QSize own) {
                // Flush with the right edge: in an area 1000 pixels wide, a window of 400 goes to
                // x = 600. One wider than the area starts at 0, so its left part stays in view.
                return QPoint(std::max(0, area.width() - own.width()), 0);
            });
        }
        recordingWindow_->show();
        recordingWindow_->raise();
    });
    connect(recording_, &RecordingPane::closed, this, [this] {
        closeRecordingAction_->setEnabled(false);
        if (space_) {
            space_->setEnabled(false);
        }
        if (recordingWindow_) {
            recordingWindow_->hide();
        }
    });
    // Last, because a recording kept with the log can be opened from here, and the opened signal
    // it sends must find its handler connected and recordingWindow_ set.
    recording_->LogOpened(model_->LogPath);
    return *recording_;
}

void Replay::VideoButton_Click()
{
    // Pauses a running replay before the file chooser comes up. The click switches between play
    // and pause, so without the test it would start a replay that stands still. Nothing here
    // starts it again afterwards.
    if (model_->Playing()) {
        model_->RPlayButton_Click();
    }
    // The chooser starts in the folder of the open log, and in the program's folder while there is
    // no log.
    const QString start = model_->LogPath.isEmpty() ? session_.ProgramDirectory
                                                    : QFileInfo(model_->LogPath).absolutePath();
    const QString path = session_.dialogs.OpenFile(
        tr("Open a class recording"), start,
        //: The file chooser's filter: each description, then | and its patterns split by ;.
        tr("Recordings|*.mp4;*.m4v;*.mov;*.mkv;*.webm;*.ogv;*.avi;*.mts;*.m2ts;*.ts;*.mp3;*.m4a;*.ogg;*.opus;*.wav|All files|*"),
        QString(), true);
    // An empty path means that no file was chosen; a recording already open is then left alone.
    if (!path.isEmpty()) {
        OpenRecording(path);
    }
}

// The offsets kept beside the log count only for the recording they were made with. For another
// file, or without a log or kept settings, the pane gets none and opens the recording out of step.
bool Replay::OpenRecording(const QString& path)
{
    RecordingPane& pane = RecordingPaneMade();
    std::optional<RecordingSettings> kept;
    if (!model_->LogPath.isEmpty()) {
        kept = ReadRecordingSettings(model_->LogPath);
        // Compared as files, not as text, so that a relative and an absolute path to the same
        // recording still match and its offsets are used.
        if (kept && QFileInfo(kept->recording) != QFileInfo(path)) {
            kept.reset();
        }
    }
    return pane.Open(path, kept);
}

// What a screen reader says about the counters, and the keys that calibrate the clock
// and the tape.
void Replay::DescribeCounters()
{
    for (QLabel* counter : {puzzleNum_, puzzleTime_}) {
        counter->setFocusPolicy(Qt::NoFocus);
    }
    puzzleNum_->setAccessibleDescription(tr("Puzzle number"));
    puzzleTime_->setAccessibleDescription(tr("Time on the puzzle"));
    puzzleItem_->setAccessibleName(tr("Puzzle"));
    puzzleScroll_->setAccessibleName(tr("Puzzle"));
    const struct {
        QLabel* counter;
        QString name;
        QKeySequence key;
        void (ReplayModel::*calibrate)();
    } counters[] = {
        {clockValue_, tr("Clock"), QKeySequence(Qt::Key_F8),
         &ReplayModel::ClockValue_DblClick},
        {tapeValue_, tr("Tape"), QKeySequence(Qt::Key_F9),
         &ReplayModel::TapeValue_DblClick},
    };
    // Gives each counter a tip that also serves as its description, such as "Clock: double-click
    // or F8 to calibrate", and a key that does the same as the double click.
    for (const auto& counter : counters) {
        counter.counter->setToolTip(tr("%1: double-click or %2 to calibrate")
                                        .arg(counter.name, counter.key.toString(QKeySequence::NativeText)));
        counter.counter->setAccessibleDescription(counter.counter->toolTip());
        // The member pointer is copied into the lambda because the counters array is gone when the
        // key is pressed.
        connect(MakeShortcut(counter.key), &QShortcut::activated, this,
                [this, calibrate = counter.calibrate] { (model_.get()->*calibrate)(); });
    }
}

// The buttons, the timer and the scroll bar forwarded to the model.
void Replay::ConnectToModel()
{
    playTimer_ = new QTimer(this);
    // Asks for a tick every 10 ms, up to 100 a second. The timer is not started here: Refresh
    // starts and stops it to match the model's TimerEnabled.
    playTimer_->setInterval(10);
    playTimer_->setTimerType(Qt::PreciseTimer);

    // m stands for the model object itself, not for a local copy, so the lambdas that capture it
    // can be called after this method has returned.
    ReplayModel& m = *model_;
    connect(rStepButton_, &QPushButton::clicked, this, [&m] { m.RStepButton_Click(); });
    connect(rPlayButton_, &QPushButton::clicked, this, [&m] { m.RPlayButton_Click(); });
    connect(stopButton_, &QPushButton::clicked, this, [&m] { m.StopButton_Click(); });
    connect(findButton_, &QPushButton::clicked, this, [&m] { m.FindButton_Click(); });
    connect(openLogFileButton_, &QPushButton::clicked, this,
            [&m] { m.OpenLogFileButton_Click(); });
    connect(seeScriptButton_, &QPushButton::clicked, this, [&m] { m.SeeScriptButton_Click(); });
    connect(quitButton_, &QPushButton::clicked, this, [&m] { m.QuitButton_Click(); });
    connect(playTimer_, &QTimer::timeout, this, [&m] { m.PlayTimer_Timer(); });
    // The replayed screens open in front; the replay and its script stay in sight above them.
    m.Player().StepDone = [this](int, bool) { KeepInSight(); };
    // The bar holds negated section numbers, as set in Refresh, so a thumb at -7 shows 7 while it
    // is dragged.
    connect(puzzleScroll_, &QScrollBar::sliderMoved, this, [this](int value) {
        puzzleNum_->setText(QString::number(-value));
    });
    connect(puzzleScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        // Two guards against going in circles: syncing_ is up while Refresh sets the bar, and a
        // value that already stands for the model's section asks for nothing. What remains is a
        // move made by the user.
        if (!syncing_ && value != -model_->PuzzleNum()) {
            model_->PuzzleScroll_Change(-value);
        }
    });
}

// The script window, in the main window's area or a window of its own; hidden.
void Replay::MakeScriptWindow()
{
    // Made without a parent, like the recording pane. scriptWindow_ then names whichever window is
    // to be shown, placed and deleted: the sub window around the form, or the form itself.
    script_ = new ScriptForm(*this);
    if (area_) {
        auto* window = new QMdiSubWindow(area_, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                    Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint);
        window->setWidget(script_);
        window->setWindowTitle(script_->windowTitle());
        area_->addSubWindow(window);
        window->resize(Px(this, ScriptWidth), Px(this, ScriptHeight));
        window->move(Px(this, ScriptLeft), Px(this, ScriptTop));
        window->hide();
        scriptWindow_ = window;
    } else {
        script_->move(Px(this, ScriptLeft), Px(this, ScriptTop));
        scriptWindow_ = script_;
    }
}

Replay::~Replay()
{
    // With an area the shortcuts are its children, not this window's, and would outlive the replay
    // and stay tied to its keys. The guarded pointers are null for those the area has already
    // deleted.
    for (const QPointer<QShortcut>& shortcut : shortcuts_) {
        delete shortcut.data();
    }
    // Cut off before the windows go, so that a change the model announces during their deletion
    // does not run Refresh on a window half taken down.
    model_->disconnect(this);
    // Both windows hold references to this object or its model, so they are deleted here, before
    // the members are destroyed. Deleting a null pointer does nothing.
    delete scriptWindow_.data();
    delete recordingWindow_.data();
}

// The window returned deletes itself when closed, with its sub window if there is an area. The
// caller must not delete it, nor count on the pointer after a close.
Replay* Replay::Open(Session& session, ReplayHost& windows, LogFollowingClock* clock,
                     QMdiArea* area)
{
    auto* replay = new Replay(session, windows, clock, area);
    if (area == nullptr) {
        replay->setAttribute(Qt::WA_DeleteOnClose);
        replay->move(TwipsToPixels(ReplayLeft), TwipsToPixels(ReplayTop));
        replay->show();
        return replay;
    }
    auto* window = new QMdiSubWindow(area, Qt::SubWindow | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWidget(replay);
    window->setWindowTitle(replay->windowTitle());
    area->addSubWindow(window);
    // The sub window takes the size that its frame and the fixed replay need, and is then fixed
    // itself, so that the user cannot pull it larger than its contents.
    window->adjustSize();
    window->setFixedSize(window->size());
    // Placed before it is shown, so that it does not appear elsewhere and jump.
    replay->PlaceWindows();
    window->show();
    connect(replay, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
    return replay;
}

// Places are counted from parent, in twips scaled by this window. Colours without a valid
// background leave the parent's look, and a width of 0 or less fits the label to its text, in
// which case height is not used.
QLabel* Replay::MakeLabel(QWidget* parent, const QString& text, int left, int top, int width,
                          int height, const Colours& colours, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    if (colours.background.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colours.background);
        palette.setColor(QPalette::WindowText, colours.text);
        label->setPalette(palette);
        // A label does not paint its palette's Window colour by itself; without this the counters
        // would have no coloured ground.
        label->setAutoFillBackground(true);
    }
    label->move(Px(this, left), Px(this, top));
    if (width > 0) {
        label->setFixedSize(Px(this, width), Px(this, height));
    } else {
        label->adjustSize();
    }
    return label;
}

QPushButton* Replay::MakeButton(const QString& face, int left, int top, int width, int height)
{
    auto* button = new QPushButton(face, this);
    SetTwipGeometry(button, {left, top, width, height});
    // Reached by Tab but not focused by a click, so that pressing a button with the mouse leaves
    // the keyboard with the replayed screen.
    button->setFocusPolicy(Qt::TabFocus);
    PressOnEnter(button);
    Describe(button, face);
    return button;
}

QShortcut* Replay::MakeShortcut(const QKeySequence& key)
{
    // Shortcuts of a child window answer only while it has the focus: these belong to the
    // area, so that they work while a replayed screen has it.
    auto* shortcut = new QShortcut(key, area_ != nullptr ? static_cast<QWidget*>(area_) : this);
    shortcut->setContext(Qt::WindowShortcut);
    // Remembered for the destructor, since the area may own the shortcut and would otherwise keep
    // it.
    shortcuts_.emplace_back(shortcut);
    return shortcut;
}

void Replay::AddShortcut(QPushButton* button, const QString& name, const QKeySequence& key)
{
    Describe(button, name, key.toString(QKeySequence::NativeText));
    // The key goes through the button's own click, so it does exactly what the mouse does. While
    // the button is disabled the key has no effect.
    connect(MakeShortcut(key), &QShortcut::activated, button, [button] {
        if (button->isEnabled()) {
            button->click();
        }
    });
}

// Finds a control by its object name, at any depth, so PuzzleNum is found inside its group box.
// The script form lives in another window and is no child of this one, hence its own case. An
// unknown name gives null.
QWidget* Replay::Control(const QString& name) const
{
    if (name == QLatin1String("ScriptForm")) {
        return script_;
    }
    return findChild<QWidget*>(name);
}

// Raises without activating, so the focus stays in the replayed screen. Since StepDone calls this,
// it can run many times while playing.
void Replay::KeepInSight()
{
    PlaceWindows();
    if (QMdiSubWindow* sub = SubWindowOf(this)) {
        sub->raise();
    }
}

void Replay::PlaceWindows()
{
    // The replayed screens, dialogs and the main menu sit in the upper three quarters of the
    // area; the replay takes the lower left corner and the script the lower right, so that
    // neither covers their controls. Below the replayed screen's place at the least; on a
    // screen too short for that, they move up into sight.
    if (area_ == nullptr) {
        return;
    }
    if (QMdiSubWindow* sub = SubWindowOf(this)) {
        const QPoint least(Px(this, ReplayLeft), Px(this, ReplayTop));
        PlaceChildWindow(sub, [least](QSize area, QSize own) {
            // In an area 800 pixels high, a window of 110 with a least top of 293 goes to 690, the
            // bottom edge. In one 350 high the edge would put it at 240, and the least top of 293
            // wins.
            return QPoint(least.x(), std::max(least.y(), area.height() - own.height()));
        });
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(scriptWindow_.data())) {
        const QPoint least(Px(this, ScriptLeft), Px(this, ScriptTop));
        PlaceChildWindow(sub, [least](QSize area, QSize own) {
            // The same rule in both directions: with a least left of 426, a script 190 wide goes
            // to x = 810 in an area of 1000, and to 426 in one of 600.
            return QPoint(std::max(least.x(), area.width() - own.width()),
                          std::max(least.y(), area.height() - own.height()));
        });
    }
}

void Replay::SetPlayFace(bool playing)
{
    const QString face = playing ? kPauseFace : kPlayFace;
    // Most refreshes leave the face as it is; returning here spares the button new fonts and a new
    // layout each time.
    if (rPlayButton_->text() == face) {
        return;
    }
    // Emptied before the font changes, so that the old face is never laid out in the new face's
    // font.
    rPlayButton_->setText(QString());
    if (playing) {
        rPlayButton_->setFont(FormFont());
    } else {
        rPlayButton_->setFont(FaceFont());
    }
    rPlayButton_->setText(face);
}

// Brings the controls in line with the model, which calls this through its changed signal. Data
// goes one way here: what the controls send back while they are being set is held off by syncing_
// or by signals that only the user sets off.
void Replay::Refresh(ReplayModel::Changes what)
{
    const ReplayModel& m = *model_;
    if (what & ReplayModel::Change::Counters) {
        puzzleTime_->setText(m.PuzzleTimeText);
        clockValue_->setText(m.ClockText);
        tapeValue_->setText(m.TapeText);
    }
    // A change of the counters alone ends here, without touching the other controls, but the
    // recording must still follow the clock.
    if (!(what & ReplayModel::Change::Controls)) {
        if (recording_) {
            recording_->Follow();
        }
        return;
    }
    // Up until the controls are set. A return added between here and the reset below would leave
    // it up, and the scroll bar would no longer reach the model.
    syncing_ = true;
    setWindowTitle(m.Caption);
    puzzleNum_->setText(QString::number(m.PuzzleNum()));
    // Set only when it differs, so that a selection the user made in the field survives a refresh.
    // The cursor then goes to the front, to show the start of a long puzzle.
    if (puzzleItem_->text() != m.PuzzleItem) {
        puzzleItem_->setText(m.PuzzleItem);
        puzzleItem_->setCursorPosition(0);
    }
    if (levelLabel_->text() != m.LevelText) {
        levelLabel_->setText(m.LevelText);
        // A longer word for "Level" wraps, the label growing upwards into the free row above.
        const QRect designed(Px(this, 2040), Px(this, 840), Px(this, 645), Px(this, 255));
        const bool wide = TextWidth(levelLabel_->font(), m.LevelText) > designed.width();
        levelLabel_->setWordWrap(wide);
        const int height = wide ? std::max(designed.height(), levelLabel_->heightForWidth(designed.width()))
                                : designed.height();
        levelLabel_->setFixedSize(designed.width(), height);
        // Keeps the lower edge in place. With a designed top of 56 and height of 17, bottom() is
        // 72, the last row inside; a wrapped label 34 high therefore starts at 72 + 1 - 34 = 39.
        levelLabel_->move(designed.x(), designed.bottom() + 1 - height);
    }
    SetPlayFace(m.PlayingFace);
    rPlayButton_->setEnabled(m.PlayEnabled);
    rStepButton_->setEnabled(m.StepEnabled);
    stopButton_->setEnabled(m.StopEnabled);
    findButton_->setEnabled(m.FindEnabled);
    puzzleScroll_->setEnabled(m.ScrollEnabled);
    if (m.ScrollMaximum >= m.ScrollMinimum && m.ScrollMaximum > 0) {
        // A vertical bar has its smallest value at the top, so negated numbers put the last
        // section there and the first at the bottom. Sections 1 to 12 give the range -12 to -1,
        // and section 3 stands at -3.
        puzzleScroll_->setRange(-m.ScrollMaximum, -m.ScrollMinimum);
        puzzleScroll_->setPageStep(m.ScrollLargeChange);
        // Before the first section the number is 0, which lies outside the range; the thumb then
        // rests at section 1.
        puzzleScroll_->setValue(-std::max(m.PuzzleNum(), 1));
    } else {
        puzzleScroll_->setRange(0, 0);
    }
    if (script_->SimplifyCheck()->isChecked() != m.Simplified) {
        script_->SimplifyCheck()->setChecked(m.Simplified);
    }
    if (m.LogPath != logShown_) {
        // Noted before the calls below, which can move the replay and so lead back into Refresh;
        // the log is then no longer new and is not opened twice.
        logShown_ = m.LogPath;
        if (recording_) {
            recording_->LogOpened(m.LogPath);
        } else if (!m.LogPath.isEmpty() && videoButton_->isEnabled() &&
                   QFileInfo::exists(RecordingSettingsPath(m.LogPath))) {
            // Without a pane, one is made only for a log that has recording settings beside it,
            // and it is told of the log while being made. Other logs do not bring up a player.
            RecordingPaneMade();
        }
    }
    // Acts on a difference only: starting a running timer begins its 10 ms anew, and refreshes
    // coming faster than that would keep it from ever ticking.
    if (m.TimerEnabled != playTimer_->isActive()) {
        if (m.TimerEnabled) {
            playTimer_->start();
        } else {
            playTimer_->stop();
        }
    }
    syncing_ = false;
    if (recording_) {
        // After the controls are set and syncing_ is down, so that the pane sees a window that
        // already agrees with the model.
        recording_->Follow();
    }
}

bool Replay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == clockValue_) {
            model_->ClockValue_DblClick();
            // The double click ends here and the label does not see it; other events go on to the
            // base class.
            return true;
        }
        if (watched == tapeValue_) {
            model_->TapeValue_DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Replay::CloseWindow()
{
    closingFromCode_ = true;
    // Stopped first, so that no tick steps the model while its windows are being closed.
    playTimer_->stop();
    if (scriptWindow_) {
        scriptWindow_->hide();
    }
    if (recording_) {
        recording_->Close();
    }
    // Comes last because the window is set to delete itself once closed; the script and the
    // recording have been put away by then.
    CloseWindowOf(this);
}

void Replay::closeEvent(QCloseEvent* event)
{
    // The window has no close box: Quit or the end of the program closes it.
    playTimer_->stop();
    QWidget::closeEvent(event);
}

}  // namespace tarvelon
