// Helpers for windows laid out in twips: pixels at the widget's DPI, placing controls, and
// the fonts the windows use.
#pragma once

#include "platform/twips.h"

#include <QFont>
#include <QIcon>

class QWidget;

namespace tarvelon {

// Pixels for twips at the logical DPI of widget.
int Px(const QWidget* widget, int twips);

// Puts control at rect inside its parent; a zero width or height keeps the control's own
// size (a label that sizes itself to its text).
void PlaceAt(QWidget* control, const TwipRect& rect);

// The windows' ordinary font: a plain sans at 8.25 pt (Liberation Sans).
QFont FormFont();

// "Arial" at the given size: Liberation Sans, which has Arial's metrics.
QFont ArialFont(double points, bool bold = false);

// Makes a child window (QMdiSubWindow) fit its fixed-size content with the title bar and
// frame of the area it was added to, and keeps it at that size. Call after addSubWindow.
void FixChildWindowSize(QWidget* child);

// A blank window icon, for child windows that show no icon in their title bar.
QIcon NoIcon();

}  // namespace tarvelon
