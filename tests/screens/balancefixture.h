// A session with fake seams and an opened balance picture, for the balance and entry panel tests.
#pragma once

#include "screens/balancepicturemodel.h"
#include "sessiontest.h"

#include <gtest/gtest.h>
#include <memory>

namespace tarvelon::testing {

class BalanceFixture : public SessionTest<> {
protected:
    // Opens the screen on the puzzle with these pans; without pictures, as the report does.
    BalancePictureModel& Open(int level, float barrels1, float weights1, float barrels2, float weights2,
                        float answer = 0, bool pictures = true)
    {
        SetPuzzle(session, level, barrels1, weights1, barrels2, weights2, answer);
        screen = std::make_unique<BalancePictureModel>(session);
        if (!pictures) {
            screen->ForgoPictures();
        }
        screen->Open();
        return *screen;
    }

    // Presses an action button, types the text and presses OK.
    void Enter(void (BalancePictureModel::*button)(), const QString& text)
    {
        (screen.get()->*button)();
        screen->SetEntrySpace(text);
        screen->EntryOK_Click();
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

    std::unique_ptr<BalancePictureModel> screen;
};

}  // namespace tarvelon::testing
