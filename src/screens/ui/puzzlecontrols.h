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

}  // namespace tarvelon
