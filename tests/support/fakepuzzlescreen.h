// A puzzle screen that records what is done to it, for tests of the rules around the
// screens: the replay, Win and the scoring.
#pragma once

#include "session/puzzlescreen.h"
#include "session/session.h"

#include <QStringList>

namespace tarvelon::testing {

// A puzzle screen that records the handlers run on it. Guess and the take-off actions open
// the entry panel; a guess of "5" solves the puzzle.
class FakeScreen final : public PuzzleScreen {
public:
    explicit FakeScreen(Session& session) : session_(session) {}
    QString Name() const override { return QStringLiteral("BalancePicture"); }
    bool EntryControlsVisible() const override { return entryOpen; }
    QString EntrySpace() const override { return entry; }
    void SetEntrySpace(const QString& text) override { entry = text; }
    QString WhereNext() const override { return tag; }
    bool ModelControlsVisible() const override { return modelOpen; }
    void SetModelSpace(const QString& text) override { model = text; }
    QString FeedbackText() const override { return {}; }
    void ShowCorrect() override { ++correctShown; }
    void Show() override { calls << QStringLiteral("Show"); }
    void Close() override { calls << QStringLiteral("Close"); }
    void EntryOK_Click() override
    {
        calls << QStringLiteral("EntryOK ") + entry;
        if (tag == QLatin1String("Guess")) {
            --session_.Score;
            if (entry == QLatin1String("5")) {
                session_.PuzzleSolved = true;
                session_.Score += 20;
            }
        }
        entryOpen = false;
    }
    void EntryCancel_Click() override { calls << QStringLiteral("EntryCancel"); entryOpen = false; }
    void Guess_Click() override { Open(QStringLiteral("Guess")); }
    void GiveUp_Click() override { calls << QStringLiteral("GiveUp"); }
    void Continue_Click() override { calls << QStringLiteral("Continue"); }
    void TakeOffWeights_Click() override { Open(QStringLiteral("TakeOffWeights")); }
    void TakeOffBarrels_Click() override { Open(QStringLiteral("TakeOffBarrels")); }
    void TakeAway_Click() override { Open(QStringLiteral("TakeAway")); }
    void Add_Click() override { Open(QStringLiteral("Add")); }
    void Subtract_Click(int index) override { Open(QStringLiteral("Subtract%1").arg(index)); }
    void EnterEq_Click() override { calls << QStringLiteral("EnterEq"); modelOpen = true; }
    void ModelOK_Click() override { calls << QStringLiteral("ModelOK ") + model; modelOpen = false; }
    void ModelCancel_Click() override { calls << QStringLiteral("ModelCancel"); modelOpen = false; }

    QStringList calls;
    int correctShown = 0;
    bool entryOpen = false;
    bool modelOpen = false;
    QString entry, model, tag;

private:
    void Open(const QString& what)
    {
        calls << what;
        tag = what;
        entryOpen = true;
    }
    Session& session_;
};

}  // namespace tarvelon::testing
