// The entry player: one log entry executed on the windows, and the rows of the sections.
#include "log/entryplayer.h"

#include "log/puzzletext.h"
#include "platform/numbers.h"
#include "puzzles/numberreading.h"
#include "session/logwords.h"
#include "session/puzzleactions.h"
#include "session/puzzlescreen.h"
#include "session/sessionlog.h"
#include "session/shell.h"

#include <limits>
#include <optional>
#include <utility>

namespace tarvelon {

namespace {

// The button a logged caption pressed on the screen, at the level the puzzle was played at;
// nothing when the entry is not a button's caption.
std::optional<PuzzleAction> ButtonPressed(const QString& entry, int level)
{
    if (entry == LogWords::Subtract) {
        // The balance's "-" at level 8, the algebra's subtraction (on the typed side from 12).
        return level == 8 ? PuzzleAction::TakeAway
                          : level > 11 ? PuzzleAction::Subtract1 : PuzzleAction::Subtract0;
    }
    // Any other button of the screens themselves that writes its word (the panels' buttons
    // write what was typed or "ESC", which the player reads by the panel that is open).
    if (const PuzzleActionInfo* const button = ActionLogging(entry);
        button != nullptr && button->place != ActionPlace::EntryPanel &&
        button->place != ActionPlace::ModelPanel) {
        return button->action;
    }
    return std::nullopt;
}

}  // namespace

EntryPlayer::EntryPlayer(Session& session, PlayerHost& host, LogFollowingClock* clock)
    : session_(session), host_(host), clock_(clock)
{
    // A start time of 0 counts as not set, and the session clock's present time stands in as the
    // base for the log's stamps.
    epoch_ = session.SessionStartTime != 0 ? session.SessionStartTime : session.clock.Now();
}

// --- The log played ---------------------------------------------------------------------

void EntryPlayer::Load(EntrySource* source)
{
    source_ = source;
    SetSection(section_);
    BeginRows();
}

void EntryPlayer::SetSection(int s)
{
    section_ = s;
    // Where the section ends: the next one's separator (none after the last section).
    const SectionSpan* next = source_ ? source_->Section(s + 1) : nullptr;
    sectionEnd_ = next ? next->start : std::numeric_limits<int>::max();
}

void EntryPlayer::Clear()
{
    source_ = nullptr;
    SetSection(0);
    nextEntry_ = 0;
    BeginRows();
    session_.Level = 1;
    session_.Score = 0;
    puzzleScreenOpen_ = false;
    menuContext_.clear();
    host_.CloseAll();
}

void EntryPlayer::Rewind()
{
    host_.CloseAll();
    puzzleScreenOpen_ = false;
    BeginRows();
    if (HasSections()) {
        nextEntry_ = 1;
        GoToSection(1);
    } else {
        nextEntry_ = 0;
        SetSection(0);
        session_.Level = 1;
    }
    session_.Score = 0;
    menuContext_.clear();
}

// --- Playing ----------------------------------------------------------------------------

void EntryPlayer::CloseOpenPuzzleScreen()
{
    if (puzzleScreenOpen_) {
        puzzleScreenOpen_ = false;
        host_.ClosePuzzleScreen();
    }
}

// A section change starts from the main menu: the About box or the enter-an-equation dialog
// that the section left open closes, as its separator (skipped by stepping) would have had it.
void EntryPlayer::LeaveMenuContext()
{
    if (menuContext_ == LogWords::About) {
        host_.CloseAbout();
        if (session_.shell) {
            session_.shell->DisplayMainMenu();
        }
    } else if (menuContext_ == LogWords::EnterAnEquation) {
        host_.EquationCancel_Click();
    }
    // A Solve context closes no window here: both callers run CloseOpenPuzzleScreen first.
    menuContext_.clear();
}

void EntryPlayer::GoToSection(int s)
{
    SetSection(s);
    if (s == 0) {
        return;
    }
    CloseOpenPuzzleScreen();
    LeaveMenuContext();
    const SectionSpan* section = source_ ? source_->Section(s) : nullptr;
    if (!section) {
        return;
    }
    TallyOf(s);
    session_.Level = static_cast<std::int16_t>(section->level);
    nextEntry_ = section->start + 1;
}

void EntryPlayer::PlayStep()
{
    if (!source_) {
        return;
    }
    const int from = section_;
    if (nextEntry_ >= sectionEnd_) {
        // The entry lies in a later section: the sections up to it are left.
        CloseOpenPuzzleScreen();
        while (nextEntry_ >= sectionEnd_) {
            SetSection(section_ + 1);
        }
    }
    if (nextEntry_ < 1 || !source_->Holds(nextEntry_ + 1)) {
        return;
    }
    const QString e = source_->Text(nextEntry_);
    if (clock_) {
        clock_->FollowStamp(epoch_, source_->Stamp(nextEntry_));
    }
    if (LogWords::Begins(e, LogWords::Start)) {
        // The section's session ends here: its row keeps the score and level it ended with.
        if (Tally* tally = TallyOf(section_)) {
            FinishRow(section_);
            tally->endsAtStart = true;
        }
        StartNewSession();
    }
    const bool inPuzzle = menuContext_ == LogWords::Solve && puzzleScreenOpen_;
    const std::int16_t scoreBefore = session_.Score;
    const bool solvedBefore = session_.PuzzleSolved;
    if (menuContext_.isEmpty()) {
        AtMainMenu(e);
    } else if (menuContext_ == LogWords::EnterAnEquation) {
        InEquationDialog(e);
    } else if (menuContext_ == LogWords::About) {
        InAbout(e);
    } else if (menuContext_ == LogWords::Solve) {
        InPuzzle(e);
    }
    // Sections passed over (nothing in them but their separator) end with the entry that
    // left them.
    for (int passed = std::max(from, 1); passed < section_; ++passed) {
        if (const Tally* tally = TallyOf(passed); tally && !tally->finished) {
            FinishRow(passed);
        }
    }
    const bool costly = inPuzzle && LogWords::Begins(e, LogWords::Entry) &&
                        (session_.Score < scoreBefore || (!solvedBefore && session_.PuzzleSolved));
    Count(e, costly);
    if (StepDone) {
        StepDone(nextEntry_, costly);
    }
    if (clock_) {
        clock_->Release();
    }
}

// The program was started again: it opens on its main menu at level 1, with no file of
// equations, and at score 0, which is what the class saw (the score does not run on).
void EntryPlayer::StartNewSession()
{
    CloseOpenPuzzleScreen();
    LeaveMenuContext();
    session_.Score = 0;
    session_.Level = 1;
    session_.FilePuzzleCount = 0;
    if (session_.shell) {
        session_.shell->DisplayMainMenu();
    }
}

EntryPlayer::Moved EntryPlayer::Advance()
{
    ++nextEntry_;
    return MovedOn();
}

EntryPlayer::Moved EntryPlayer::MovedOn()
{
    if (!source_ || !source_->Holds(nextEntry_)) {
        return Moved::PastEnd;
    }
    const int s = section_;
    if (nextEntry_ < sectionEnd_) {
        return Moved::WithinSection;
    }
    if (const Tally* tally = TallyOf(s); tally && !tally->endsAtStart) {
        FinishRow(s);
    }
    if (SectionDone) {
        SectionDone(s);
    }
    return Moved::SectionEnded;
}

void EntryPlayer::Step()
{
    if (!source_ || section_ < 1 || !source_->Holds(nextEntry_)) {
        return;
    }
    PlayStep();
    if (Advance() == Moved::SectionEnded) {
        GoToSection(source_->Section(section_ + 1) ? section_ + 1 : std::max(section_, 1));
    }
}

// --- Rows -------------------------------------------------------------------------------

void EntryPlayer::BeginRows()
{
    rows_.clear();
    firstRow_ = 1;
}

EntryPlayer::Tally* EntryPlayer::TallyOf(int s)
{
    if (s < firstRow_ || !source_) {
        return nullptr;
    }
    while (firstRow_ + RowCount() <= s) {
        const SectionSpan* span = source_->Section(firstRow_ + RowCount());
        if (!span) {
            return nullptr;
        }
        Tally tally;
        SectionRow& row = tally.row;
        row.section = span->number;
        row.session = span->session;
        row.level = span->level;
        row.puzzle = span->puzzle;
        row.outcome = Outcome::None;
        row.seconds = span->seconds;
        rows_.push_back(std::move(tally));
    }
    return &rows_[std::size_t(s - firstRow_)];
}

void EntryPlayer::HandOutRowsBefore(int s, const std::function<void(const SectionRow&)>& hand)
{
    while (!rows_.empty() && firstRow_ < s) {
        hand(rows_.front().row);
        rows_.pop_front();
        ++firstRow_;
    }
}

void EntryPlayer::FinishRow(int s)
{
    Tally& tally = *TallyOf(s);
    tally.row.score = session_.Score;
    tally.row.levelAfter = session_.Level;
    tally.finished = true;
}

void EntryPlayer::FinishAll()
{
    // Every section of the log has a row, also those never entered.
    if (source_) {
        for (int s = firstRow_ + RowCount(); source_->Section(s); ++s) {
            TallyOf(s);
        }
    }
    for (Tally& tally : rows_) {
        if (!tally.finished) {
            tally.row.score = session_.Score;
            tally.row.levelAfter = session_.Level;
            tally.finished = true;
        }
    }
}

// A guess that cost a try counts, and solves the section when the puzzle became solved; a
// give-up ends a section that was not solved.
void EntryPlayer::Count(const QString& e, bool costly)
{
    Tally* tally = TallyOf(std::max(section_, 1));
    if (!tally) {
        return;
    }
    SectionRow& row = tally->row;
    if (costly) {
        ++row.tries;
        if (session_.PuzzleSolved) {
            row.outcome = Outcome::Solved;
        }
    }
    // A puzzle left open when the program was ended from outside was not given up: its
    // screen's closing logs a give-up nobody pressed.
    if (LogWords::Begins(e, LogWords::Ended) && puzzleScreenOpen_ &&
        row.outcome != Outcome::Solved) {
        row.outcome = Outcome::Ended;
    }
    if (LogWords::IsGiveUp(e) && row.outcome != Outcome::Solved && row.outcome != Outcome::Ended) {
        row.outcome = Outcome::GaveUp;
    }
    // The second give-up of a puzzle of a file: the file went on without it.
    if (LogWords::Begins(e, LogWords::PassedBy) && row.outcome == Outcome::GaveUp) {
        row.outcome = Outcome::PassedBy;
    }
}

// --- One entry --------------------------------------------------------------------------

void EntryPlayer::AtMainMenu(const QString& e)
{
    if (e == LogWords::Solve) {
        // Opens no window yet; the screen starts with the puzzle entry handled in InPuzzle.
        menuContext_ = LogWords::Solve;
    } else if (e == LogWords::EnterAnEquation) {
        menuContext_ = e;
        host_.EnterAnEquation();
    } else if (e == LogWords::About) {
        menuContext_ = e;
        host_.HideMainMenu();
        host_.ShowAbout();
    } else if (e == LogWords::Quit) {
        // The context stays empty, so a later separator still arrives here and can bring the menu
        // back.
        host_.HideMainMenu();
    } else if (e == LogSeparator()) {
        CloseOpenPuzzleScreen();
        if (!host_.MainMenuVisible() && session_.shell) {
            session_.shell->DisplayMainMenu();
        }
    }
}

void EntryPlayer::InEquationDialog(const QString& e)
{
    if (LogWords::Begins(e, LogWords::Entry)) {
        // Emptied first so that text present after OK means the equation was taken. If it is still
        // empty, the dialog's context remains and the next entry can try again.
        session_.EnteredEquationText.clear();
        host_.SetEquationEntry(e.mid(LogWords::Entry.size()));
        host_.EquationOK_Click();
        if (session_.EnteredEquationText.isEmpty()) {
            return;
        }
        // Tells InPuzzle to show this screen again instead of starting a second puzzle.
        puzzleScreenOpen_ = true;
        menuContext_ = LogWords::Solve;
    } else if (e == LogWords::Escape) {
        host_.EquationCancel_Click();
        menuContext_.clear();
    }
}

void EntryPlayer::InAbout(const QString& e)
{
    // Other entries are ignored while the About box is open.
    if (e != LogSeparator()) {
        return;
    }
    host_.CloseAbout();
    if (session_.shell) {
        session_.shell->DisplayMainMenu();
    }
    menuContext_.clear();
}

void EntryPlayer::RebuildPuzzle(const QString& text)
{
    session_.PuzzleText = text;
    if (session_.Level < 13) {
        float answer = session_.PuzzleAnswer;
        // Reads into a copy, so a text that cannot be read leaves the session's answer alone. From
        // level 13 no answer is read from the text.
        if (puzzles_.Read(session_, text, answer)) {
            session_.PuzzleAnswer = answer;
        }
    }
}

void EntryPlayer::InPuzzle(const QString& e)
{
    if (LogWords::Begins(e, LogWords::Puzzle) && e.size() > LogWords::Puzzle.size()) {
        // Text and answer must be in the session before StartPuzzle, which is given no arguments.
        RebuildPuzzle(e.mid(LogWords::Puzzle.size()));
        host_.HideMainMenu();
        if (puzzleScreenOpen_ && session_.CurrentPuzzleScreen()) {
            // A puzzle started by the enter-an-equation dialog is open already.
            session_.CurrentPuzzleScreen()->Show();
        } else {
            puzzleScreenOpen_ = true;
            if (session_.shell) {
                session_.shell->StartPuzzle();
            }
        }
        return;
    }
    if (LogWords::Begins(e, LogWords::Answer)) {
        QString rest = e.mid(LogWords::Answer.size());
        // An answer that does not parse as a number becomes 0.
        session_.PuzzleAnswer = static_cast<float>(ParseNumber(rest).value_or(0.0));
        return;
    }
    PuzzleScreen* screen = session_.CurrentPuzzleScreen();
    if (!puzzleScreenOpen_ || !screen) {
        return;
    }
    const int level = session_.Level;
    if (LogWords::IsGiveUp(e)) {
        // Context and flag are reset before the action runs, so the next entry is read at the main
        // menu and no later section change closes this screen again.
        menuContext_.clear();
        puzzleScreenOpen_ = false;
        screen->Perform(PuzzleAction::GiveUp);
    } else if (e == LogWords::Continue) {
        menuContext_.clear();
        puzzleScreenOpen_ = false;
        screen->Perform(PuzzleAction::Continue);
    } else if (const std::optional<PuzzleAction> pressed = ButtonPressed(e, level)) {
        screen->Show();
        screen->Perform(*pressed);
    } else if (e == LogWords::Escape) {
        // The entry box is asked before the model box, here and for typed text below, so it wins
        // if both are visible. With neither visible the logged entry has no effect.
        if (screen->EntryControlsVisible()) {
            screen->Perform(PuzzleAction::EntryCancel);
        } else if (level >= 13 && screen->ModelControlsVisible()) {
            screen->Perform(PuzzleAction::ModelCancel);
        }
    } else if (LogWords::Begins(e, LogWords::Entry)) {
        const QString rest = e.mid(LogWords::Entry.size());
        if (screen->EntryControlsVisible()) {
            screen->SetEntrySpace(rest);
            screen->Perform(PuzzleAction::EntryOK);
        } else if (level > 12 && screen->ModelControlsVisible()) {
            screen->SetModelSpace(rest);
            screen->Perform(PuzzleAction::ModelOK);
        }
    }
}

}  // namespace tarvelon
