// The entry panel of both puzzle screens, as a model that tests drive without widgets.
//
// The panel is the small box in the middle of a puzzle screen through which every action that
// needs a number or a term goes: a bold title naming the action, a one-line prompt, a text box
// of at most ten characters, OK and Cancel. This class decides what the panel shows, which
// action the next OK or Cancel completes (the tag `WhereNext`), and which control gets the focus.
// The widget `EntryPanelWidget` (screens/ui/entrypanelwidget.h) only shows this state and
// forwards typing and clicks back.
//
// The panel tells its widget through its own `changed(what)` signal, but only when its screen
// reports (`ReportChanges`, which each screen calls as it reports its own changes): the panel is
// changed in the middle of the screen's handlers (OK hides it, then runs the action, which may
// show it again or close the screen), and a widget that followed each step would hide and show
// again and lose the focus in between. So the changes of one handler are drawn once, after it.
//
// How a screen uses it:
//
//   EntryPanelModel panel(session, BalanceEntryPanelLayout());
//   panel.AddAction("Guess_Action", FocusTarget::Guess, [this] { CheckGuess(); });
//   panel.GiveFocus = [this](FocusTarget control) { focus = control; };
//   panel.RunEntryOK = [this] { EntryOK_Click(); };  // the screen's own OK handler
//
//   void Screen::Guess_Click() {
//       LogInput(session, "Guess");
//       if (session.FeedbackEnabled) feedback.clear();
//       panel.ShowEntryPanel("Guess", "What is the weight of a barrel?", "Guess_Action");
//   }
//   void Screen::EntryOK_Click() { panel.EntryOK_Click(); }
//   void Screen::EntryCancel_Click() { panel.EntryCancel_Click(); }
//
// The algebra picture sets `BeforeDispatch` to empty its feedback line (it runs after the log
// entry of OK and Cancel, before the action), and clears `HasDefaultRoles` while its model panel
// holds the Enter and Esc roles.
#pragma once

#include "platform/twips.h"
#include "session/puzzleactions.h"
#include "session/session.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace tarvelon {

// Where the panel and its controls stand, in twips; controls are placed inside the panel.
struct EntryPanelLayout {
    TwipRect panel;
    int titleTop = 0;
    int messageTop = 240;
    TwipRect space;
    TwipRect ok;
    TwipRect cancel;
};

EntryPanelLayout BalanceEntryPanelLayout();
EntryPanelLayout AlgebraEntryPanelLayout();

// The text box takes at most this many characters; OK refuses a longer text.
constexpr int EntrySpaceMaxLength = 10;

// A rough width of a text in twips, used when no widget measures texts (tests without windows).
int ApproximateTextWidth(const QString& text, bool bold);

class EntryPanelModel final : public QObject {
    Q_OBJECT

public:
    // What changed, for the widget's redraw: the panel (shown or hidden, its place, title and
    // prompt, the Enter and Esc roles) and the text in its box.
    enum class Change { Panel = 0x1, Space = 0x2, Everything = Panel | Space };
    Q_DECLARE_FLAGS(Changes, Change)

    EntryPanelModel(Session& session, const EntryPanelLayout& layout);

    // Registers what OK does for an action tag, and the control that gets the focus back
    // when OK or Cancel completes that action.
    void AddAction(const QString& tag, FocusTarget button, std::function<void()> apply);

    // Sets the panel up for an action. When the panel is already open with this title and
    // text typed in it, the press counts as OK instead (RunEntryOK runs).
    void ShowEntryPanel(const QString& title, const QString& prompt, const QString& tag);

    // Logs "Entry: " and the text as typed; a text longer than the box keeps the panel open
    // with a message saying how long it may be. Otherwise, for a registered tag, gives the
    // focus back to its button, hides the panel and runs the action. For any other tag the
    // panel stays.
    void EntryOK_Click();
    // Logs "ESC"; for a registered tag gives the focus back to its button and hides the panel.
    void EntryCancel_Click();

    // The text in the box as the actions read it: typographic and full-width characters as
    // their plain forms (platform/typedtext.h), a decimal comma as a point.
    QString Read() const;

    // Changes made by the screen itself.
    void SetSpace(const QString& text);
    void MoveTo(int left);
    // Hides the panel and gives up the Enter and Esc roles (another panel takes its place).
    void Hide();

    // Reports what changed since the last report, if anything, through `changed`.
    void ReportChanges();

    // State shown by the widget.
    bool Visible = false;
    QString Title;
    QString Message;
    int TitleLeft = 0;     // twips inside the panel, centred
    int MessageLeft = 0;
    QString Space;         // the text box
    QString WhereNext;     // the action tag the panel was last set up for
    bool HasDefaultRoles = false;  // OK answers Enter and Cancel answers Esc
    TwipRect Place;        // the panel inside its screen (the algebra picture moves it)
    const EntryPanelLayout& Layout() const { return layout_; }

    // Hooks set by the screen.
    std::function<void(FocusTarget control)> GiveFocus = [](FocusTarget) {};
    std::function<void()> RunEntryOK;  // defaults to EntryOK_Click
    std::function<void()> BeforeDispatch = [] {};
    // Width of a text in twips in the title's (bold) or the prompt's font.
    std::function<int(const QString& text, bool bold)> MeasureText = ApproximateTextWidth;

signals:
    // What the widget shows changed; it reads the model and redraws what `what` names.
    void changed(tarvelon::EntryPanelModel::Changes what);

private:
    struct Action {
        QString tag;
        FocusTarget button = FocusTarget::None;
        std::function<void()> apply;
    };
    const Action* Find(const QString& tag) const;
    void Mark(Changes what) { held_ |= what; }

    Session& session_;
    EntryPanelLayout layout_;
    std::vector<Action> actions_;
    Changes held_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EntryPanelModel::Changes)

}  // namespace tarvelon
