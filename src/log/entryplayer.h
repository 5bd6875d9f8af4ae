// The entry player: executes the entries of a loaded log one at a time on the main menu,
// dialogs and puzzle screens, and owns the state an entry changes — which section and entry
// come next, the menu the learners were in, and each section's row (level, puzzle, outcome,
// tries, seconds, score and level after it). The replay window's transport decides when the
// next entry is played; the report plays them as fast as it can. Both read the rows here.
#pragma once

#include "log/entrysource.h"
#include "log/logclock.h"
#include "log/outcome.h"
#include "log/puzzletext.h"
#include "log/replayhost.h"
#include "log/sections.h"
#include "session/session.h"

#include <QString>
#include <algorithm>
#include <deque>
#include <functional>

namespace tarvelon {

struct SectionRow {
    int session = 0;  // 1-based within the log (see SectionIndex::SectionSession)
    int section = 0;
    int level = 0;
    QString puzzle;
    Outcome outcome = Outcome::None;
    int tries = 0;    // guesses that cost a point
    int seconds = 0;  // from the section's separator to the next one, in class
    // From the puzzle's appearance to its right answer, idle pauses left out; -1 when the
    // section was not solved (filled by the report).
    int secondsToSolve = -1;
    int idle = 0;  // seconds of pauses longer than the idle threshold (filled by the report)
    int score = 0;
    int levelAfter = 0;
};

class EntryPlayer {
public:
    // clock, when given, is the session's clock: it follows the log while an entry executes.
    EntryPlayer(Session& session, PlayerHost& host, LogFollowingClock* clock = nullptr);

    // --- The log played: the entries and sections of a source ----------------------------
    // Plays the log of source (not owned; null: nothing), from its first section once Rewind.
    void Load(EntrySource* source);
    // Nothing loaded, level 1, score 0, every window closed.
    void Clear();
    // Back to the first section of the loaded log with score 0 (nothing loaded: the start
    // state), every window closed. A stream's source is rewound only before its first entry.
    void Rewind();

    EntrySource* Source() const { return source_; }
    bool HasSections() const { return source_ && source_->Section(1); }
    // The section being played (0 before the first).
    int Section() const { return section_; }
    // The entry PlayStep executes next.
    int NextEntry() const { return nextEntry_; }
    void SetNextEntry(int entry) { nextEntry_ = entry; }
    // True once every entry the replay plays has been played (the last is never played).
    bool Done() const { return !source_ || !source_->Holds(nextEntry_ + 1); }

    // --- Playing -------------------------------------------------------------------------
    // Enters section s: closes the puzzle screen and the menu's dialog that the section
    // before left open, sets the section's level, and plays its first entry after the
    // separator next.
    void GoToSection(int s);
    // Executes entry NextEntry() and tells StepDone; a separator of a later section moves
    // the player into that section first.
    void PlayStep();
    // Where a step left the player.
    enum class Moved { WithinSection, SectionEnded, PastEnd };
    // After PlayStep: moves on to the next entry; at the end of a section that section's row
    // is finished (SectionDone is told) and the caller goes to the next section.
    Moved Advance();
    // Where the player stands once the entry before NextEntry() was played, as Advance tells
    // it (a transport that moved NextEntry itself asks here).
    Moved MovedOn();
    // The step button without a transport: PlayStep, Advance, and at a section's end the
    // next section entered.
    void Step();
    // Closes the puzzle screen the replay opened, if one is open.
    void CloseOpenPuzzleScreen();

    // --- Rows ----------------------------------------------------------------------------
    // The row of section s, of those held (from FirstRow() to FirstRow() + RowCount() - 1).
    const SectionRow& Row(int s) const
    {
        return rows_[std::size_t(std::clamp(s - firstRow_, 0, std::max(RowCount() - 1, 0)))].row;
    }
    int FirstRow() const { return firstRow_; }
    int RowCount() const { return int(rows_.size()); }
    // Rows of sections that were never finished get the score and level as they stand.
    void FinishAll();
    // Hands out the rows of the sections before the one being played and forgets them.
    void HandOutRowsBefore(int s, const std::function<void(const SectionRow&)>& hand);

    // Told after each executed entry: the entry, and whether it was a guess that cost a try
    // (the score fell, or the puzzle became solved).
    std::function<void(int entry, bool costlyTry)> StepDone;
    // Told when section s (of those loaded) is done, before the next one is entered.
    std::function<void(int section)> SectionDone;

private:
    struct Tally {
        SectionRow row;
        bool finished = false;
        // The next session's "Start: " lies in the section: the row was finished there.
        bool endsAtStart = false;
    };
    // Enters section s in the player's own count (its end looked up once).
    void SetSection(int s);
    void BeginRows();
    // The tally of section s, making the rows up to it; null when the source holds no
    // section s or its row was handed out.
    Tally* TallyOf(int s);
    void FinishRow(int s);
    void Count(const QString& e, bool costly);
    void LeaveMenuContext();
    void StartNewSession();
    void RebuildPuzzle(const QString& text);

    void AtMainMenu(const QString& e);
    void InEquationDialog(const QString& e);
    void InAbout(const QString& e);
    void InPuzzle(const QString& e);

    Session& session_;
    PlayerHost& host_;
    LogFollowingClock* clock_;
    DateTime epoch_ = 0;

    EntrySource* source_ = nullptr;
    int section_ = 0;
    int sectionEnd_ = 0;  // the first entry after section_ (see SetSection)
    int nextEntry_ = 0;
    QString menuContext_;
    bool puzzleScreenOpen_ = false;
    std::deque<Tally> rows_;
    int firstRow_ = 1;  // the section of rows_.front()
    PuzzleTextReader puzzles_;
};

}  // namespace tarvelon
