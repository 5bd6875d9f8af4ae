// The replay window's transport: opening a log, the playback clock and tape counter, the
// play controls and the script beside them. The entry player it holds executes the entries
// on the real main menu, dialogs and puzzle screens and owns the sections; the transport
// decides when. The Replay window shows this state and forwards its events here.
#pragma once

#include "session/session.h"
#include "log/entryplayer.h"
#include "log/codes.h"
#include "log/logclock.h"
#include "log/replayhost.h"
#include "log/script.h"
#include "log/sections.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace tarvelon {

// What stepping through a log from its first entry leaves at a section's first step beyond
// what the section itself sets (its level): the score, and whether the main menu is loaded
// and shows.
struct SectionStartState {
    std::int16_t score = 0;
    bool mainMenuLoaded = false;
    bool mainMenuShown = false;
    // The score and level the main menu showed when it was last brought up, and whether the
    // step into the section brought it up (else the replay window, clicked since, has the focus).
    std::int16_t menuScore = 0;
    std::int16_t menuLevel = 1;
    bool menuBroughtUp = false;
};

class ReplayModel : public QObject {
    Q_OBJECT

public:
    // What changed, for the view's redraw: the counters (the section's time, clock, tape),
    // the controls (caption, section, level, buttons, scroll bar, timer, script options).
    enum class Change { Counters = 0x1, Controls = 0x2, Everything = Counters | Controls };
    Q_DECLARE_FLAGS(Changes, Change)

    // clock, when given, is the session's clock: it follows the log while an entry executes.
    ReplayModel(Session& session, ReplayHost& host, LogFollowingClock* clock = nullptr);

    // --- Opening, sections, leaving ---------------------------------------------------
    // The window's start state.
    void Start();
    // The Open button: asks for a log through the dialogs and reads it.
    void OpenLogFileButton_Click();
    // Reads the log at path (after the dialog, or from --log). False when it could not be read.
    bool LoadLog(const QString& path);
    void ResetReplay();
    void GoToSection();
    // The scroll bar's value changed to section (by the user or by code).
    void PuzzleScroll_Change(int section);
    void QuitButton_Click();

    // --- Playback -----------------------------------------------------------------------
    void RefreshCounters();
    void PausePlay();
    void StopPlay();
    void StartPlay();
    void ResumePlay();
    void RPlayButton_Click();
    void RStepButton_Click();
    void StopButton_Click();
    void FindButton_Click();
    void PlayTimer_Timer();
    void ClockValue_DblClick();
    void TapeValue_DblClick();
    bool Playing() const { return TimerEnabled; }

    // Executes the entry the player plays next.
    void PlayStep();

    EntryPlayer& Player() { return player_; }
    const EntryPlayer& Player() const { return player_; }
    // The section shown (0 before the first).
    int PuzzleNum() const { return player_.Section(); }
    int NextEntry() const { return player_.NextEntry(); }
    int EntryCount() const { return source_.EntryCount(); }
    const SectionIndex& Sections() const { return source_.Sections(); }
    // The log loaded (entries 1..EntryCount()).
    const LoadedLog& Log() const { return log_; }

    // What the window loads of a log: the entries beyond are not replayed, and the separators
    // beyond the last section are replayed as part of it; the window says so.
    static constexpr int MaxLogEntries = 4999;
    static constexpr int MaxSections = 399;

    // --- Script -------------------------------------------------------------------------
    void DisplayScript();
    void SeeScriptButton_Click();
    void SimplifyCheck_Click(bool simplified);
    void ScriptClosed() { ScriptShown = false; }

    // Due time of entry i of section s on the replay clock.
    double DueTime(int i, int s) const;

    // --- A recording beside the replay ---------------------------------------------------
    // The entry the replay stands on: the one it plays next, due at ClockTime while paused.
    int EntryShown() const { return Sections().SectionStart[Section()] + StepInSection; }
    // The replay clock's reading when entry i is due, in the section it belongs to.
    double ClockOf(int entry) const;
    // The entry due at clock in the first session (see below).
    int EntryDueAt(double clock) const;
    // Moves the replay onto entry: its section entered and the entries before it played.
    void GoToEntry(int entry);
    // The session section s belongs to (1 for the first, also for section 0).
    int SessionOf(int section) const;
    // How many sessions the log holds (0 without sections).
    int SessionCount() const;
    // The entry due at clock within session: the last one due at or before it; where that
    // is the separator of a section, the last entry before it, so that a moment between two
    // puzzles stays with the one before. The session's first entry when clock lies before
    // them all; -1 without a log or when the log holds no such session.
    int EntryDueAt(double clock, int session) const;
    // The replay, paused, holds its clock at clock (a moment the recording's slider named
    // between two entries): Play goes on from there.
    void HoldClockAt(double clock);
    // The seconds the "Start: " entry of each session names, after the first session's
    // (the first is 0); NaN where a start cannot be read.
    const std::vector<double>& SessionStarts() const { return sessionStarts_; }

    // The log stamp a clock reading of session stands for, and the clock reading of a stamp.
    std::int64_t StampAt(double clock, int session) const;
    double ClockOfStamp(std::int64_t stamp, int session) const;
    // The codes a researcher marked beside the replay: the script lists those of its section.
    std::vector<CodeMark> CodeMarks;

    // Seconds of the log's own time for 100 of its units (a stamp is 1/10,000,000 of a day).
    static constexpr double LogSecondsPer100Units = 0.864;
    // With a recording open the replay runs on the log's own time whatever the calibration
    // (which stays for a tape counter): the clock and the recording then agree over hours.
    void FollowLogTime(bool on);
    // The clock's speed; a playing replay goes on from where its clock stands.
    void SetClockSpeed(float speed);
    bool FollowsLogTime() const { return followsLogTime_; }
    // The clock seconds 100 log units stand for: the log's own time, or the calibration.
    double TimeFactor() const { return followsLogTime_ ? LogSecondsPer100Units : double(LogTimeFactor); }

    // What each section starts with when the log is stepped through from its first entry
    // (element s for section s), worked out when a log is loaded by replaying it where nothing
    // is shown. With it, going to a section by the list, the search or the recording leaves
    // the score and the main menu as stepping there would, at once; without it they stand.
    std::function<std::vector<SectionStartState>(const LoadedLog& log, const SectionIndex& sections)>
        SectionStarts;

    // --- State --------------------------------------------------------------------------
    bool ScriptShown = false;
    bool Simplified = true;
    QString Students;
    QString SessionDate;
    QString LogPath;
    QString OpenDirectory;
    int StepInSection = 0;

    float LogTimeFactor = 0.83f;
    float ClockSpeed = 1;
    float StartTime = 0;
    double ClockTime = 0;
    double ClockAtPlay = 0;
    double TimerAtPlay = 0;
    double NextEventTime = 0;
    float TapeFactor = -1;
    float TapeStart = 0;
    double TapeCount = 0;
    bool ResumeAfter = false;
    bool InTick = false;
    bool TimerEnabled = false;

    // What the window shows.
    QString Caption = QStringLiteral("Replay Menu");
    QString PuzzleItem;
    QString PuzzleTimeText = QStringLiteral("0s");
    QString ClockText = QStringLiteral("0:00:00");
    QString TapeText = QStringLiteral("000");
    QString LevelText = QStringLiteral("Level 1");
    bool PlayingFace = false;
    bool PlayEnabled = false;
    bool StepEnabled = false;
    bool StopEnabled = false;
    bool FindEnabled = false;
    bool ScrollEnabled = false;
    int ScrollMinimum = 1;  // the scroll bar runs from section 1 (bottom) to SectionCount (top)
    int ScrollMaximum = 0;
    int ScrollLargeChange = 1;
    Script CurrentScript;
    int ScriptSelection = 0;

signals:
    // The shown state changed; the view reads the model and redraws what `what` names.
    void changed(tarvelon::ReplayModel::Changes what);

private:
    void ShowClock(double value);
    void BeginPlay();
    void Notify(Changes what = Change::Everything) { emit changed(what); }
    void MoveOn(EntryPlayer::Moved moved);
    // Enters section s as stepping there from the first entry would: its level, and its
    // starting score and main menu when known (a step past a section's end is already there).
    void EnterSection(int s);
    // What the window shows of the section the player entered.
    void ShowSection();
    int Section() const { return player_.Section(); }
    bool HasSections() const { return player_.HasSections(); }

    Session& session_;
    ReplayHost& host_;
    LoadedLog log_;
    LoadedSource source_;
    EntryPlayer player_;
    bool followsLogTime_ = false;
    std::vector<double> sessionStarts_;
    std::vector<SectionStartState> starts_;
    bool steppingOn_ = false;  // a step went on into the next section
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ReplayModel::Changes)

}  // namespace tarvelon
