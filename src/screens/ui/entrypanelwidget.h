// The entry panel on screen: shows an EntryPanelModel model and forwards typing, clicks and keys.
//
// Usage by a puzzle screen widget (the model is screens/entrypanelmodel.h):
//
//   auto* panel = new EntryPanelWidget(model.Entry.Layout(), this);  // placed at its twips
//   model.Entry.MeasureText = [panel](const QString& t, bool bold) { return panel->MeasureText(t, bold); };
//   connect(panel, &EntryPanelWidget::okClicked, this, [this] { model.EntryOK_Click(); });
//   connect(panel, &EntryPanelWidget::cancelClicked, this, [this] { model.EntryCancel_Click(); });
//   connect(panel, &EntryPanelWidget::textEdited, this, [this](const QString& t) { model.Entry.SetSpace(t); });
//   panel->InstallKeys(this);   // Enter = OK, Esc = Cancel while the panel holds those roles
//   panel->Watch(model.Entry);  // drawn now, and again on each of the panel's changed signals
//   ... at the end of the screen's own redraw: panel->RaiseIfShown();
//
// Control(name) gives the widget of "EntrySpace", "EntryOK", "EntryCancel", "EntryTitle" or
// "EntryMessage", so that a screen can move the focus to the control its model names.
#pragma once

#include "platform/twips.h"
#include "screens/entrypanelmodel.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelon {

class EntryPanelWidget : public QFrame {
    Q_OBJECT

public:
    EntryPanelWidget(const EntryPanelLayout& layout, QWidget* parent);

    // Shows the model's state now and whenever it reports a change.
    void Watch(const EntryPanelModel& model);

    // Shows the model's state: visibility, place, title and prompt with their lefts, the text,
    // the default and cancel roles.
    void Sync(const EntryPanelModel& model);

    // Places the panel this many pixels below its place (the algebra picture's long story
    // pushes it down).
    void SetDrop(int pixels);

    // Brings the open panel above the screen's other controls, which the screen's redraw
    // raises in turn.
    void RaiseIfShown();

    // Width of a text in twips in the title's bold font or the prompt's font.
    int MeasureText(const QString& text, bool bold) const;

    // Enter and Esc on the whole screen: Enter runs OK (or clicks the push button that has the
    // focus, if another one has it), Esc runs Cancel, while the panel is open with its roles.
    void InstallKeys(QWidget* screen);

    QWidget* Control(const QString& name) const;
    QLabel* MessageLabel() const { return message_; }
    QPushButton* OKButton() const { return ok_; }

signals:
    void okClicked();
    void cancelClicked();
    void textEdited(const QString& text);

private:
    void SyncSpace(const EntryPanelModel& model);
    void PressEnter();

    QLabel* title_;
    QLabel* message_;
    QLineEdit* space_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QFont plainFont_;
    QWidget* screen_ = nullptr;
    bool hasRoles_ = false;
    int drop_ = 0;
};

}  // namespace tarvelon
