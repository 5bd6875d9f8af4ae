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

const QString kPlayFace = QStringLiteral("\u25B6");
const QString kPauseFace = QStringLiteral("||");

}  // namespace

RecordingPane::RecordingPane(Session& session, ReplayModel& model, QWidget* parent)
    : QWidget(parent), session_(session), model_(model)
{
    setObjectName(QStringLiteral("RecordingPane"));
    setWindowTitle(tr("Recording"));
    setFont(FormFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    pictureHolder_ = new QVBoxLayout;
    soundOnly_ = new QLabel(tr("Sound only"), this);
    soundOnly_->setAlignment(Qt::AlignCenter);
    soundOnly_->setMinimumSize(320, 60);
    soundOnly_->hide();
    pictureHolder_->addWidget(soundOnly_);
    layout->addLayout(pictureHolder_, 1);
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("RecordingNotice"));
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #5a3e00; padding: 2px; }"));
    notice_->hide();
    layout->addWidget(notice_);

    auto* bar = new QHBoxLayout;
    play_ = new QPushButton(kPlayFace, this);
    play_->setObjectName(QStringLiteral("RecordingPlayButton"));
    Describe(play_, tr("Play or pause the recording"), QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText));
    play_->setFixedWidth(36);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("RecordingPosition"));
    slider_->setAccessibleName(tr("Position in the recording"));
    slider_->setTracking(false);
    slider_->setSingleStep(1000);
    slider_->setPageStep(10000);
    time_ = new QLabel(QStringLiteral("0:00:00.0 / 0:00:00.0"), this);
    time_->setObjectName(QStringLiteral("RecordingTime"));
    time_->setAccessibleName(tr("Time in the recording"));
    bar->addWidget(play_);
    bar->addWidget(slider_, 1);
    bar->addWidget(time_);
    layout->addLayout(bar);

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
        if (player_ && ready_) {
            player_->Seek(value / 1000.0);
            sinceSeek_.start();
            time_->setText(TenthsText(value / 1000.0) + QStringLiteral(" / ") + TenthsText(player_->Duration()));
        }
    });
    slider_->installEventFilter(this);
    connect(frameBack_, &QPushButton::clicked, this, [this] { StepFrames(-1); });
    connect(frameForward_, &QPushButton::clicked, this, [this] { StepFrames(1); });
    connect(speed_, &QComboBox::currentIndexChanged, this, [this] {
        const double rate = speed_->currentData().toDouble();
        model_.SetClockSpeed(float(rate));
        if (player_ && ready_ && player_->Playing()) {
            player_->Play(rate);
        }
        followedClock_ = -1e300;
        Follow();
    });
    connect(volume_, &QSlider::valueChanged, this, [this](int value) {
        if (player_) {
            player_->SetVolume(value / 100.0);
        }
    });
    // The picture is looked at a few times a second: whether it shows the moment asked.
    looking_ = new QTimer(this);
    looking_->setInterval(200);
    connect(looking_, &QTimer::timeout, this, [this] { ShowPosition(); });
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    setEnabled(false);
}

RecordingPane::~RecordingPane()
{
    if (player_) {
        player_->Ready = nullptr;
        player_->Failed = nullptr;
        player_->Moved = nullptr;
    }
}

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
    sync_.SetOffsets(kept ? kept->offsets : std::map<int, double>{});
    sync_.SetSessionStarts(model_.SessionStarts());
    if (kept && kept->logTimeFactor) {
        model_.LogTimeFactor = float(*kept->logTimeFactor);
    }
    inStep_->setChecked(kept.has_value());
    model_.FollowLogTime(true);
    ShowTimeBase();
    player_->SetVolume(volume_->value() / 100.0);
    looking_->start();
    player_->Picture()->setMinimumSize(320, 240);
    player_->Picture()->setAccessibleName(tr("Recording"));
    pictureHolder_->insertWidget(0, player_->Picture(), 1);
    player_->Ready = [this] {
        ready_ = true;
        setEnabled(true);
        player_->Picture()->setVisible(player_->HasVideo());
        soundOnly_->setVisible(!player_->HasVideo());
        slider_->blockSignals(true);
        slider_->setRange(0, int(std::min(player_->Duration() * 1000.0, 2e9)));
        slider_->blockSignals(false);
        followedClock_ = -1e300;
        Follow();
        ShowPosition();
    };
    player_->Failed = [this](const QString& reason) { Failed(reason); };
    player_->Moved = [this] { ShowPosition(); };
    player_->Open(path);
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
    QMetaObject::invokeMethod(this, [this, failed, reason] {
        if (player_.get() != failed) {
            return;  // another recording was opened meanwhile
        }
        const QString path = path_;
        Close();
        const QString text =
            //: %1 is the recording's path, %2 the media framework's reason.
            tr("The recording %1 cannot be played: %2. The replay goes on without it.")
                .arg(QDir::toNativeSeparators(path), reason);
        session_.dialogs.Message(tr("Recording"), text);
    }, Qt::QueuedConnection);
}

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
    QMetaObject::invokeMethod(QCoreApplication::instance(), [player] { delete player; },
                              Qt::QueuedConnection);
    ready_ = false;
    path_.clear();
    looking_->stop();
    notice_->hide();
    model_.FollowLogTime(false);
    ShowTimeBase();
    soundOnly_->hide();
    setEnabled(false);
    setWindowTitle(tr("Recording"));
    emit closed();
}

void RecordingPane::LogOpened(const QString& logPath)
{
    if (logPath == logPath_) {
        return;
    }
    logPath_ = logPath;
    sync_.SetSessionStarts(model_.SessionStarts());
    if (const auto kept = logPath.isEmpty() ? std::nullopt : ReadRecordingSettings(logPath)) {
        Open(kept->recording, kept);
    } else if (player_) {
        // A recording opened before the log stays, out of step until synced with it.
        SetInStep(false);
    }
}

bool RecordingPane::InStep() const { return inStep_->isChecked(); }

void RecordingPane::SetInStep(bool inStep) { inStep_->setChecked(inStep); }

void RecordingPane::Seek(double seconds, bool playing)
{
    seconds = std::clamp(seconds, 0.0, std::max(0.0, player_->Duration()));
    player_->Seek(seconds);
    sinceSeek_.start();
    resynced_ = playing;
}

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
        const double edge = std::clamp(wanted, 0.0, std::max(0.0, player_->Duration()));
        if (std::abs(player_->Position() - edge) > RecordingSync::DriftLimit) {
            Seek(edge, false);
        }
        followedClock_ = -1e300;
        ShowPlayFace();
        return;
    }
    if (model_.Playing()) {
        if (!player_->Playing()) {
            Seek(sync_.PlayingTarget(clock, session), true);
            player_->Play(std::max(0.05, double(model_.ClockSpeed)));
        } else if (sinceSeek_.isValid() && sinceSeek_.elapsed() > SettleMilliseconds &&
                   !sync_.Drifted(player_->Position(), clock, session)) {
            player_->Play(std::max(0.05, double(model_.ClockSpeed)));  // a new speed
        } else if (sinceSeek_.isValid() && sinceSeek_.elapsed() > SettleMilliseconds &&
                   sync_.Drifted(player_->Position(), clock, session)) {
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
        if (clock != followedClock_) {
            followedClock_ = clock;
            Seek(wanted, false);
        }
    }
    ShowPlayFace();
}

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
        for (; session >= 1; --session) {
            entry = model_.EntryDueAt(sync_.ClockAt(seconds, session), session);
            if (entry >= 0 && (session == 1 || model_.ClockOf(entry) <= sync_.ClockAt(seconds, session))) {
                break;
            }
        }
        session = std::max(session, 1);
        QWidget* had = QApplication::focusWidget();
        moving_ = true;
        const bool playing = model_.Playing();
        model_.GoToEntry(entry);
        // Between two entries the replay holds that moment, so that Play goes on from it.
        const double clock = sync_.ClockAt(seconds, session);
        if (!model_.Playing() && clock > model_.ClockTime && entry == model_.EntryShown()) {
            model_.HoldClockAt(clock);
        }
        moving_ = false;
        // The recording stays where it was put.
        followedClock_ = model_.ClockTime;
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
    const double shown = frame && !player_->Playing() ? *frame : position;
    time_->setText(TenthsText(shown) + QStringLiteral(" / ") + TenthsText(player_->Duration()));
    ShowNotice();
    if (!slider_->isSliderDown()) {
        slider_->blockSignals(true);
        slider_->setValue(int(std::llround(position * 1000.0)));
        slider_->blockSignals(false);
    }
    ShowPlayFace();
}

void RecordingPane::closeEvent(QCloseEvent* event)
{
    Close();
    QWidget::closeEvent(event);
}

void RecordingPane::ShowPlayFace()
{
    const bool playing = player_ && player_->Playing();
    const QString face = playing ? kPauseFace : kPlayFace;
    if (play_->text() != face) {
        play_->setText(face);
    }
}

void RecordingPane::PlayOrPauseBoth()
{
    if (InStep() || !player_) {
        model_.RPlayButton_Click();
        return;
    }
    const bool playing = model_.Playing() || player_->Playing();
    if (playing) {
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

void RecordingPane::SyncHere()
{
    if (!player_ || !ready_) {
        return;
    }
    sync_.SyncHere(player_->Position(), model_.ClockTime, SessionShown());
    followedClock_ = model_.ClockTime;
    inStep_->setChecked(true);
    KeepSettings();
}

void RecordingPane::KeepSettings()
{
    if (logPath_.isEmpty() || path_.isEmpty()) {
        return;
    }
    QString error;
    RecordingSettings settings;
    settings.recording = path_;
    settings.offsets = sync_.OwnOffsets();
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

int RecordingPane::SessionShown() const { return model_.SessionOf(model_.PuzzleNum()); }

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

QString RecordingPane::Notice() const { return notice_->isHidden() ? QString() : notice_->text(); }

void RecordingPane::ShowNotice()
{
    QString text;
    if (player_ && ready_) {
        const double duration = player_->Duration();
        const double wanted = InStep() ? sync_.PositionAt(model_.ClockTime, SessionShown()) : player_->Position();
        const auto frame = player_->HasVideo() ? player_->FrameTime() : std::nullopt;
        // A playing picture trails its clock a little; a paused one is the frame at the moment.
        const double tolerance = player_->Playing() ? 0.3 : std::max(0.06, 1.5 * player_->FrameLength());
        const bool settled = !sinceSeek_.isValid() || sinceSeek_.elapsed() > 600;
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
}

void RecordingPane::StepBy(double seconds)
{
    if (!player_ || !ready_) {
        return;
    }
    const double target = std::clamp(player_->Position() + seconds, 0.0, std::max(0.0, player_->Duration()));
    if (InStep() && model_.EntryCount() > 0) {
        slider_->setValue(int(std::lround(target * 1000.0)));
    } else {
        Seek(target, player_->Playing());
        ShowPosition();
    }
}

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
    const double index = std::floor(from / length + 1e-6) + frames;
    StepBy(std::max(0.0, index * length + length / 2) - player_->Position());
}

bool RecordingPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && player_ && ready_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        double step = 0;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            step = mods == Qt::ShiftModifier ? 10 : mods == Qt::ControlModifier ? 0.1 : mods == Qt::NoModifier ? 1 : 0;
            step = key->key() == Qt::Key_Left ? -step : step;
        } else if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            step = key->key() == Qt::Key_PageDown ? -10 : 10;
        } else if (key->key() == Qt::Key_Comma || key->key() == Qt::Key_Period) {
            if (watched != speed_) {
                StepFrames(key->key() == Qt::Key_Comma ? -1 : 1);
                return true;
            }
        }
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
            if (std::isnan(dragValue_)) {
                dragValue_ = slider_->sliderPosition();  // the slow drag starts where the handle is
            }
            dragValue_ = std::clamp(dragValue_ + (x - dragX_) * perPixel / 20.0, double(slider_->minimum()),
                                    double(slider_->maximum()));
            dragX_ = x;
            slider_->setSliderPosition(int(std::lround(dragValue_)));
            return true;
        }
        dragX_ = x;
        dragValue_ = std::nan("");
    }
    return QWidget::eventFilter(watched, event);
}

void RecordingPane::KeepFocus(QWidget* had)
{
    QWidget* keep = had && isAncestorOf(had) ? had : slider_;
    const auto restore = [this, keep = QPointer<QWidget>(keep)] {
        if (!keep) {
            return;
        }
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
