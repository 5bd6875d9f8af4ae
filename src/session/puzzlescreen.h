// What the rest of the program asks of a puzzle screen, by job. CorrectDisplay is what the
// session's own rules ask: Win shows the correct answer on the screen the puzzle is on; the
// session holds the current screen as this alone. PuzzleWindow is the screen as a window: its
// name, bringing it forward, closing it. PuzzlePlay is the puzzle on it: the entry and model
// panels, the feedback line, and the buttons, run through one entry point exactly as the
// learner's clicks run them. PuzzleScreen is all three; the replay, the main menu and the
// tests drive whichever screen is current through it. The log is written by the screens' own
// handlers through LogInput (session/sessionlog.h); nothing here writes it.
#pragma once

#include "session/puzzleactions.h"

#include <QString>

namespace tarvelon {

class PuzzleScreen;

class CorrectDisplay {
public:
    virtual ~CorrectDisplay() = default;

    // The correct-answer display of Win: CorrectPic and CorrectMsg shown, Guess, GiveUp and the
    // action buttons hidden, Continue shown with the focus.
    virtual void ShowCorrect() = 0;

    // The whole screen this display belongs to; none for a stand-in of the display alone.
    virtual PuzzleScreen* Screen() { return nullptr; }
};

class PuzzleWindow {
public:
    virtual ~PuzzleWindow() = default;

    // "BalancePicture" or "AlgebraPicture".
    virtual QString Name() const = 0;
    // Brings the screen to the front.
    virtual void Show() = 0;
    // Closes the screen from code; the closing steps (give-up rule, main menu) run.
    virtual void Close() = 0;
};

class PuzzlePlay {
public:
    virtual ~PuzzlePlay() = default;

    // Entry panel.
    virtual bool EntryControlsVisible() const = 0;
    virtual QString EntrySpace() const = 0;
    virtual void SetEntrySpace(const QString& text) = 0;
    virtual QString WhereNext() const = 0;

    // Model panel (algebra picture, levels 13 to 18).
    virtual bool ModelControlsVisible() const { return false; }
    virtual QString ModelSpace() const { return {}; }
    virtual void SetModelSpace(const QString&) {}

    // The feedback line as it stands.
    virtual QString FeedbackText() const = 0;

    // What the learner works on as it now stands, in the log's own words and notation: the
    // equation shown ("15 + 2x = 7 + 3x") or the load of the pans ("2b + 12 = 1b + 19");
    // empty while there is none (a word problem not yet modelled).
    virtual QString StandingText() const { return {}; }

    // Runs the button's handler exactly as a click runs it.
    virtual void Perform(PuzzleAction action) = 0;
};

class PuzzleScreen : public CorrectDisplay, public PuzzleWindow, public PuzzlePlay {
public:
    PuzzleScreen* Screen() final { return this; }
};

}  // namespace tarvelon
