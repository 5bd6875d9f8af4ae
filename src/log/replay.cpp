// The replay window's transport: opening a log, playback clock, play controls and script.
#include "log/replay.h"

#include "session/shell.h"
#include "log/logreader.h"
#include "log/playback.h"
#include "log/recordingsync.h"
#include "platform/numbers.h"
#include "log/logstart.h"
#include "session/logwords.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace tarvelon {

namespace {


// A numeric answer of a calibration input box replaces value; anything else keeps it.
void AskValue(Dialogs& dialogs, const QString& prompt, const QString& title, float& value)
{
    const auto answer = dialogs.Input(prompt, title, SingleText(value));
    if (!answer) {
        return;
    }
    bool ok = false;
    const double number = answer->trimmed().toDouble(&ok);
    if (ok) {
        value = static_cast<float>(number);
    }
}

}  // namespace

ReplayModel::ReplayModel(Session& session, ReplayHost& host, LogFollowingClock* clock)
    : session_(session), host_(host), player_(session, host, clock)
{
}

// --- Opening, sections, leaving ---------------------------------------------------------

void ReplayModel::Start()
{
    ScriptShown = false;
    // The first Open starts where the research logs are written, when that folder is there;
    // an installed program's own folder holds no logs.
    OpenDirectory = !session_.LogDirectory.isEmpty() && QFileInfo(session_.LogDirectory).isDir()
                        ? session_.LogDirectory
                        : session_.ProgramDirectory;
    // A minimum above the maximum is the empty range: no section can be chosen until ResetReplay
    // sets the range for a log.
    ScrollMinimum = 1;
    ScrollMaximum = 0;
    TimerEnabled = false;
    StepInSection = 0;
    PuzzleItem.clear();
    // The player is loaded with the address of source_, so it is cleared before source_ is
    // replaced by an empty one.
    player_.Clear();
    source_ = LoadedSource();
    LogTimeFactor = 0.83f;
    ClockSpeed = 1;
    TapeFactor = -1;
    RefreshCounters();
}

// Play paused here does not go on afterwards: ResetReplay runs StopPlay, which clears the
// ResumeAfter that PausePlay set. ResetReplay also runs when the chooser is cancelled, so the open
// log then goes back to its start.
void ReplayModel::OpenLogFileButton_Click()
{
    if (Playing()) {
        PausePlay();
    }
    player_.CloseOpenPuzzleScreen();
    const QString start = OpenDirectory.isEmpty() ? QDir::currentPath() : OpenDirectory;
    // Used up by the first Open after Start; later ones begin in the process's current folder.
    OpenDirectory.clear();
    const QString path = session_.dialogs.OpenFile(tr("Open a logfile"), start,
                                                   //: The file chooser's filter: the description in brackets, then | and the pattern.
                                                   tr("(Textfiles)|*.txt"),
                                                   QStringLiteral("TXT"), true);
    if (!path.isEmpty()) {
        LoadLog(path);
    }
    ResetReplay();
}

// Reads until the file opens or the user gives up. Giving up returns before LogPath, the sections
// and the session starts are touched, and without a Notify. A log that opens but is damaged, cut
// or empty still counts as loaded: the window says so in one message and the result is true.
bool ReplayModel::LoadLog(const QString& path)
{
    LogReadResult result;
    for (;;) {
        result = ReadLogFile(path, log_, MaxLogEntries);
        if (result.opened) {
            break;
        }
        //: %1 is the log's path, %2 the system's reason.
        const QString text = tr("Trying to read %1\r\n%2").arg(path, result.error);
        std::fprintf(stderr, "tarvelon: Disk error in Replay_OpenLogFileButton: %s: %s\n",
                     qPrintable(path), qPrintable(result.error));
        if (!session_.dialogs.RetryCancel(tr("TARVELON cannot read the log"), text)) {
            return false;
        }
    }
    LogPath = path;
    // Both lists belong to the log read before. An empty starts_ makes EnterSection leave the
    // score and the main menu alone, which is what happens when no SectionStarts is set.
    starts_.clear();
    sessionStarts_.clear();
    QDateTime first;
    for (int i = 1; i <= result.entryCount; ++i) {
        const QString& text = log_.LogTexts[i];
        if (!LogWords::Begins(text, LogWords::Start)) {
            continue;
        }
        // Only the time between two starts counts: a start without its zone is read as UTC.
        const QDateTime start = ParseStartText(text.mid(LogWords::Start.size()), QTimeZone::utc());
        // The list being empty marks the first "Start: " entry, readable or not. Starts at 9:00:00
        // and 10:30:00 give 0 and 5400. When the first cannot be read, first stays invalid and
        // each session gets NaN; when only a later one cannot, that one alone does.
        if (sessionStarts_.empty()) {
            first = start;
        }
        sessionStarts_.push_back(start.isValid() && first.isValid()
                                     ? double(first.msecsTo(start)) / 1000.0
                                     : std::numeric_limits<double>::quiet_NaN());
    }
    if (result.entryCount > 0) {
        // Sections() reads source_, so source_ is replaced before the player is loaded and before
        // SectionStarts, the caption and the notes below ask for the sections.
        source_ = LoadedSource(log_, IndexSections(log_, MaxSections));
        player_.Load(&source_);
        if (SectionStarts) {
            starts_ = SectionStarts(log_, Sections());
        }
        Students = Sections().Students;
        SessionDate = Sections().SessionDate;
        Caption = ReplayCaption(SessionDate, Students, LogPath);
    } else {
        source_ = LoadedSource();
        player_.Load(&source_);
        Students.clear();
        SessionDate.clear();
        Caption = tr("Replay Menu");
    }
    QStringList notes;
    if (result.skippedLines > 0) {
        notes << SkippedLinesMessage(result.skippedLines, result.firstSkippedLine);
    }
    if (!result.stopped.isEmpty()) {
        notes << tr("The logfile could not be read to its end: %1.").arg(result.stopped);
    }
    if (result.cutAfterLine > 0) {
        //: %n is the largest number of entries replayed, %1 the line of the last one replayed.
        notes << tr("The logfile holds more than %n entries and was cut after entry %n: line %1. The rest is not "
                    "replayed.",
                    nullptr, MaxLogEntries)
                     .arg(result.cutAfterLine);
    }
    if (Sections().FoldedFromEntry > 0) {
        //: %n is the largest number of sections, %1 the entry from which on all is replayed in the last.
        notes << tr("The logfile holds more than %n sections; from entry %1 on they are replayed as part of "
                    "section %n.",
                    nullptr, MaxSections)
                     .arg(Sections().FoldedFromEntry);
    }
    if (!notes.isEmpty()) {
        session_.dialogs.Message(tr("Replay"), notes.join(QLatin1Char(' ')));
    }
    Notify();
    return true;
}

// Puts the replay on the log's first step with both counters at zero. StopPlay comes first because
// RefreshCounters works the clock out from the entry only while nothing plays.
void ReplayModel::ResetReplay()
{
    StopPlay();
    TapeStart = 0;
    StartTime = 0;
    player_.Rewind();
    if (HasSections()) {
        ScrollMinimum = 1;
        ScrollMaximum = Sections().SectionCount;
        ScrollLargeChange = Sections().SectionCount < 12 ? 1 : 10;
        // With StartTime still 0 this leaves in ClockTime the first entry's distance from its
        // section's base, and its negative then becomes StartTime. For an entry 200 units after
        // the base at a factor of 0.83, ClockTime is 1.66, StartTime becomes -1.66, and the second
        // RefreshCounters reads 0.
        ShowSection();
        // The counters start at zero on the first step.
        StartTime = static_cast<float>(-ClockTime);
        TapeStart = static_cast<float>(-TapeReading(0, TapeFactor, 0));
        RefreshCounters();
    } else {
        ScrollMinimum = 0;
        ScrollMaximum = 0;
        StepInSection = 0;
        LevelText = tr("Level %1").arg(1);
        PuzzleItem.clear();
        RefreshCounters();
    }
    Notify();
}

// Goes back to the first step of the section the player is in; before the first section there is
// nothing to go back to.
void ReplayModel::GoToSection()
{
    if (Section() == 0) {
        return;
    }
    EnterSection(Section());
    ShowSection();
}

void ReplayModel::EnterSection(int s)
{
    player_.GoToSection(s);
    // After a step past a section's end the entries themselves have left the menu and score as
    // they should be, so nothing is restored. The size test also covers an empty starts_, where
    // the section's level is all that is set.
    if (steppingOn_ || s < 1 || std::size_t(s) >= starts_.size()) {
        return;
    }
    const SectionStartState& start = starts_[std::size_t(s)];
    // Bringing up the main menu below borrows session_.Level and session_.Score for what the menu
    // showed then. The section's own level is kept here and put back once the menu is up, and the
    // score is set last for the same reason.
    const std::int16_t level = session_.Level;
    if (start.mainMenuShown && session_.shell) {
        // Brought up as the last entries before the separator brought it up: in front, with
        // the score and level of then.
        session_.Score = start.menuScore;
        session_.Level = start.menuLevel;
        session_.shell->DisplayMainMenu();
        host_.KeepReplayInSight(!start.menuBroughtUp);
    } else if (!start.mainMenuLoaded) {
        // The first section starts as the replay does, with every window closed.
        host_.CloseAll();
    } else if (host_.MainMenuVisible()) {
        host_.HideMainMenu();
    }
    session_.Level = level;
    session_.Score = start.score;
}

// StepInSection is set before the script is built, because DisplayScript selects the line of that
// step, and RefreshCounters comes after it, because it looks its line up in the new CurrentScript.
void ReplayModel::ShowSection()
{
    PuzzleItem = Sections().SectionPuzzle[Section()];
    LevelText = tr("Level %1").arg(session_.Level);
    StepInSection = 1;
    if (ScriptShown) {
        DisplayScript();
    }
    RefreshCounters();
    Notify();
}

void ReplayModel::PuzzleScroll_Change(int section)
{
    if (!HasSections()) {
        return;
    }
    section = std::clamp(section, 1, Sections().SectionCount);
    // Within a tick the timer stays on: MoveOn comes through here to enter the next section, and
    // the clock must run on without a pause. Otherwise play is paused, so that ShowSection can set
    // ClockTime to the new section's first step, and ResumePlay goes on from that reading.
    if (Playing() && !InTick) {
        PausePlay();
    }
    EnterSection(section);
    ShowSection();
    if (ResumeAfter) {
        ResumePlay();
    }
}

void ReplayModel::QuitButton_Click()
{
    if (Playing()) {
        StopPlay();
    }
    player_.CloseOpenPuzzleScreen();
    if (ScriptShown) {
        ScriptShown = false;
        host_.HideScript();
    }
    host_.CloseReplay();
    if (session_.shell) {
        session_.shell->DisplayMainMenu();
    }
}

// --- Playback ---------------------------------------------------------------------------

double ReplayModel::DueTime(int i, int s) const
{
    // Stamps count from the section's base. With StartTime 0 and a factor of 0.83, an entry
    // stamped 1200 over a base of 200 is due at 0.83 * 1000 / 100 = 8.3 seconds. The clamp keeps
    // the index between 0 and one past the last section.
    const double base = Sections().SectionBaseTime[std::clamp(s, 0, Sections().SectionCount + 1)];
    return double(StartTime) +
           TimeFactor() * (double(log_.LogTimes[i]) - base) / 100.0;
}

// A separator is timed with the section it ends, hence the strict comparison: when section 2
// starts at entry 40, entry 40 is read in section 1 and entry 41 in section 2. GoToEntry decides
// the other way and takes entry 40 to section 2.
double ReplayModel::ClockOf(int entry) const
{
    const SectionIndex& sections = Sections();
    int s = 1;
    while (s < sections.SectionCount && sections.SectionStart[s + 1] < entry) {
        ++s;
    }
    return DueTime(entry, s);
}

int ReplayModel::EntryDueAt(double clock) const { return EntryDueAt(clock, 1); }

int ReplayModel::SessionOf(int section) const
{
    const SectionIndex& sections = Sections();
    // A section with session number 0 counts as session 1. The inner max keeps the clamp's bounds
    // in order when there are no sections.
    return std::max(1, sections.SectionSession[std::clamp(section, 1, std::max(1, sections.SectionCount))]);
}

int ReplayModel::SessionCount() const
{
    return HasSections() ? SessionOf(Sections().SectionCount) : 0;
}

// Narrows the search to the session's own entries, from the one after its first separator to the
// one before the separator that follows its last section. Clocks of different sessions overlap, so
// a search over the whole log could land in the wrong one.
int ReplayModel::EntryDueAt(double clock, int session) const
{
    if (!HasSections()) {
        return -1;
    }
    const SectionIndex& sections = Sections();
    int firstSection = 0;
    int lastSection = 0;
    for (int s = 1; s <= sections.SectionCount; ++s) {
        if (SessionOf(s) == session) {
            firstSection = firstSection == 0 ? s : firstSection;
            lastSection = s;
        }
    }
    if (firstSection == 0) {
        return -1;
    }
    const int first = sections.SectionStart[firstSection] + 1;
    // The log's last entry is left out, as in GoToEntry: with k at EntryCount() the replay counts
    // as ended and Play and Step are off.
    const int last = std::min(sections.SectionStart[lastSection + 1] - 1, EntryCount() - 1);
    int due = tarvelon::EntryDueAt(first, last, [this](int i) { return ClockOf(i); }, clock);
    for (int s = firstSection + 1; s <= lastSection; ++s) {
        // With section 2 starting at entry 40, a clock between the due times of entries 40 and 41
        // finds 40 and gives 39.
        if (due == sections.SectionStart[s]) {
            --due;  // between two sections: the last entry of the one before
        }
    }
    return due;
}

namespace {

// The stamp a session's clock counts from: its "Start: " entry's.
double SessionBase(const SectionIndex& sections, int session)
{
    // The session's first section gives the base; a session that no section belongs to falls back
    // on the first section's.
    for (int s = 1; s <= sections.SectionCount; ++s) {
        if (std::max(1, sections.SectionSession[s]) == session) {
            return sections.SectionBaseTime[s];
        }
    }
    return sections.SectionBaseTime[1];
}

}  // namespace

// Undoes ClockOfStamp, to the nearest whole stamp. With StartTime 0, a factor of 0.864 and a base
// of 500, a clock of 8.64 gives 500 + 1000 = 1500, and ClockOfStamp turns 1500 back into 8.64.
std::int64_t ReplayModel::StampAt(double clock, int session) const
{
    return std::llround(SessionBase(Sections(), session) + (clock - double(StartTime)) * 100.0 / TimeFactor());
}

double ReplayModel::ClockOfStamp(std::int64_t stamp, int session) const
{
    return double(StartTime) + TimeFactor() * (double(stamp) - SessionBase(Sections(), session)) / 100.0;
}

// Only the clock and the tape move; the entry to play next stays. BeginPlay later copies ClockTime
// into ClockAtPlay, which is how Play goes on from here. RefreshCounters is not called, since
// while paused it would set the clock back to the due time of the entry shown.
void ReplayModel::HoldClockAt(double clock)
{
    if (Playing() || !HasSections()) {
        return;
    }
    ClockTime = clock;
    ShowClock(ClockTime);
    TapeCount = TapeReading(TapeStart, TapeFactor, ClockTime);
    TapeText = tarvelon::TapeText(TapeCount);
    Notify(Change::Counters);
}

// A tick reads ClockAtPlay plus speed times the time since TimerAtPlay, so both are moved up to
// now before the speed changes. After 10 seconds at speed 2, ClockAtPlay gains 20; without this, a
// change to speed 1 would throw the clock back by 10. NextEventTime is a clock reading and stays
// valid.
void ReplayModel::SetClockSpeed(float speed)
{
    if (speed <= 0 || speed == ClockSpeed) {
        return;
    }
    if (Playing()) {
        // The clock has run at the old speed so far and runs at the new one from here.
        const double now = session_.clock.SecondsSinceMidnight();
        double elapsed = now - TimerAtPlay;
        if (elapsed < 0) {
            elapsed += 86400;
        }
        ClockAtPlay += double(ClockSpeed) * elapsed;
        TimerAtPlay = now;
    }
    ClockSpeed = speed;
    Notify(Change::Counters);
}

void ReplayModel::FollowLogTime(bool on)
{
    if (on == followsLogTime_) {
        return;
    }
    // Both values are read before the flag turns, since TimeFactor() answers by the flag from then
    // on.
    const double before = TimeFactor();
    const double oldStart = StartTime;
    followsLogTime_ = on;
    // The counters start at zero on the first step whichever time the replay runs on.
    StartTime = static_cast<float>(double(StartTime) * TimeFactor() / before);
    if (Playing()) {
        // The distance from the start is rescaled so that the clock still means the same moment of
        // the log: 83 seconds at a factor of 0.83 become 86.4 at 0.864. BeginPlay then works out
        // NextEventTime anew, which still held the old scale.
        ClockTime = StartTime + (ClockTime - oldStart) * TimeFactor() / before;
        BeginPlay();
    }
    RefreshCounters();
    if (ScriptShown) {
        DisplayScript();
    }
}

void ReplayModel::GoToEntry(int entry)
{
    if (!HasSections()) {
        return;
    }
    const SectionIndex& sections = Sections();
    entry = std::clamp(entry, sections.SectionStart[1] + 1, std::max(EntryCount() - 1, 1));
    int s = 1;
    while (s < sections.SectionCount && sections.SectionStart[s + 1] <= entry) {
        ++s;
    }
    // A separator stands for the first entry of its section.
    entry = std::max(entry, sections.SectionStart[s] + 1);
    if (Playing() && !InTick) {
        PausePlay();
    }
    // Entries can only be played forwards. The section is entered afresh when the target lies in
    // another one or behind the replay, or when the player's next entry is no longer the one
    // shown; otherwise play goes on from where it stands.
    if (s != Section() || entry < EntryShown() || NextEntry() != EntryShown()) {
        EnterSection(s);
        ShowSection();
    }
    // The entries before it are played behind the screens, which show once at the end.
    const bool held = entry > EntryShown() + 1;
    if (held) {
        host_.HoldScreens(true);
    }
    // MoveOn raises StepInSection, and with it EntryShown(), after each entry. The second test
    // ends the loop at the log's end.
    while (EntryShown() < entry && NextEntry() < EntryCount()) {
        PlayStep();
        MoveOn(player_.Advance());
    }
    if (held) {
        host_.HoldScreens(false);
    }
    if (ResumeAfter) {
        ResumePlay();
    }
}

void ReplayModel::ShowClock(double value) { ClockText = tarvelon::ClockText(value); }

// Derives the counters and the buttons from the section and StepInSection. While playing, the
// clock and tape are left to PlayTimer_Timer, which runs them between entries; setting them here
// would make them jump to due times.
void ReplayModel::RefreshCounters()
{
    const int s = Section();
    const int k = Sections().SectionStart[s] + StepInSection;
    const int line = CurrentScript.LineOf(k);
    if (ScriptShown && line > 1) {
        ScriptSelection = line - 1;
        host_.SelectScriptLine(ScriptSelection);
    }
    if (!Playing()) {
        ClockTime = k == 0 ? StartTime : DueTime(k, s);
        ShowClock(ClockTime);
        TapeCount = k == 0 ? TapeStart : TapeReading(TapeStart, TapeFactor, ClockTime);
        TapeText = tarvelon::TapeText(TapeCount);
    }
    if (!HasSections()) {
        PlayEnabled = StepEnabled = StopEnabled = FindEnabled = ScrollEnabled = false;
        PuzzleTimeText = QStringLiteral("0s");
    } else if (k >= EntryCount()) {
        PlayEnabled = StepEnabled = false;
        StopEnabled = FindEnabled = ScrollEnabled = true;
        PuzzleTimeText = QStringLiteral("0s");
    } else {
        PlayEnabled = StepEnabled = true;
        StopEnabled = k != 0;
        FindEnabled = ScrollEnabled = true;
        // The time left runs to the separator that ends the section: 250 units at 0.83 are 2.075
        // seconds, shown as "2s". Stamps that fall back, as where a new session follows, give a
        // negative rest and show "0s".
        const double left = double(log_.LogTimes[Sections().SectionStart[s + 1]]) -
                            double(log_.LogTimes[k]);
        PuzzleTimeText =
            left > 0 ? QString::number(static_cast<long long>(
                           RoundHalfEven(TimeFactor() * left / 100.0))) +
                           QStringLiteral("s")
                     : QStringLiteral("0s");
    }
    Notify();
}

// An interruption, not a stop: ResumeAfter tells the caller to call ResumePlay when it is done,
// and PlayingFace stays as it is, so the Play button does not change meanwhile.
void ReplayModel::PausePlay()
{
    session_.dialogs.Beep();
    TimerEnabled = false;
    ResumeAfter = true;
    Notify();
}

// Clearing InTick also tells a tick that is still executing an entry that play was stopped under
// it. Clearing ResumeAfter keeps an interrupted action from starting play again.
void ReplayModel::StopPlay()
{
    TimerEnabled = false;
    InTick = false;
    ResumeAfter = false;
    PlayingFace = false;
    Notify();
}

void ReplayModel::StartPlay()
{
    PlayingFace = true;
    BeginPlay();
}

void ReplayModel::ResumePlay()
{
    session_.dialogs.Beep();
    BeginPlay();
}

// Ties the clock to the time of day: from here on it is ClockAtPlay plus what has passed since
// TimerAtPlay. ClockTime must therefore be right before the call. ResumeAfter is cleared, so when
// PuzzleScroll_Change has already resumed, the caller's own test does not do it twice.
void ReplayModel::BeginPlay()
{
    TimerAtPlay = session_.clock.SecondsSinceMidnight();
    ClockAtPlay = ClockTime;
    NextEventTime = DueTime(NextEntry(), Section());
    ResumeAfter = false;
    TimerEnabled = true;
    Notify();
}

void ReplayModel::RPlayButton_Click()
{
    if (Playing()) {
        StopPlay();
    } else if (HasSections()) {
        StartPlay();
    }
}

void ReplayModel::StopButton_Click()
{
    // On a section's first step there is nothing to go back to. Stop goes to the start of the
    // section, not of the log.
    if (StepInSection < 2) {
        return;
    }
    if (Playing()) {
        StopPlay();
    }
    GoToSection();
}

// After an entry was executed: the next step of the section, or the first step of the next
// section (the separator is skipped).
void ReplayModel::MoveOn(EntryPlayer::Moved moved)
{
    if (moved == EntryPlayer::Moved::WithinSection) {
        ++StepInSection;
        RefreshCounters();
    } else if (moved == EntryPlayer::Moved::SectionEnded) {
        // Set around the call only, so that EnterSection can tell a step into the section from a
        // jump to it.
        steppingOn_ = true;
        PuzzleScroll_Change(Section() + 1);
        steppingOn_ = false;
    }
}

void ReplayModel::PlayStep()
{
    player_.PlayStep();
    Notify();
}

void ReplayModel::RStepButton_Click()
{
    if (!HasSections() || NextEntry() > EntryCount()) {
        return;
    }
    if (Playing()) {
        PausePlay();
    }
    // The player's next entry leads. After a tick that was stopped while its entry executed, the
    // player has moved on but StepInSection has not, and it catches up here.
    if (Sections().SectionStart[Section()] + StepInSection != NextEntry()) {
        StepInSection = NextEntry() - Sections().SectionStart[Section()];
        RefreshCounters();
    }
    PlayStep();
    MoveOn(player_.Advance());
    if (ResumeAfter) {
        ResumePlay();
    }
}

// Moves the clock and, once the next entry is due, executes that one entry. A tick that comes late
// does not play several: the following ticks catch up one by one. InTick is held throughout,
// because an entry's dialogs let further ticks arrive before PlayStep returns.
void ReplayModel::PlayTimer_Timer()
{
    if (!TimerEnabled) {
        return;
    }
    double elapsed = session_.clock.SecondsSinceMidnight() - TimerAtPlay;
    if (elapsed < 0) {
        elapsed += 86400;  // play went past midnight
    }
    ClockTime = ClockAtPlay + double(ClockSpeed) * elapsed;
    ShowClock(ClockTime);
    TapeCount = TapeReading(TapeStart, TapeFactor, ClockTime);
    TapeText = tarvelon::TapeText(TapeCount);
    if (InTick) {
        // A tick that arrives while an entry's dialogs are open only moves the counters.
        Notify(Change::Counters);
        return;
    }
    InTick = true;
    if (ClockTime >= NextEventTime) {
        NextEventTime = 46800;
        if (NextEntry() > EntryCount()) {
            StopPlay();
            return;
        }
        if (Sections().SectionStart[Section()] + StepInSection != NextEntry()) {
            StepInSection = NextEntry() - Sections().SectionStart[Section()];
            RefreshCounters();
        }
        PlayStep();
        // The player moves past the entry before the test for a stop, so an entry during which
        // play was stopped is not executed a second time when play goes on.
        player_.SetNextEntry(NextEntry() + 1);
        if (!InTick) {
            return;  // play was stopped while the entry executed
        }
        if (NextEntry() >= EntryCount()) {
            StopPlay();
            return;
        }
        MoveOn(player_.MovedOn());
        // Read after MoveOn, which may have entered the next section: the due time depends on that
        // section's base.
        NextEventTime = DueTime(NextEntry(), Section());
    }
    InTick = false;
    Notify();
}

void ReplayModel::ClockValue_DblClick()
{
    if (Playing()) {
        PausePlay();
    }
    Dialogs& dialogs = session_.dialogs;
    AskValue(dialogs, tr("LogTime Calibration Factor"), tr("LogTime Calibration"), LogTimeFactor);
    AskValue(dialogs, tr("Start Time"), tr("Start Time"), StartTime);
    AskValue(dialogs, tr("Clock Speed"), tr("Clock Speed"), ClockSpeed);
    // While paused, this sets the clock to the due time of the entry shown under the new values,
    // and ResumePlay starts from there.
    RefreshCounters();
    if (ResumeAfter) {
        ResumePlay();
    }
}

void ReplayModel::TapeValue_DblClick()
{
    if (Playing()) {
        PausePlay();
    }
    Dialogs& dialogs = session_.dialogs;
    AskValue(dialogs, tr("Tape Counter Calibration Factor"), tr("Tape Calibration"), TapeFactor);
    AskValue(dialogs, tr("Start of Tape Counter"), tr("Calibration"), TapeStart);
    RefreshCounters();
    if (ResumeAfter) {
        ResumePlay();
    }
}

void ReplayModel::FindButton_Click()
{
    if (Playing()) {
        PausePlay();
    }
    const QString answer = session_.dialogs
                               // The log is English: the text to find starts as one of its words.
                               .Input(tr("Find what?"), tr("Find text in logfile"),
                                      QStringLiteral("Give up"))
                               .value_or(QString());
    const SectionIndex& sections = Sections();
    const int count = sections.SectionCount;
    if (!answer.isEmpty() && HasSections()) {
        const int current = Section();
        // Searches the other sections, from the next one round to the one before: from section 4
        // of 5 the order is 5, 1, 2, 3. The current section is left out, so asking again moves on.
        // Before the first section, one more turn takes in all of them, from 1 up.
        for (int n = 1; n < count + (current == 0 ? 1 : 0); ++n) {
            const int section = (current - 1 + n) % count + 1;
            const int last = sections.SectionStart[section + 1] - 1;
            bool hit = false;
            for (int i = sections.SectionStart[section] + 1; i <= last && !hit; ++i) {
                hit = log_.LogTexts[i].contains(answer, Qt::CaseInsensitive);
            }
            if (hit) {
                // This resumes play itself if it was paused above, and then ResumeAfter is already
                // false at the end.
                PuzzleScroll_Change(section);
                StepInSection = 1;
                RefreshCounters();
                break;
            }
        }
    }
    if (ResumeAfter) {
        ResumePlay();
    }
}

// --- Script -----------------------------------------------------------------------------

void ReplayModel::DisplayScript()
{
    if (!HasSections() || Section() == 0) {
        return;
    }
    const int s = Section();
    const int first = Sections().SectionStart[s] + 1;
    const int last = std::min(Sections().SectionStart[s + 1] - 1, EntryCount());
    CurrentScript = BuildScript(log_, first, last, Simplified, float(TimeFactor()),
                                [this](const QString& text) { return host_.TextWidth(text); });
    // The codes marked in the section follow its steps, with their seconds into it.
    const int session = SessionOf(s);
    const double from = log_.LogTimes[first];
    const double to = log_.LogTimes[std::min(Sections().SectionStart[s + 1], EntryCount())];
    for (const CodeMark& mark : CodeMarks) {
        // A mark on the stamp of the next separator belongs to the next section, so none is listed
        // twice. Where the stamps fall back and to is not after from, there is no usable end and
        // each mark of the session from the section's first entry on is listed.
        if (mark.session == session && mark.stamp >= from && (mark.stamp < to || to <= from)) {
            const QString seconds = QString::number(qRound64(TimeFactor() * (double(mark.stamp) - from) / 100.0));
            CurrentScript.lines << ScriptLineText(
                0, seconds, QStringLiteral("Code: ") + mark.code + (mark.note.isEmpty() ? QString() : QStringLiteral(" (") + mark.note + QLatin1Char(')')),
                [this](const QString& text) { return host_.TextWidth(text); });
        }
    }
    ScriptSelection = CurrentScript.lines.size() > 1 ? 1 : 0;
    // Opened in the middle of a section, the script shows where the replay stands.
    const int line = CurrentScript.LineOf(Sections().SectionStart[s] + StepInSection);
    if (line > 1) {
        ScriptSelection = line - 1;
    }
    host_.ShowScript(CurrentScript.lines, ScriptSelection);
}

void ReplayModel::SeeScriptButton_Click()
{
    bool paused = false;
    if (Playing()) {
        PausePlay();
        paused = true;
    }
    if (ScriptShown) {
        ScriptShown = false;
        host_.HideScript();
    } else {
        ScriptShown = true;
        DisplayScript();
    }
    // Only a pause made by this click is ended; a ResumeAfter left by another action is not acted
    // on here.
    if (paused && ResumeAfter) {
        ResumePlay();
    }
    Notify();
}

void ReplayModel::SimplifyCheck_Click(bool simplified)
{
    Simplified = simplified;
    DisplayScript();
}

}  // namespace tarvelon
