// Helpers for windows laid out in twips: pixels at the widget's DPI, placing controls, the
// fonts the windows use, buttons and keys, captions fitted into their buttons, what screen
// readers are told and read out, and child windows. One header; the definitions live by job in
// forms.cpp, buttons.cpp, buttonfit.cpp, readers.cpp, announcements.cpp and childwindows.cpp.
#pragma once

#include "platform/twips.h"

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QLabel;
class QObject;
class QPushButton;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tarvelon {

// Pixels for twips at the logical DPI of widget.
int Px(const QWidget* widget, int twips);

// Puts control at rect inside its parent; a zero width or height keeps the control's own
// size (a label that sizes itself to its text).
void PlaceAt(QWidget* control, const TwipRect& rect);

// A push button named name with caption on parent. Return and keypad Enter press it while it
// has the focus; it does not take Enter as a default button unless it is made the default.
QPushButton* MakePushButton(QWidget* parent, const QString& name, const QString& caption);

// Makes Return and keypad Enter press button while it has the focus.
void PressOnEnter(QPushButton* button);

// Gives control the name a screen reader says and a tooltip; the tooltip adds the shortcut
// when there is one ("Play (F5)").
void Describe(QWidget* control, const QString& name, const QString& shortcut = QString());

// Widens the buttons under root (root included) whose caption would not fit inside them: a
// translated caption may be longer than the English one the button was sized for. A button
// grows about its middle, stays inside its parent, and pushes apart the buttons of its row
// that it would now overlap (those that overlapped by design stay as they are). A caption
// that fits keeps the button at its designed place and size.
void FitButtonTexts(QWidget* root);

// Puts control at place (pixels inside its parent) as its designed place, the one
// FitButtonTexts widens from.
void SetDesignedPlace(QWidget* control, const QRect& place);

// Gives a picture the name and description a screen reader says (the widget tells the reader
// when either changes).
void SetReaderText(QWidget* picture, const QString& name, const QString& description);

// Screen readers read widget as one text (its name and description) and not the controls
// inside it, as an equation made of several labels.
void ReadAsOneText(QWidget* widget);

// Screen readers pass over widget: a piece of a picture whose description says it all.
void HideFromReaders(QWidget* widget);

// Has screen readers read out text, now shown by label (a line of feedback, "Correct!"), as
// an alert. An empty text is not announced.
void Announce(QWidget* label, const QString& text);

// Sees every announcement the windows make, with the object it comes from (null: none).
using AnnouncementWatcher = std::function<void(QObject* source, const QString& text)>;
void WatchAnnouncements(AnnouncementWatcher watcher);

// Gives widget exactly the place and size of rect inside its parent, as a geometry that later
// placing may change again.
void SetTwipGeometry(QWidget* widget, const TwipRect& rect);

// The windows' ordinary font: a plain sans at 8.25 pt (Liberation Sans).
QFont FormFont();

// "Arial" at the given size: Liberation Sans, which has Arial's metrics.
QFont ArialFont(double points, bool bold = false);

// font at another size, bold or not.
QFont SizedFont(QFont font, double points, bool bold);

// Shows text in label (setting it only when it changed) and sizes the label to it.
void SetSizedText(QLabel* label, const QString& text);

// A feedback line: SetSizedText, and a text that is new is announced to screen readers.
void ShowFeedback(QLabel* label, const QString& text);

// Makes a child window (QMdiSubWindow) fit its fixed-size content with the title bar and
// frame of the area it was added to, and keeps it at that size. Call after addSubWindow.
void FixChildWindowSize(QWidget* child);

// Return and Enter run enter, Esc runs escape, while the focus is anywhere in window; the
// calls are made in receiver's context and stop with it.
void OnEnterAndEscape(QWidget* window, QObject* receiver, const std::function<void()>& enter,
                      const std::function<void()>& escape);

// A child window of area named name around content, with a title bar and a close box only, a
// blank icon and content's title; it deletes itself when closed. It is not shown yet.
QMdiSubWindow* AddChildWindow(QMdiArea* area, QWidget* content, const QString& name);

// Where a child window goes, from the size of the area's visible part and its own size.
using PlaceRule = std::function<QPoint(QSize area, QSize own)>;

// Moves window to where place puts it. On a screen too small for that place the window is
// moved into the area's visible part (FitInArea), and a window larger than the area sits at its
// edge while the area scrolls to the rest. Whenever the area changes size, the window goes
// where its rule then says; once it has been moved by hand it stays there, moved only as far
// as it must to stay in sight.
void PlaceChildWindow(QMdiSubWindow* window, PlaceRule place);

// Fits window to its content, places it with place (PlaceChildWindow), shows it and makes it
// the area's active window.
void ShowChildWindow(QMdiSubWindow* window, PlaceRule place);

// Gives content and the child window around it (if any) the title.
void SetWindowTitleOf(QWidget* content, const QString& title);

// Shows the child window around content (or content itself when it stands alone), in front
// and active.
void BringWindowToFront(QWidget* content);

// Closes the child window around content, or content itself when it stands alone.
void CloseWindowOf(QWidget* content);

// Centred across the area, and centred in its upper three quarters down.
QPoint UpperCentre(QSize area, QSize own);

// Centred in the area.
QPoint Centre(QSize area, QSize own);

}  // namespace tarvelon
