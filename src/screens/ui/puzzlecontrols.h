// The labels both puzzle pictures show: the feedback line and the "Correct!" message.
#pragma once

class QLabel;
class QWidget;

namespace tarvelon {

// The feedback line, in the picture's font at 12 pt bold, at (left, top) in twips.
QLabel* MakeFeedbackBox(QWidget* picture, int left, int top);

// The green "Correct!" message at (left, top) in twips.
QLabel* MakeCorrectMsg(QWidget* picture, int left, int top);

}  // namespace tarvelon
