// A puzzle screen that records what is done to it, for tests of what drives a whole screen:
// the replay and its player.
#pragma once

#include "session/puzzlescreen.h"
#include "session/session.h"

#include <QStringList>

namespace tarvelon::testing {

// A puzzle screen that records the actions performed on it. Guess and the take-off actions open
// the entry panel; a guess of "5" solves the puzzle.
class FakeScreen final : public PuzzleScreen {
public:
    explicit FakeScreen(Session& session) : session_(session) {}
    QString Name() const override { return QStringLiteral("BalancePicture"); }
    bool EntryControlsVisible() const override { return entryOpen; }
    QString EntrySpace() const override { return entry; }
    void SetEntrySpace(const QString& text) override { entry = text; }
    // The tag outlives the panel: neither EntryOK nor EntryCancel clears it, so it names the last
    // entry action opened.
    QString WhereNext() const override { return tag; }
    bool ModelControlsVisible() const override { return modelOpen; }
    void SetModelSpace(const QString& text) override { model = text; }
    QString FeedbackText() const override { return {}; }
    // Counted apart from calls, so a test comparing the action list does not see it.
    void ShowCorrect() override { ++correctShown; }
    void Show() override { calls << QStringLiteral("Show"); }
    void Close() override { calls << QStringLiteral("Close"); }
    // Records each action handled here in calls and imitates just enough of a real screen: the two
    // panels open and close, and a guess changes the session. Entry and model text go into the OK
    // records, so a test can check what was typed as well as the order.
    void Perform(PuzzleAction action) override
    {
        switch (action) {
        case PuzzleAction::EntryOK:
            calls << QStringLiteral("EntryOK ") + entry;
            if (tag == QLatin1String("Guess")) {
                // Every guess costs a point before it is judged. From a score of 10, "4" leaves 9,
                // while "5" leaves 10 - 1 + 20 = 29. The text is compared exactly, so "5.0" counts
                // as wrong.
                --session_.Score;
                if (entry == QLatin1String("5")) {
                    session_.PuzzleSolved = true;
                    session_.Score += 20;
                }
            }
            entryOpen = false;
            break;
        case PuzzleAction::EntryCancel: calls << QStringLiteral("EntryCancel"); entryOpen = false; break;
        case PuzzleAction::Guess: Open(QStringLiteral("Guess")); break;
        // Only recorded: the session and the panels stay as they were, so a test must change the
        // current screen itself.
        case PuzzleAction::GiveUp: calls << QStringLiteral("GiveUp"); break;
        case PuzzleAction::Continue: calls << QStringLiteral("Continue"); break;
        case PuzzleAction::TakeOffWeights: Open(QStringLiteral("TakeOffWeights")); break;
        case PuzzleAction::TakeOffBarrels: Open(QStringLiteral("TakeOffBarrels")); break;
        case PuzzleAction::TakeAway: Open(QStringLiteral("TakeAway")); break;
        case PuzzleAction::Add: Open(QStringLiteral("Add")); break;
        case PuzzleAction::Subtract0: Open(QStringLiteral("Subtract0")); break;
        case PuzzleAction::Subtract1: Open(QStringLiteral("Subtract1")); break;
        case PuzzleAction::EnterEq: calls << QStringLiteral("EnterEq"); modelOpen = true; break;
        case PuzzleAction::ModelOK: calls << QStringLiteral("ModelOK ") + model; modelOpen = false; break;
        case PuzzleAction::ModelCancel: calls << QStringLiteral("ModelCancel"); modelOpen = false; break;
        }
    }

    QStringList calls;
    int correctShown = 0;
    bool entryOpen = false;
    bool modelOpen = false;
    QString entry, model, tag;

private:
    // Shared by the actions that need an entry. The tag set here is what EntryOK later reads to
    // tell a guess from the rest; entry keeps its old text until SetEntrySpace replaces it.
    void Open(const QString& what)
    {
        calls << what;
        tag = what;
        entryOpen = true;
    }
    Session& session_;
};

}  // namespace tarvelon::testing
