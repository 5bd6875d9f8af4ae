// The class recording beside the replay.
#include "log/ui/recordingpane.h"

#include "platform/ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvelon {

namespace {

// The time a pause between a seek and the recording moving on may take, before a playing
// recording is looked at again for drift.
constexpr qint64 SettleMilliseconds = 300;
// How long a recording may take to open.
constexpr int OpenSeconds = 10;

// The colour of code i on the strip.
QColor CodeColour(int i)
{
    static const QColor colours[] = {QColor(0xd9, 0x48, 0x1c), QColor(0x1f, 0x6f, 0xb4), QColor(0x2e, 0x8b, 0x3a),
                                     QColor(0x8e, 0x44, 0xad), QColor(0xb8, 0x86, 0x0b), QColor(0x00, 0x86, 0x8b),
                                     QColor(0xc2, 0x18, 0x5b), QColor(0x55, 0x55, 0x55), QColor(0x6d, 0x4c, 0x41)};
    // Nine colours are listed, so code 12 is drawn in the last one, index 8. An index of -1, which
    // a mark gets when its code is not in the list, is drawn in the first.
    return colours[std::clamp(i, 0, int(std::size(colours)) - 1)];
}

// The strip under the recording: the codes marked, at their moments of the recording, over
// its whole length. A click selects the mark under it (or moves the recording there), a drag
// moves the mark; the pane deletes the one selected with Delete.
class CodeStripView final : public QWidget {
public:
    // The strip holds no marks itself: it asks the pane through the functions below at each paint
    // and mouse event, so a changed list needs only an update() to be seen.
    explicit CodeStripView(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("CodeStrip"));
        setMinimumHeight(26);
        setFocusPolicy(Qt::StrongFocus);
        // Without tracking, move events come only while a mouse button is held, so mouseMoveEvent
        // has only drags to deal with.
        setMouseTracking(false);
    }
    // Seconds of the recording, the marks' positions and code indexes, the selected one.
    std::function<double()> length;
    // Only length, count and seek are tested before they are called. Once count is set, the
    // functions that paint and select must be set as well.
    std::function<int()> count;
    std::function<double(int)> positionOf;
    // The index in the list of codes, or -1 for a mark whose code is not in it.
    std::function<int(int)> codeOf;
    // -1 when no mark is selected.
    std::function<int()> selected;
    std::function<double()> now;
    std::function<void(int)> select;
    std::function<void(int, double)> move;
    std::function<void(double)> seek;

protected:
    // Seconds to pixels, with a margin of 4 pixels at either end: on a strip 208 pixels wide,
    // second 25 of 100 lies at 4 + 200 * 0.25 = 54. A position outside the recording is drawn at
    // the nearer end, and with no length known everything lies at 4.
    double X(double position) const
    {
        const double total = length ? length() : 0;
        return total > 0 ? 4 + (width() - 8) * std::clamp(position / total, 0.0, 1.0) : 4;
    }
    // The inverse of X: pixel 54 of that strip gives 50 / 200 * 100 = 25 seconds. The divisor is
    // at least 1, so a strip of 8 pixels or fewer does not divide by zero.
    double At(double x) const
    {
        const double total = length ? length() : 0;
        return total > 0 ? std::clamp((x - 4) / std::max(1, width() - 8), 0.0, 1.0) * total : 0;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        painter.setPen(palette().mid().color());
        // An outline one pixel wide reaches one pixel beyond the rectangle given, so it is drawn
        // one smaller to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (!count) {
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < count(); ++i) {
            const double x = X(positionOf(i));
            const bool chosen = selected() == i;
            painter.setPen(QPen(chosen ? palette().text().color() : CodeColour(codeOf(i)), chosen ? 2 : 1));
            painter.setBrush(CodeColour(codeOf(i)));
            painter.drawRect(QRectF(x - (chosen ? 4 : 3), 4, chosen ? 8 : 6, height() - 8));
        }
        const double x = X(now());
        painter.setPen(QPen(palette().text().color(), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, 1), QPointF(x, height() - 1));
        if (hasFocus()) {
            painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }
    // The mark nearest to the press is taken if it lies less than 7 pixels away: with marks at 50
    // and 58, a press at 55 takes the second (3 against 5). Of two equally near, the one with the
    // lower index wins. Distances are measured on the drawn positions, so a mark beyond the
    // recording's end can be caught at the edge.
    void mousePressEvent(QMouseEvent* event) override
    {
        const double x = event->position().x();
        int nearest = -1;
        double distance = 7;
        for (int i = 0; i < (count ? count() : 0); ++i) {
            const double d = std::abs(X(positionOf(i)) - x);
            if (d < distance) {
                distance = d;
                nearest = i;
            }
        }
        dragging_ = nearest >= 0;
        if (nearest >= 0) {
            select(nearest);
        } else if (seek) {
            // The selection is dropped before the recording moves, so a Delete pressed afterwards
            // cannot remove a mark chosen earlier.
            select(-1);
            seek(At(x));
        }
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The selected index is asked again at each move, because MoveMark stores the index the
        // mark has after the move, which may differ from the one pressed.
        if (dragging_ && selected() >= 0) {
            move(selected(), At(event->position().x()));
            update();
        }
    }
    // Nothing is left to store on release: each move has already gone through MoveMark, which
    // keeps the codes.
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
    bool dragging_ = false;
};

const QString kPlayFace = QStringLiteral("\u25B6");
const QString kPauseFace = QStringLiteral("||");

}  // namespace

// Builds the controls, then connects them, and last puts the event filter on the children. Values
// set before the connections (speed, volume) therefore call no handler. The pane stays disabled
// until a recording reports that it is ready.
RecordingPane::RecordingPane(Session& session, ReplayModel& model, QWidget* parent)
    : QWidget(parent), session_(session), model_(model)
{
    setObjectName(QStringLiteral("RecordingPane"));
    setWindowTitle(tr("Recording"));
    setFont(FormFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The player's picture is put in here at index 0 by Open, above the label that stands in for
    // it when the recording has no video.
    pictureHolder_ = new QVBoxLayout;
    soundOnly_ = new QLabel(tr("Sound only"), this);
    soundOnly_->setAlignment(Qt::AlignCenter);
    soundOnly_->setMinimumSize(320, 60);
    soundOnly_->hide();
    pictureHolder_->addWidget(soundOnly_);
    layout->addLayout(pictureHolder_, 1);

    auto* bar = new QHBoxLayout;
    play_ = new QPushButton(kPlayFace, this);
    play_->setObjectName(QStringLiteral("RecordingPlayButton"));
    Describe(play_, tr("Play or pause the recording"), QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText));
    play_->setFixedWidth(36);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("RecordingPosition"));
    slider_->setAccessibleName(tr("Position in the recording"));
    // Without tracking, valueChanged comes only when a dragged handle is released; during the drag
    // only sliderMoved is sent. This is what keeps the replay from being moved for every pixel.
    slider_->setTracking(false);
    // The slider counts milliseconds: a single step is one second, a page step ten.
    slider_->setSingleStep(1000);
    slider_->setPageStep(10000);
    time_ = new QLabel(QStringLiteral("0:00:00.0 / 0:00:00.0"), this);
    time_->setObjectName(QStringLiteral("RecordingTime"));
    time_->setAccessibleName(tr("Time in the recording"));
    bar->addWidget(play_);
    bar->addWidget(slider_, 1);
    bar->addWidget(time_);
    layout->addLayout(bar);

    auto* strip = new CodeStripView(this);
    strip->setAccessibleName(tr("Codes marked in the recording"));
    strip->setAccessibleDescription(tr("Click a mark to select it, drag it to move it, Delete removes it"));
    // The length counts as 0 until the player is ready, which puts the marks at the left margin
    // and makes a click there ask for second 0.
    strip->length = [this] { return player_ && ready_ ? player_->Duration() : 0.0; };
    strip->count = [this] { return int(codes_.marks.size()); };
    strip->positionOf = [this](int i) { return PositionOfMark(i); };
    // Marks hold their code as text, so the index is looked up by name and is -1 when the code has
    // been taken off the list.
    strip->codeOf = [this](int i) { return int(codes_.codes.indexOf(codes_.marks[size_t(i)].code)); };
    strip->selected = [this] { return selectedMark_; };
    strip->now = [this] { return player_ ? player_->Position() : 0.0; };
    strip->select = [this](int i) { SelectMark(i); };
    strip->move = [this](int i, double position) { MoveMark(i, position); };
    // StepBy takes a difference, so a click at 65 s with the recording at 20 s asks for 45. Going
    // through StepBy rather than Seek lets the click move the replay too when the two are in step.
    strip->seek = [this](double position) { StepBy(position - (player_ ? player_->Position() : 0.0)); };
    strip_ = strip;
    layout->addWidget(strip_);
    codeButtons_ = new QHBoxLayout;
    layout->addLayout(codeButtons_);

    auto* place = new QHBoxLayout;
    frameBack_ = new QPushButton(QStringLiteral("\u25C0|"), this);
    frameBack_->setObjectName(QStringLiteral("FrameBackButton"));
    Describe(frameBack_, tr("One frame back"), QStringLiteral(","));
    frameForward_ = new QPushButton(QStringLiteral("|\u25B6"), this);
    frameForward_->setObjectName(QStringLiteral("FrameForwardButton"));
    Describe(frameForward_, tr("One frame on"), QStringLiteral("."));
    for (QPushButton* button : {frameBack_, frameForward_}) {
        button->setFixedWidth(40);
        button->setFocusPolicy(Qt::StrongFocus);
        PressOnEnter(button);
    }
    auto* speedLabel = new QLabel(tr("Speed"), this);
    speed_ = new QComboBox(this);
    speed_->setObjectName(QStringLiteral("RecordingSpeed"));
    speed_->setAccessibleName(tr("Speed"));
    for (double rate : {0.25, 0.5, 1.0, 1.5, 2.0, 4.0}) {
        speed_->addItem(QLocale().toString(rate) + QStringLiteral(" \u00D7"), rate);
    }
    // Index 2 is the rate 1.0 of the list above; it must follow if rates are added before it.
    speed_->setCurrentIndex(2);
    speedLabel->setBuddy(speed_);
    auto* volumeLabel = new QLabel(tr("Volume"), this);
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("RecordingVolume"));
    volume_->setAccessibleName(tr("Volume"));
    volume_->setRange(0, 100);
    volume_->setValue(100);
    volume_->setMaximumWidth(90);
    volumeLabel->setBuddy(volume_);
    place->addWidget(frameBack_);
    place->addWidget(frameForward_);
    place->addStretch(1);
    place->addWidget(speedLabel);
    place->addWidget(speed_);
    place->addWidget(volumeLabel);
    place->addWidget(volume_);
    layout->addLayout(place);

    auto* sync = new QHBoxLayout;
    inStep_ = new QCheckBox(tr("In step with the replay"), this);
    inStep_->setObjectName(QStringLiteral("InStepCheck"));
    inStep_->setAccessibleName(inStep_->text());
    inStep_->setAccessibleDescription(
        tr("In step, the recording follows the replay and its slider moves the replay"));
    syncHere_ = new QPushButton(tr("Sync here"), this);
    syncHere_->setObjectName(QStringLiteral("SyncHereButton"));
    Describe(syncHere_, tr("Sync here: this moment of the recording is the entry the replay stands on"));
    PressOnEnter(syncHere_);
    PressOnEnter(play_);
    sync->addWidget(inStep_, 1);
    sync->addWidget(syncHere_);
    layout->addLayout(sync);
    timeBase_ = new QLabel(this);
    timeBase_->setObjectName(QStringLiteral("RecordingTimeBase"));
    timeBase_->setWordWrap(true);
    layout->addWidget(timeBase_);
    // Where the picture is not of the moment asked, the line under the controls says so in
    // the place of the time base.
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("RecordingNotice"));
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #5a3e00; padding: 2px; }"));
    notice_->hide();
    layout->addWidget(notice_);

    // In step only the replay is started or paused, and Follow brings the recording after it.
    // Acting on the player here as well would give it two masters. Out of step the button works on
    // the recording alone.
    connect(play_, &QPushButton::clicked, this, [this] {
        if (InStep()) {
            model_.RPlayButton_Click();
        } else if (player_ && ready_) {
            if (player_->Playing()) {
                player_->Pause();
            } else {
                player_->Play(1);
            }
            ShowPlayFace();
        }
    });
    connect(syncHere_, &QPushButton::clicked, this, [this] { SyncHere(); });
    connect(inStep_, &QCheckBox::toggled, this, [this](bool on) {
        // No clock has this value, so the next Follow of a paused replay finds the clock changed
        // and seeks, even if the replay has not moved since it was last followed.
        followedClock_ = -1e300;
        if (on) {
            Follow();
        }
    });
    // The position shown is set with the slider's signals blocked: a change it tells of is
    // the user's.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { SliderMoved(value); });
    // While dragged the picture follows the slider alone; the replay moves once it is let go.
    connect(slider_, &QSlider::sliderMoved, this, [this](int value) {
        // The player is sought directly and the time is written from the handle's value, 12345
        // being 12.345 s, so that the label tells the moment asked for during the drag.
        if (player_ && ready_) {
            player_->Seek(value / 1000.0);
            sinceSeek_.start();
            time_->setText(TenthsText(value / 1000.0) + QStringLiteral(" / ") + TenthsText(player_->Duration()));
        }
    });
    slider_->installEventFilter(this);
    connect(frameBack_, &QPushButton::clicked, this, [this] { StepFrames(-1); });
    connect(frameForward_, &QPushButton::clicked, this, [this] { StepFrames(1); });
    // The speed is that of the replay's clock, whether in step or not; a recording that is playing
    // gets it at once. Out of step the Follow at the end only refreshes the play button.
    connect(speed_, &QComboBox::currentIndexChanged, this, [this] {
        const double rate = speed_->currentData().toDouble();
        model_.SetClockSpeed(float(rate));
        if (player_ && ready_ && player_->Playing()) {
            player_->Play(rate);
        }
        followedClock_ = -1e300;
        Follow();
    });
    // With no player the value simply stays in the slider, from which Open takes it for the next
    // recording.
    connect(volume_, &QSlider::valueChanged, this, [this](int value) {
        if (player_) {
            player_->SetVolume(value / 100.0);
        }
    });
    // The picture is looked at a few times a second: whether it shows the moment asked.
    looking_ = new QTimer(this);
    // Runs from Open to Close, five times a second. It also brings the slider and the time up to
    // date between the player's own reports.
    looking_->setInterval(200);
    connect(looking_, &QTimer::timeout, this, [this] { ShowPosition(); });
    // Keys reach the pane's shortcuts through this filter, whichever child has the focus. The
    // slider already had it: installing a filter again moves it to the front and does not make it
    // run twice. The code buttons are made later and get theirs in ShowCodes.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    setEnabled(false);
}

// The player's callbacks hold a pointer to the pane, so they are cleared before the members go, in
// case the player calls one while it is being destroyed.
RecordingPane::~RecordingPane()
{
    if (player_) {
        player_->Ready = nullptr;
        player_->Failed = nullptr;
        player_->Moved = nullptr;
    }
}

// Returns true once opening has begun, not when the recording can be played: that is told later
// through Ready or Failed. Any recording open before is closed first, also when the new one then
// cannot be opened. Settings kept beside the log put it in step from the start; a recording opened
// without them starts out of step.
bool RecordingPane::Open(const QString& path, const std::optional<RecordingSettings>& kept)
{
    Close();
    if (!QFileInfo(path).isFile()) {
        const QString text =
            //: %1 is the recording's path.
            tr("The recording %1 was not found. The replay goes on without it.")
                .arg(QDir::toNativeSeparators(path));
        session_.dialogs.Message(tr("Recording"), text);
        return false;
    }
    QString unavailable;
    player_ = MakeRecordingPlayer(this, unavailable);
    if (!player_) {
        session_.dialogs.Message(tr("Recording"),
                                 tr("Recordings cannot be played here: %1").arg(unavailable));
        return false;
    }
    path_ = path;
    // Without kept settings the offsets are emptied, since those of the previous recording say
    // nothing about this one.
    sync_.SetOffsets(kept ? kept->offsets : std::map<int, double>{});
    sync_.SetSessionStarts(model_.SessionStarts());
    if (kept && kept->logTimeFactor) {
        model_.LogTimeFactor = float(*kept->logTimeFactor);
    }
    // This may run Follow, which does no more than refresh the button while the player is not
    // ready; the Follow that places the recording is in Ready.
    inStep_->setChecked(kept.has_value());
    model_.FollowLogTime(true);
    ShowTimeBase();
    player_->SetVolume(volume_->value() / 100.0);
    looking_->start();
    player_->Picture()->setMinimumSize(320, 240);
    player_->Picture()->setAccessibleName(tr("Recording"));
    pictureHolder_->insertWidget(0, player_->Picture(), 1);
    // The callbacks are set before the player's Open, so a report made from within that call is
    // not lost.
    player_->Ready = [this] {
        // Set first, because Follow and ShowPosition below treat a player that is not ready as
        // none or show nothing of its picture.
        ready_ = true;
        setEnabled(true);
        player_->Picture()->setVisible(player_->HasVideo());
        soundOnly_->setVisible(!player_->HasVideo());
        // A new range can change the slider's value. With its signals on, that would run
        // SliderMoved and move the replay as if the user had dragged the handle.
        slider_->blockSignals(true);
        // Milliseconds in an int: 3600.5 s gives 3600500. The cap of 2e9, about 23 days, stays
        // below the largest 32-bit int.
        slider_->setRange(0, int(std::min(player_->Duration() * 1000.0, 2e9)));
        slider_->blockSignals(false);
        followedClock_ = -1e300;
        Follow();
        ShowPosition();
    };
    player_->Failed = [this](const QString& reason) { Failed(reason); };
    player_->Moved = [this] { ShowPosition(); };
    player_->Open(path);
    // A damaged file the framework neither opens nor refuses is given up after a while.
    RecordingPlayer* opening = player_.get();
    QTimer::singleShot(OpenSeconds * 1000, this, [this, opening] {
        // The timer may fire after another recording was opened or this one closed, so it acts
        // only if the same player is still there and not ready. An empty Failed means that a
        // failure was already told and its message is on the way.
        if (player_.get() == opening && !ready_ && player_->Failed) {
            Failed(tr("it did not open within %n seconds", nullptr, OpenSeconds));
        }
    });
    setWindowTitle(tr("Recording: %1").arg(QFileInfo(path).fileName()));
    emit opened();
    return true;
}

void RecordingPane::Failed(const QString& reason)
{
    // Told from inside the media framework's call: the player is silenced now, and closed
    // and the reason shown once that call has returned, since the message box runs the event
    // loop, in which the player is deleted.
    player_->Ready = nullptr;
    player_->Failed = nullptr;
    player_->Moved = nullptr;
    RecordingPlayer* failed = player_.get();
    // The reason is copied into the queued call, as the reference need not outlive the framework's
    // call.
    QMetaObject::invokeMethod(this, [this, failed, reason] {
        if (player_.get() != failed) {
            return;  // another recording was opened meanwhile
        }
        // Copied before Close, which clears path_.
        const QString path = path_;
        Close();
        const QString text =
            //: %1 is the recording's path, %2 the media framework's reason.
            tr("The recording %1 cannot be played: %2. The replay goes on without it.")
                .arg(QDir::toNativeSeparators(path), reason);
        session_.dialogs.Message(tr("Recording"), text);
    }, Qt::QueuedConnection);
}

// Does nothing without a player, so closed() is emitted only for a recording that was open. The
// callbacks are cleared first: pausing the player could otherwise report to a pane that is half
// closed.
void RecordingPane::Close()
{
    if (!player_) {
        return;
    }
    player_->Ready = nullptr;
    player_->Failed = nullptr;
    player_->Moved = nullptr;
    // The player may be telling of its failure: it goes once that is over, with its picture,
    // which leaves the pane at once (the pane may go first).
    RecordingPlayer* player = player_.release();
    player->Pause();
    player->Picture()->hide();
    player->Picture()->setParent(nullptr);
    // Queued on the application rather than on the pane: calls waiting for a destroyed object are
    // dropped, and the player, already released from its owner, would then never be deleted.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [player] { delete player; },
                              Qt::QueuedConnection);
    // ready_ belongs to the player just given up. It must be false before the next one is made, or
    // that one would be sought and played before it has opened.
    ready_ = false;
    path_.clear();
    looking_->stop();
    notice_->hide();
    timeBase_->show();
    model_.FollowLogTime(false);
    ShowTimeBase();
    soundOnly_->hide();
    setEnabled(false);
    setWindowTitle(tr("Recording"));
    emit closed();
}

// Takes over the codes and the recording settings kept for the log. The same path again changes
// nothing, so marks and selection stay; an empty path means no log, which gives the default codes
// and no marks.
void RecordingPane::LogOpened(const QString& logPath)
{
    if (logPath == logPath_) {
        return;
    }
    logPath_ = logPath;
    QString why;
    const auto kept = logPath.isEmpty() ? std::nullopt : ReadCodes(logPath, &why);
    codes_ = kept.value_or(CodeBook{});
    // Covers a log without a codes file as well as a file whose list is empty; marks that were
    // read are kept either way.
    if (codes_.codes.isEmpty()) {
        codes_.codes = DefaultCodes();
    }
    if (!why.isEmpty()) {
        //: %1 is the codes file's path, %2 what is wrong with it.
        session_.dialogs.Message(tr("Recording"), tr("The codes in %1 cannot be read: %2. They are left as they are.")
                                                      .arg(QDir::toNativeSeparators(CodesPath(logPath)), why));
    }
    // While this is false, KeepCodes leaves the file alone: marks made now live in memory only.
    codesReadable_ = why.isEmpty();
    // The index pointed into the previous log's marks.
    selectedMark_ = -1;
    ShowCodes();
    // Needed for a recording that stays open across the change of log; Open sets the starts again
    // for one it opens.
    sync_.SetSessionStarts(model_.SessionStarts());
    if (const auto kept = logPath.isEmpty() ? std::nullopt : ReadRecordingSettings(logPath)) {
        Open(kept->recording, kept);
    } else if (player_) {
        // A recording opened before the log stays, out of step until synced with it.
        SetInStep(false);
    }
}

bool RecordingPane::InStep() const { return inStep_->isChecked(); }

// The check box itself holds the state, so a change made here runs the same toggled handler as a
// click.
void RecordingPane::SetInStep(bool inStep) { inStep_->setChecked(inStep); }

// The player must exist. Each seek restarts the settling time that Follow and ShowNotice wait for.
// The flag playing tells whether the target was one for a running recording; only then may the
// drift found afterwards teach the lead.
void RecordingPane::Seek(double seconds, bool playing)
{
    seconds = std::clamp(seconds, 0.0, std::max(0.0, player_->Duration()));
    player_->Seek(seconds);
    sinceSeek_.start();
    resynced_ = playing;
}

// Brings the recording to where the replay stands: held at an edge when the replay is outside it,
// corrected for drift while playing, sought to the clock while paused. While SliderMoved moves the
// replay, moving_ keeps this from seeking the recording away from where the user has just put it.
void RecordingPane::Follow()
{
    if (!player_ || !ready_ || !InStep() || moving_) {
        ShowPlayFace();
        return;
    }
    const double clock = model_.ClockTime;
    const int session = SessionShown();
    const double wanted = sync_.PositionAt(clock, session);
    if (wanted < 0 || wanted >= player_->Duration()) {
        // The replay stands before the recording began or after it ended: it waits at its
        // start or end, sought once.
        if (player_->Playing()) {
            player_->Pause();
        }
        // After the end the last frame shows, not a moment without any.
        const double edge = std::clamp(wanted, 0.0, std::max(0.0, player_->Duration() - player_->FrameLength()));
        // For a recording of 100 s with frames of 0.04 s, a wanted 130 s gives the edge 99.96.
        // Once the player is within the drift limit of it, further calls leave it alone instead of
        // seeking again and again.
        if (std::abs(player_->Position() - edge) > RecordingSync::DriftLimit) {
            Seek(edge, false);
        }
        // Forgotten, so that a paused replay coming back inside the recording is followed whatever
        // clock was noted last.
        followedClock_ = -1e300;
        ShowPlayFace();
        return;
    }
    if (model_.Playing()) {
        if (!player_->Playing()) {
            // Sought before it is started, so that playing begins at the target and not where the
            // recording was left.
            Seek(sync_.PlayingTarget(clock, session), true);
            // The floor keeps a clock speed of zero or less from reaching the player.
            player_->Play(std::max(0.05, double(model_.ClockSpeed)));
        } else if (sinceSeek_.isValid() && sinceSeek_.elapsed() > SettleMilliseconds &&
                   !sync_.Drifted(player_->Position(), clock, session)) {
            player_->Play(std::max(0.05, double(model_.ClockSpeed)));  // a new speed
        } else if (sinceSeek_.isValid() && sinceSeek_.elapsed() > SettleMilliseconds &&
                   sync_.Drifted(player_->Position(), clock, session)) {
            // Drift is looked at only after the settling time, since the position just after a
            // seek says little. It teaches the lead only if the last seek aimed at a playing
            // target; after a seek by the slider the difference is the user's doing.
            if (resynced_) {
                sync_.LearnLead(player_->Position(), clock, session);
            }
            Seek(sync_.PlayingTarget(clock, session), true);
        }
        followedClock_ = clock;
    } else {
        if (player_->Playing()) {
            // Paused where the replay paused, not where the recording happened to stop.
            player_->Pause();
            followedClock_ = -1e300;
        }
        // A paused recording is sought only when the replay's clock has changed. Repeated calls
        // then cost nothing, and a position the user chose with the slider is not pulled back.
        if (clock != followedClock_) {
            followedClock_ = clock;
            Seek(wanted, false);
        }
    }
    ShowPlayFace();
}

// Runs for changes the user makes: the released handle, the slider's keys, and StepBy, which sets
// the slider when in step. The recording is sought first, then the replay is taken to the entry
// that belongs to that moment.
void RecordingPane::SliderMoved(int milliseconds)
{
    if (!player_ || !ready_) {
        return;
    }
    const double seconds = milliseconds / 1000.0;
    Seek(seconds, false);
    if (InStep() && model_.EntryCount() > 0) {
        // The latest session begun by that moment of the recording.
        int session = std::max(1, model_.SessionCount());
        int entry = -1;
        // Tries the sessions from the last down, since each may turn the same moment into a
        // different clock. A session is taken when its due entry is no later than the moment: with
        // three sessions and a moment between the starts of the second and the third, the loop
        // stops at 2. Session 1 needs only an entry.
        for (; session >= 1; --session) {
            entry = model_.EntryDueAt(sync_.ClockAt(seconds, session), session);
            if (entry >= 0 && (session == 1 || model_.ClockOf(entry) <= sync_.ClockAt(seconds, session))) {
                break;
            }
        }
        // The loop ends at 0 when no session was taken; the first one is then used.
        session = std::max(session, 1);
        // Moving the replay may open a puzzle screen that takes the focus, so the widget that had
        // it is noted to be given it back below.
        QWidget* had = QApplication::focusWidget();
        moving_ = true;
        const bool playing = model_.Playing();
        model_.GoToEntry(entry);
        // Between two entries the replay holds that moment, so that Play goes on from it.
        const double clock = sync_.ClockAt(seconds, session);
        // For an entry at 12.0 and a slider put at 12.7, the paused replay shows the entry and its
        // clock is held at 12.7. This is left out if the replay ended up at another entry than the
        // one asked for.
        if (!model_.Playing() && clock > model_.ClockTime && entry == model_.EntryShown()) {
            model_.HoldClockAt(clock);
        }
        moving_ = false;
        // The recording stays where it was put.
        followedClock_ = model_.ClockTime;
        // Only after moving_ is cleared, as Follow would return at once before that.
        if (playing || model_.Playing()) {
            Follow();
        }
        KeepFocus(had);
    }
    ShowPosition();
}

void RecordingPane::ShowPosition()
{
    if (!player_) {
        time_->setText(QStringLiteral("0:00:00.0 / 0:00:00.0"));
        return;
    }
    const double position = player_->Position();
    // The time of the frame on screen, where there is one: the picture's own moment.
    const auto frame = player_->HasVideo() ? player_->FrameTime() : std::nullopt;
    // The label tells the frame's time only while paused; the slider below is set from the
    // player's position in either case.
    const double shown = frame && !player_->Playing() ? *frame : position;
    time_->setText(TenthsText(shown) + QStringLiteral(" / ") + TenthsText(player_->Duration()));
    ShowNotice();
    strip_->update();
    // A handle the user holds is left alone, or it would jump back under the mouse at each look.
    if (!slider_->isSliderDown()) {
        // With signals on, each look would count as a move by the user and send the replay to an
        // entry.
        slider_->blockSignals(true);
        slider_->setValue(int(std::llround(position * 1000.0)));
        slider_->blockSignals(false);
    }
    ShowPlayFace();
}

void RecordingPane::closeEvent(QCloseEvent* event)
{
    // A recording does not play on behind a closed pane.
    Close();
    QWidget::closeEvent(event);
}

// The face tells what the player does, not the replay. It is asked for at every look at the
// picture, so the text is set only when it changes.
void RecordingPane::ShowPlayFace()
{
    const bool playing = player_ && player_->Playing();
    const QString face = playing ? kPauseFace : kPlayFace;
    if (play_->text() != face) {
        play_->setText(face);
    }
}

// In step, or with no recording, pressing the replay's button is enough. Otherwise the two are
// treated as one: if either plays, both stop, so with the replay paused and the recording running,
// only the recording has to be paused.
void RecordingPane::PlayOrPauseBoth()
{
    if (InStep() || !player_) {
        model_.RPlayButton_Click();
        return;
    }
    const bool playing = model_.Playing() || player_->Playing();
    if (playing) {
        // The replay's button toggles, so it is pressed only if the replay is playing; pressed on
        // a paused replay it would start it.
        if (model_.Playing()) {
            model_.RPlayButton_Click();
        }
        player_->Pause();
    } else {
        model_.RPlayButton_Click();
        if (ready_) {
            player_->Play(1);
        }
    }
    ShowPlayFace();
}

// Pairs the recording's position with the replay's clock for the session shown, then puts the two
// in step and writes the new offset beside the log.
void RecordingPane::SyncHere()
{
    if (!player_ || !ready_) {
        return;
    }
    sync_.SyncHere(player_->Position(), model_.ClockTime, SessionShown());
    // If the box is on already, checking it sends no signal, and the clock noted here keeps the
    // next Follow of a paused replay from seeking. If it was off, its handler forgets this clock
    // and Follow seeks to the moment just paired.
    followedClock_ = model_.ClockTime;
    inStep_->setChecked(true);
    KeepSettings();
}

void RecordingPane::KeepSettings()
{
    // Both are needed: the settings are stored by the log's path and name the recording's. Close
    // clears path_, so nothing is written for a recording that is gone.
    if (logPath_.isEmpty() || path_.isEmpty()) {
        return;
    }
    QString error;
    RecordingSettings settings;
    settings.recording = path_;
    settings.offsets = sync_.OwnOffsets();
    // The single offset is that of the lowest session that has its own: {2: 5.5, 3: 7} gives 5.5,
    // and no offsets give 0.
    settings.offset = settings.offsets.empty() ? 0 : settings.offsets.begin()->second;
    settings.logTimeFactor = double(model_.LogTimeFactor);
    if (!WriteRecordingSettings(logPath_, settings, &error)) {
        const QString text =
            //: %1 is the settings file's path, %2 the system's reason.
            tr("The recording's place beside the log could not be kept in %1: %2")
                .arg(QDir::toNativeSeparators(RecordingSettingsPath(logPath_)), error);
        session_.dialogs.Message(tr("Recording"), text);
    }
}

}  // namespace tarvelon

namespace tarvelon {

// Clock and position are converted session by session, so the conversions for the moment on screen
// take their session from here.
int RecordingPane::SessionShown() const { return model_.SessionOf(model_.PuzzleNum()); }

// A log unit is a ten-millionth of a day, 86400 / 10,000,000 = 0.00864 s, hence the 0.864 s per
// 100 units in the text. Close calls this after giving up the player, which empties the line.
void RecordingPane::ShowTimeBase()
{
    if (!player_) {
        timeBase_->clear();
        return;
    }
    //: %1 is the clock calibration (seconds per 100 log units) the replay keeps for a tape.
    timeBase_->setText(tr("The replay runs on the log's own time, 0.864 s per 100 units; "
                          "the calibration %1 is kept for a tape counter.")
                           .arg(QLocale().toString(double(model_.LogTimeFactor), 'g', 4)));
}

}  // namespace tarvelon

namespace tarvelon {

// isHidden() tells whether the label itself was hidden, so a notice is returned even while the
// pane is not on screen.
QString RecordingPane::Notice() const { return notice_->isHidden() ? QString() : notice_->text(); }

void RecordingPane::ShowNotice()
{
    QString text;
    if (player_ && ready_) {
        const double duration = player_->Duration();
        // In step the moment wanted is the replay's, which can lie outside the recording; out of
        // step it is the player's own position.
        const double wanted = InStep() ? sync_.PositionAt(model_.ClockTime, SessionShown()) : player_->Position();
        const auto frame = player_->HasVideo() ? player_->FrameTime() : std::nullopt;
        // A playing picture trails its clock a little; a paused one is the frame at the moment.
        const double tolerance = player_->Playing() ? 0.3 : std::max(0.06, 1.5 * player_->FrameLength());
        // For 600 ms after a seek a missing or different frame is not reported, as the player may
        // still be on its way there. The notices for a moment before the start or after the end
        // depend on times alone and come at once.
        const bool settled = !sinceSeek_.isValid() || sinceSeek_.elapsed() > 600;
        // The tolerance for a paused picture is one and a half frames but at least 0.06 s: frames
        // of 0.04 s give 0.06, frames of 0.1 s give 0.15.
        Picture picture = PictureFor(wanted, duration, frame, tolerance);
        if (!player_->HasVideo() && (picture == Picture::None || picture == Picture::Elsewhere)) {
            picture = Picture::Shown;  // sound alone has no frames to show
        }
        switch (picture) {
        case Picture::Shown:
            break;
        case Picture::BeforeStart:
            //: %1 is a moment of the recording, h:mm:ss.t.
            text = tr("The recording begins after this moment of the replay (%1 before its start).")
                       .arg(TenthsText(-wanted));
            break;
        case Picture::AfterEnd:
            // With a duration of 3600 s and a wanted 3612.5 s, the replay is told to be 12.5 s
            // past the end.
            text = tr("The recording ended at %1; the replay is %2 past its end.")
                       .arg(TenthsText(duration), TenthsText(wanted - duration));
            break;
        case Picture::None:
            if (settled) {
                text = tr("The recording has no picture for %1.").arg(TenthsText(wanted));
            }
            break;
        case Picture::Elsewhere:
            if (settled) {
                //: %1 is the moment the frame on screen shows, %2 the moment asked for.
                text = tr("The picture is of %1: the recording has no picture for %2.")
                           .arg(TenthsText(*frame), TenthsText(wanted));
            }
            break;
        }
    }
    if (notice_->text() != text) {
        notice_->setText(text);
    }
    notice_->setVisible(!text.isEmpty());
    timeBase_->setVisible(text.isEmpty());
}

// A step in seconds from the present position, cut off at both ends of the recording; negative
// goes back.
void RecordingPane::StepBy(double seconds)
{
    if (!player_ || !ready_) {
        return;
    }
    const double target = std::clamp(player_->Position() + seconds, 0.0, std::max(0.0, player_->Duration()));
    if (InStep() && model_.EntryCount() > 0) {
        // Setting the slider runs SliderMoved, which seeks the recording and moves the replay with
        // it. From 12.3 s a step of -1 sets 11300. If the slider has that value already, no signal
        // comes and nothing moves.
        slider_->setValue(int(std::lround(target * 1000.0)));
    } else {
        Seek(target, player_->Playing());
        ShowPosition();
    }
}

// Steps from the frame on screen, or from the player's position when no frame time is known. A
// playing recording is paused first, and the frame length must be above zero for the division
// below.
void RecordingPane::StepFrames(int frames)
{
    if (!player_ || !ready_) {
        return;
    }
    if (player_->Playing()) {
        PlayOrPauseBoth();
    }
    const double length = player_->FrameLength();
    // Frames lie on a grid of their length from the start; the frame on screen is the one
    // its time falls in (a frame sought into tells the moment sought, not its own start),
    // and the step goes to the middle of the frame wanted, so that rounding never misses it.
    const auto frame = player_->FrameTime();
    const double from = frame ? *frame : player_->Position();
    // With frames of 0.04 s and a frame at 1.0 s, the quotient may come out just below 25; the
    // small addition keeps floor from giving 24. One frame on is then 26.
    const double index = std::floor(from / length + 1e-6) + frames;
    // Frame 26 is sought at 26 * 0.04 + 0.02 = 1.06 s. One back from frame 0 gives -0.02, raised
    // to 0. The position is subtracted because StepBy adds it again.
    StepBy(std::max(0.0, index * length + length / 2) - player_->Position());
}

// Sees the children's events before they do. Returning true uses the key up, so a focused slider
// or button does not act on it too; whatever is not handled goes on to the child. The keys work
// only with a recording that is ready.
bool RecordingPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && player_ && ready_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Other flags, such as the one for the numeric keypad, are dropped, so that a keypad digit
        // still counts as a key without modifiers.
        const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        double step = 0;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            // Ctrl+Left gives -0.1, Shift+Right 10. A combination such as Ctrl+Shift gives 0 and
            // is left to the child.
            step = mods == Qt::ShiftModifier ? 10 : mods == Qt::ControlModifier ? 0.1 : mods == Qt::NoModifier ? 1 : 0;
            step = key->key() == Qt::Key_Left ? -step : step;
        } else if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            // Page Up goes forward, as it does on a QSlider.
            step = key->key() == Qt::Key_PageDown ? -10 : 10;
        } else if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9 && mods == Qt::NoModifier &&
                   watched != speed_) {
            // Key 3 gives index 2. MarkCode ignores an index beyond the list, but the key is used
            // up all the same.
            MarkCode(key->key() - Qt::Key_1);
            return true;
        } else if (key->key() == Qt::Key_N && mods == Qt::NoModifier && selectedMark_ >= 0) {
            AskNote();
            return true;
        } else if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && selectedMark_ >= 0) {
            DeleteMark(selectedMark_);
            return true;
        } else if (key->key() == Qt::Key_Comma || key->key() == Qt::Key_Period) {
            if (watched != speed_) {
                StepFrames(key->key() == Qt::Key_Comma ? -1 : 1);
                return true;
            }
        }
        // The speed list and the volume slider keep these keys for changing their own values.
        if (step != 0 && watched != speed_ && watched != volume_) {
            StepBy(step);
            return true;
        }
    }
    if (watched == slider_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = int(mouse->position().x());
        if (event->type() == QEvent::MouseMove && slider_->isSliderDown() &&
            (mouse->modifiers() & Qt::ShiftModifier)) {
            // With Shift the handle moves a twentieth as far as the mouse: a pixel is then
            // a fraction of a second even on an hour's recording.
            const double perPixel = double(slider_->maximum() - slider_->minimum()) / std::max(1, slider_->width());
            // NaN means that no slow drag is going on. Shift may be pressed in the middle of a
            // drag, so the start is taken from the handle and not from the press.
            if (std::isnan(dragValue_)) {
                dragValue_ = slider_->sliderPosition();  // the slow drag starts where the handle is
            }
            // On an hour's recording and a slider 600 pixels wide, a pixel is 3,600,000 / 600 =
            // 6000 ms, and with Shift 300 ms. The sum is kept as a double, so steps smaller than a
            // millisecond add up instead of being rounded away.
            dragValue_ = std::clamp(dragValue_ + (x - dragX_) * perPixel / 20.0, double(slider_->minimum()),
                                    double(slider_->maximum()));
            dragX_ = x;
            // With the handle held this sends sliderMoved, so the picture follows; the value, and
            // with it the replay, changes on release.
            slider_->setSliderPosition(int(std::lround(dragValue_)));
            return true;
        }
        // A press or an ordinary move only notes where the mouse is and ends any slow drag; the
        // slider then handles the event itself.
        dragX_ = x;
        dragValue_ = std::nan("");
    }
    return QWidget::eventFilter(watched, event);
}

// Gives the focus back to the widget that had it if it belongs to the pane, and otherwise to the
// slider, so that the next key still reaches the pane.
void RecordingPane::KeepFocus(QWidget* had)
{
    QWidget* keep = had && isAncestorOf(had) ? had : slider_;
    // Guarded, because the second run comes from the event loop and the widget may have been
    // deleted by then.
    const auto restore = [this, keep = QPointer<QWidget>(keep)] {
        if (!keep) {
            return;
        }
        // Inside an MDI area the sub-window must be the active one for its child to receive keys,
        // so the nearest one above the pane is activated before the focus is set.
        for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(up); sub && sub->mdiArea()) {
                sub->mdiArea()->setActiveSubWindow(sub);
                break;
            }
        }
        if (window()->isWindow() && !window()->isActiveWindow()) {
            window()->activateWindow();
        }
        keep->setFocus(Qt::OtherFocusReason);
    };
    restore();
    // A screen the replay opened may take the focus once its window is shown.
    QTimer::singleShot(0, this, restore);
}

}  // namespace tarvelon

namespace tarvelon {

// Makes the row of code buttons and tools anew from the list and hands the marks to the replay.
void RecordingPane::ShowCodes()
{
    // Cleared first, since the buttons it points to are deleted next.
    codeButtonList_.clear();
    // takeAt hands over the item but not its widget, so both are deleted here. The stretch has no
    // widget, and deleting null does nothing.
    while (QLayoutItem* item = codeButtons_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < codes_.codes.size(); ++i) {
        auto* button = new QPushButton(QStringLiteral("%1 %2").arg(i + 1).arg(codes_.codes[i]), this);
        button->setObjectName(QStringLiteral("CodeButton%1").arg(i + 1));
        //: %1 is a code of the researcher's list.
        Describe(button, tr("Mark this moment: %1").arg(codes_.codes[i]), QString::number(i + 1));
        button->setStyleSheet(QStringLiteral("QPushButton { border-left: 6px solid %1; padding: 2px 6px; }")
                                  .arg(CodeColour(int(i)).name()));
        // A click does not take the focus, so it stays on the slider or wherever the user was
        // working; the button is still reached with Tab.
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        // The index is fixed when the button is made, which holds because EditCodes rebuilds the
        // row after changing the list.
        connect(button, &QPushButton::clicked, this, [this, i] { MarkCode(int(i)); });
        codeButtons_->addWidget(button);
        codeButtonList_ << button;
    }
    codeButtons_->addStretch(1);
    const auto tool = [this](const QString& name, const QString& text, const QString& description,
                             const QString& key, auto action) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        Describe(button, description, key);
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, action);
        codeButtons_->addWidget(button);
    };
    tool(QStringLiteral("NoteButton"), tr("Note…"), tr("A note on the selected mark"), QStringLiteral("N"),
         [this] { AskNote(); });
    tool(QStringLiteral("DeleteMarkButton"), tr("Delete"), tr("Delete the selected mark"),
         QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText), [this] {
             if (selectedMark_ >= 0) {
                 DeleteMark(selectedMark_);
             }
         });
    tool(QStringLiteral("EditCodesButton"), tr("Codes…"), tr("The list of codes and their keys"), QString(),
         [this] { EditCodes(); });
    model_.CodeMarks = codes_.marks;
    strip_->update();
}

// A mark is stored as a stamp of the log and its session, not as a place in the recording: stamp
// to clock, clock to position. After a new sync the marks therefore move on the strip with no
// change to them. The index must be a valid one.
double RecordingPane::PositionOfMark(int i) const
{
    const CodeMark& mark = codes_.marks[size_t(i)];
    return sync_.PositionAt(model_.ClockOfStamp(mark.stamp, mark.session), mark.session);
}

// An index outside the list, such as the strip's -1, clears the selection.
void RecordingPane::SelectMark(int i)
{
    selectedMark_ = i >= 0 && i < int(codes_.marks.size()) ? i : -1;
    strip_->update();
}

void RecordingPane::MarkCode(int index, const QString& note)
{
    // Without a log there is no session or stamp to mark. The index is checked because a key may
    // name a code the list does not have.
    if (index < 0 || index >= codes_.codes.size() || !model_.Sections().SectionCount) {
        return;
    }
    const int session = SessionShown();
    // The moment on screen: the recording's frame in step, the replay's clock otherwise.
    const double clock = player_ && ready_ && InStep() ? sync_.ClockAt(player_->Position(), session) : model_.ClockTime;
    // Add returns where the mark was put, and it becomes the selected one, so that N or Delete
    // pressed next applies to it.
    selectedMark_ = codes_.Add({session, model_.StampAt(clock, session), codes_.codes[index], note});
    KeepCodes();
}

void RecordingPane::MoveMark(int i, double position)
{
    if (i < 0 || i >= int(codes_.marks.size())) {
        return;
    }
    // The mark keeps its session wherever it is dragged, and the position is turned into a stamp
    // of that session.
    const int session = codes_.marks[size_t(i)].session;
    selectedMark_ = codes_.Move(i, model_.StampAt(sync_.ClockAt(position, session), session));
    KeepCodes();
}

void RecordingPane::DeleteMark(int i)
{
    if (i < 0 || i >= int(codes_.marks.size())) {
        return;
    }
    codes_.Remove(i);
    // The marks after the removed one move down by one, so the old index would select a different
    // mark.
    selectedMark_ = -1;
    KeepCodes();
}

void RecordingPane::NoteMark(int i, const QString& note)
{
    if (i < 0 || i >= int(codes_.marks.size())) {
        return;
    }
    // Line breaks and runs of spaces become single spaces: "lost  count" is stored as "lost
    // count". An empty note clears the old one.
    codes_.marks[size_t(i)].note = note.simplified();
    KeepCodes();
}

void RecordingPane::AskNote()
{
    if (selectedMark_ < 0) {
        return;
    }
    const CodeMark& mark = codes_.marks[size_t(selectedMark_)];
    //: %1 is the mark's code.
    if (const auto note = session_.dialogs.Input(tr("A note on \"%1\":").arg(mark.code), tr("Note"), mark.note)) {
        NoteMark(selectedMark_, *note);
    }
}

void RecordingPane::EditCodes()
{
    const auto answer = session_.dialogs.Input(
        tr("The codes, the first on key 1, the next on key 2 and so on, separated by semicolons:"), tr("Codes"),
        codes_.codes.join(QStringLiteral("; ")));
    if (!answer) {
        return;
    }
    QStringList list;
    // "talk; ; listen " gives "talk" and "listen": empty parts are passed over and take no key,
    // and codes beyond MaxCodes are dropped.
    for (const QString& code : answer->split(QLatin1Char(';'))) {
        if (!code.simplified().isEmpty() && list.size() < MaxCodes) {
            list << code.simplified();
        }
    }
    // An answer without a single code leaves the old list in place.
    if (list.isEmpty()) {
        return;
    }
    // Marks are not touched: one whose code is no longer listed keeps its text and is drawn in the
    // first colour.
    codes_.codes = list;
    KeepCodes();
    ShowCodes();
}

// Each change to the marks or the list ends here: the replay's copy, the strip, the script if it
// is shown, and then the file are brought up to date.
void RecordingPane::KeepCodes()
{
    model_.CodeMarks = codes_.marks;
    strip_->update();
    if (model_.ScriptShown) {
        model_.DisplayScript();
    }
    // A codes file that could not be read is not written over.
    if (logPath_.isEmpty() || !codesReadable_) {
        return;
    }
    QString error;
    // After a failure the change stays in memory, and the next change tries to write the whole
    // book again.
    if (!WriteCodes(logPath_, codes_, &error)) {
        //: %1 is the codes file's path, %2 the system's reason.
        session_.dialogs.Message(tr("Recording"), tr("The codes could not be kept in %1: %2")
                                                      .arg(QDir::toNativeSeparators(CodesPath(logPath_)), error));
    }
}

}  // namespace tarvelon
