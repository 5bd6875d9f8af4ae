// A session with fake seams and an opened balance picture, for the balance and entry panel tests.
#pragma once

#include "app/session.h"
#include "app/shell.h"
#include "fakedialogs.h"
#include "printers.h"
#include "screens/balancescreen.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace tarvelon::testing {

// Counts the main menu's returns.
class RecordingShell final : public Shell {
public:
    void DisplayMainMenu() override { ++menus; }
    void DisplayMode() override {}
    void StartPuzzle() override {}
    void GetNextFilePuzzle() override {}
    int menus = 0;
};

class BalanceFixture : public ::testing::Test {
protected:
    BalanceFixture()
    {
        session.Mode = OperatingMode::ResearchMode;
        session.FeedbackEnabled = true;
        session.shell = &shell;
    }

    // Opens the screen on the puzzle with these pans.
    BalanceScreen& Open(int level, float barrels1, float weights1, float barrels2, float weights2,
                        float answer = 0)
    {
        session.Level = static_cast<std::int16_t>(level);
        session.Barrels = {0, barrels1, barrels2};
        session.Weights = {0, weights1, weights2};
        session.UnknownLetter = QStringLiteral("b");
        session.PuzzleAnswer = answer;
        screen = std::make_unique<BalanceScreen>(session);
        screen->Open();
        return *screen;
    }

    // Presses an action button, types the text and presses OK.
    void Enter(void (BalanceScreen::*button)(), const QString& text)
    {
        (screen.get()->*button)();
        screen->SetEntrySpace(text);
        screen->EntryOK_Click();
    }

    QStringList Logged() const
    {
        QStringList texts;
        for (int i = 1; i <= session.Log.LogCount; ++i) {
            texts << session.Log.LogTexts[i];
        }
        return texts;
    }

    // Pictures of an array, in the order they stand (back to front).
    std::vector<PlacedPicture> PicturesOf(BalancePictureKind kind) const
    {
        std::vector<PlacedPicture> found;
        for (const PlacedPicture& p : screen->Pictures) {
            if (p.picture == kind) {
                found.push_back(p);
            }
        }
        return found;
    }

    ManualClock clock;
    ScriptedRandom random;
    FakeDialogs dialogs;
    RecordingShell shell;
    Session session{clock, random, dialogs};
    std::unique_ptr<BalanceScreen> screen;
};

}  // namespace tarvelon::testing
