// The algebra picture as a model: what every control shows, and every handler of the screen.
//
// Levels 9 to 12 pose an equation, which the learner changes with "-" (levels 9 to 11) or "+"
// and "-" (level 12) before guessing the unknown. Levels 13 to 18 pose a word problem: the
// learner models it with an equation in the model panel, and the accepted model is drawn and
// solved as at level 12. The widget AlgebraPicture (screens/ui/algebrapicture.h) shows this
// state after each handler and forwards clicks, typing and the close box. The model is the
// PuzzleScreen that Win, the replay and the tests drive; without a view it still runs every
// rule.
#pragma once

#include "platform/twips.h"
#include "screens/algebraequation.h"
#include "screens/entrypanelmodel.h"
#include "screens/puzzlescreenview.h"
#include "session/puzzleactions.h"
#include "screens/modelpanel.h"
#include "session/puzzlescreen.h"
#include "session/session.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <functional>

namespace tarvelon {

// The screen's size in twips (the client area the controls are placed in).
constexpr int AlgebraPictureWidth = 8685;
constexpr int AlgebraPictureHeight = 3660;

// The places of the fixed controls, in twips.
namespace AlgebraPictureLayout {
inline constexpr TwipRect LinearEqPic{0, 2040, 8655, 615};
inline constexpr TwipRect Guess{120, 3240, 975, 375};
inline constexpr TwipRect Add{3360, 3240, 495, 375};
inline constexpr TwipRect Subtract0{3960, 3240, 495, 375};
inline constexpr TwipRect Subtract1{4560, 3240, 495, 375};
inline constexpr TwipRect GiveUp{7440, 3240, 975, 375};
inline constexpr TwipRect Continue{7440, 3240, 975, 375};
inline constexpr TwipRect FeedbackBox{120, 2880, 0, 0};   // sized to its text
inline constexpr TwipRect CorrectMsg{3240, 3000, 0, 0};   // sized to its text
inline constexpr TwipRect CorrectPic{3120, 0, 1755, 1755};
inline constexpr TwipRect ProblemLabel{240, 120, 4215, 1455};
inline constexpr TwipRect EnterEq{4440, 120, 855, 375};
inline constexpr TwipRect EnteredEqLabel{5400, 120, 3015, 615};
}  // namespace AlgebraPictureLayout

// What the model asks of its window besides redrawing it: bringing it forward, closing it.
using AlgebraPictureView = PuzzleScreenView;

class AlgebraPictureModel final : public QObject, public PuzzleScreen {
    Q_OBJECT

public:
    // What changed, for the window's redraw. The entry panel reports its own changes, just
    // before the screen's.
    enum class Change {
        Problem = 0x1,      // the window's title and the word problem
        Equation = 0x2,     // the equation drawn, and whether it is shown
        Buttons = 0x4,      // the buttons shown and enabled, the learner's equation, the
                            // correct-answer display
        Feedback = 0x8,     // the feedback line
        ModelPanel = 0x10,  // the model panel: shown or hidden, its message and text
        Focus = 0x20,       // the control the handler gives the focus to
        Everything = Problem | Equation | Buttons | Feedback | ModelPanel | Focus,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit AlgebraPictureModel(Session& session);
    ~AlgebraPictureModel() override;

    // Opening the screen: takes the puzzle from the session, becomes the current puzzle
    // screen, and sets the controls up for the level.
    void Open();
    void SetView(AlgebraPictureView* view) { view_ = view; }
    // For a screen no window shows (the report's replay), called before Open: the equation,
    // buttons, feedback and texts follow every action as ever, but nothing is measured or laid
    // out.
    void ForgoPictures() { pictures_ = false; }
    bool Closed() const { return closed_; }

    // PuzzleScreen: the window and the puzzle on it.
    QString Name() const override { return QStringLiteral("AlgebraPicture"); }
    bool EntryControlsVisible() const override { return Entry.Visible; }
    QString EntrySpace() const override { return Entry.Space; }
    void SetEntrySpace(const QString& text) override;
    QString WhereNext() const override { return Entry.WhereNext; }
    bool ModelControlsVisible() const override { return Model.Visible; }
    QString ModelSpace() const override { return Model.Space; }
    void SetModelSpace(const QString& text) override;
    QString FeedbackText() const override { return Feedback; }
    QString StandingText() const override;
    // The correct-answer display that Win asks for.
    void ShowCorrect() override;
    void Show() override;
    // The closing steps, whoever closes the screen: the give-up rule for an unsolved puzzle,
    // the window closed, then the main menu.
    void Close() override;
    void Perform(PuzzleAction action) override;

    // The handlers, exactly as clicks run them.
    void Add_Click();
    void Subtract_Click(int index);
    void Guess_Click();
    void EntryOK_Click();
    void EntryCancel_Click();
    void EnterEq_Click();
    void ModelOK_Click();
    void ModelCancel_Click();
    void GiveUp_Click();
    void Continue_Click();
    void EnteredEqLabel_Click();
    // Marks the screen closed without the closing steps (no give-up, no main menu).
    void Discard();
    // Typing in the text boxes, shown without running a handler.
    void TypeEntrySpace(const QString& text) { Entry.SetSpace(text); }
    void TypeModelSpace(const QString& text) { Model.Space = text; }

    // Shows Coefficients and Constants: the label texts of both sides, their layout, and
    // whether Subtract(0) can still be used.
    void DrawLinearEq();

    // The three actions and the guess, run by the entry panel's OK.
    void ApplySubtractLimited();
    void ApplySubtract();
    void ApplyAdd();
    void CheckGuess();

    // What a screen reader says about the equation: its name, and the equation as now shown
    // (empty while no equation is shown).
    QString EquationName() const { return tr("Equation"); }
    QString EquationDescription() const;

    // Takes the control the handlers last asked to give the focus to (None when none).
    FocusTarget TakeFocus();

    // State shown by the widget.
    QString Caption;
    AlgebraEquation Equation;
    std::array<SideTexts, 3> Sides;   // index 1 and 2
    EquationLayout Layout;
    bool LinearEqVisible = true;
    bool ProblemVisible = false;
    QString ProblemText;
    bool EnteredEqVisible = false;
    QString EnteredEq;
    // The screen's buttons as shown and enabled, by action (those of the panels and of the
    // balance picture are kept but never shown).
    ButtonState& Button(PuzzleAction action) { return buttons_[static_cast<int>(action)]; }
    const ButtonState& Button(PuzzleAction action) const { return buttons_[static_cast<int>(action)]; }
    bool CorrectVisible = false;
    QString Feedback;
    TwipRect CorrectPicPlace = AlgebraPictureLayout::CorrectPic;
    EntryPanelModel Entry;
    ModelPanel Model;
    ModelPanelLayout ModelLayout;

    // Width in twips of a text in the equation's font (24 point bold); the widget measures
    // with its font.
    std::function<int(const QString& text)> MeasureEquationText;

signals:
    // What the window shows changed; it reads the model and redraws what `what` names.
    void changed(tarvelon::AlgebraPictureModel::Changes what);

private:
    QString Letter() const { return session_.UnknownLetter; }
    QString ActionPrompt() const;
    // Logs the action's caption, closes the model panel and opens the entry panel on the action.
    void StartAction(const QString& caption, const QString& prompt, const QString& tag);
    void ClearFeedback();
    void SetFeedback(const QString& text);
    void Finish(const ActionOutcome& outcome);
    // Opening without showing (Open shows).
    void Load();
    // Runs a handler and reports what it changes.
    template <typename Handler> void Run(Changes what, Handler handler);
    // Reports a change to the window, the entry panel's first, unless the screen is closed.
    void Changed(Changes what);

    Session& session_;
    AlgebraPictureView* view_ = nullptr;
    bool closed_ = false;
    FocusTarget focus_ = FocusTarget::None;
    ButtonStates buttons_;
    bool pictures_ = true;
    // The standing text of the sides as drawn last (DrawLinearEq forgets it): a replay asks
    // after every entry, and most entries leave the equation as it was.
    mutable std::optional<QString> standing_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AlgebraPictureModel::Changes)

}  // namespace tarvelon
