// The enter-an-equation dialog as a model: a typed equation is analysed, refused with its
// reason or started as a puzzle at the level the analysis gives.
#pragma once

#include "session/session.h"
#include "platform/twips.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <functional>

namespace tarvelon {

namespace EnterEquationLayout {
inline constexpr int Width = 4800;
inline constexpr int Height = 1155;
inline constexpr int MessageLeft = 240;
inline constexpr int MessageTop = 0;
inline constexpr TwipRect EquationEntry{120, 360, 4575, 285};
inline constexpr TwipRect OK{1680, 720, 735, 375};
inline constexpr TwipRect Cancel{2520, 720, 735, 375};
inline constexpr int EquationEntryMaxLength = 70;
}  // namespace EnterEquationLayout

// Where the dialog opens inside the main window (any unit, the same for all four sizes):
// centred across, a little below the middle of the upper three quarters.
struct DialogPlace {
    int left = 0;
    int top = 0;
};
DialogPlace EnterEquationPlace(int mainWidth, int mainHeight, int ownWidth, int ownHeight);

class EnterEquationModel : public QObject {
    Q_OBJECT

public:
    // What changed, for the dialog's redraw: the message line (and the request to put the
    // focus back into the box), the text in the box.
    enum class Change { Message = 0x1, Entry = 0x2, Everything = Message | Entry };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit EnterEquationModel(Session& session) : session_(session) {}

    // Puts a text into the box, as the replay does.
    void SetEquationEntry(const QString& text);

    // OK: logs the entry and analyses it. A refused equation stays in the box with its reason
    // shown and logged; an accepted one replaces the level, closes the dialog and starts.
    void OK();
    // Cancel, Esc and the close box: logs "ESC", closes the dialog, back to the main menu.
    void Cancel();

    // What the dialog shows.
    QString EquationEntry;
    QString MessageLabel;
    // Set when the last OK asked for the focus to go back into the text box.
    bool FocusEntry = false;
    // Whether the dialog has been closed (from code or by the user).
    bool Closed = false;

    // Closes the dialog window from code; runs before the puzzle starts or the menu shows.
    std::function<void()> Unload = [] {};

signals:
    // What the dialog shows changed; it reads the model and redraws what `what` names.
    void changed(tarvelon::EnterEquationModel::Changes what);

private:
    void Close();
    Session& session_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EnterEquationModel::Changes)

}  // namespace tarvelon
