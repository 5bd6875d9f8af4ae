// What both puzzle pictures show: their artwork, the feedback line and the "Correct!" message.
#pragma once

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

}  // namespace tarvelon
