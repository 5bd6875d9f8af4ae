// What both puzzle pictures show: their artwork, the feedback line and the "Correct!" message.
#pragma once

#include <utility>

class QLabel;
class QWidget;

namespace tarvelon {

// Makes the artwork under ":/art/" available (idempotent).
void LoadArt();

// The feedback line, in the picture's font at 12 pt bold, at (left, top) in twips.
QLabel* MakeFeedbackBox(QWidget* picture, int left, int top);

// The green "Correct!" message at (left, top) in twips.
QLabel* MakeCorrectMsg(QWidget* picture, int left, int top);

// While a replay's jump holds the screens, a puzzle picture made on the way puts off fitting
// its buttons' captions and showing its model until HoldRefreshes(false): most are closed
// again before the jump ends, and are never seen.
void HoldNewPictures(bool held);
bool NewPicturesHeld();

// A puzzle picture's refreshes while a replay's jump holds it: what changed is gathered, and
// on release an open picture fits its captions (when that was put off) and shows it once.
template <typename Changes>
class HeldRefreshes {
public:
    // For a picture being made: true when its first fitting and showing are put off.
    bool PutOffAtStart()
    {
        held_ = fitPending_ = NewPicturesHeld();
        return held_;
    }

    // While held, keeps what changed for the release; true when it did.
    bool Keep(Changes what)
    {
        if (held_) {
            pending_ |= what;
        }
        return held_;
    }

    template <typename Fit, typename Refresh>
    void Hold(bool held, bool closed, Fit fit, Refresh refresh)
    {
        held_ = held;
        if (held || closed) {
            return;
        }
        if (std::exchange(fitPending_, false)) {
            fit();
        }
        if (pending_) {
            refresh(std::exchange(pending_, {}));
        }
    }

private:
    bool held_ = false;
    bool fitPending_ = false;
    Changes pending_{};
};

}  // namespace tarvelon
