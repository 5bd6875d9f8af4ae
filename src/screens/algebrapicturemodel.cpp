// The algebra picture's model: opening by level, the action buttons, the model panel, the
// guess and the closing steps.
#include "screens/algebrapicturemodel.h"

#include "platform/numbers.h"
#include "platform/rememberedtranslations.h"
#include "platform/typedtext.h"
#include "puzzles/equationanalysis.h"
#include "puzzles/equationmessages.h"
#include "puzzles/numberreading.h"
#include "screens/puzzletexts.h"
#include "session/logwords.h"
#include "session/scoring.h"
#include "session/sessionlog.h"
#include "session/shell.h"

#include <cmath>
#include <utility>

namespace tarvelon {

// The buttons by their actions: Button(Subtract0).
using enum PuzzleAction;

namespace {

// Width of a text in the equation's font when no widget measures it.
int ApproximateEquationWidth(const QString& text)
{
    // Serves as the default of MeasureEquationText, so the layout can be computed from the number
    // of characters alone until a real measure is set.
    return static_cast<int>(text.size()) * 270;
}

// A control moved to the screen's right edge: left = screen width - 21/20 of its width.
int RightEdgeLeft(int width)
{
    // The extra twentieth of the width is left as a margin: a control 1000 wide starts 1050 before
    // the right edge.
    return static_cast<int>(std::lround(AlgebraPictureWidth - 21.0 * width / 20.0));
}

}  // namespace

// Connects the entry panel to the model. The action names given here must equal the tags that
// StartAction passes on, because the tag decides which handler runs when an entry is confirmed.
// The session is kept by reference and must outlive the model.
AlgebraPictureModel::AlgebraPictureModel(Session& session)
    : Entry(session, AlgebraEntryPanelLayout()), MeasureEquationText(ApproximateEquationWidth),
      session_(session)
{
    Entry.AddAction(QStringLiteral("Add_Action"), FocusTarget::Add, [this] { ApplyAdd(); });
    Entry.AddAction(QStringLiteral("Subtract_Action0"), FocusTarget::Subtract0,
                    [this] { ApplySubtractLimited(); });
    Entry.AddAction(QStringLiteral("Subtract_Action1"), FocusTarget::Subtract1,
                    [this] { ApplySubtract(); });
    Entry.AddAction(QStringLiteral("Guess_Action"), FocusTarget::Guess, [this] { CheckGuess(); });
    Entry.GiveFocus = [this](FocusTarget control) { focus_ = control; };
    // Leads back to the model's own EntryOK_Click instead of the panel's, so that the action runs
    // inside Run and its changes are reported.
    Entry.RunEntryOK = [this] { EntryOK_Click(); };
    // Removes the message of the previous attempt before the handler runs, so that a message seen
    // afterwards belongs to the present entry.
    Entry.BeforeDispatch = [this] { ClearFeedback(); };
    // Guess and Give up are shown from the start; the others as the level and puzzle have them.
    for (const PuzzleAction hidden : {Add, Subtract0, Subtract1, EnterEq, Continue}) {
        Button(hidden).visible = false;
    }
}

AlgebraPictureModel::~AlgebraPictureModel()
{
    // The session may already point to another puzzle, so the pointer is cleared only while it
    // still refers to this one.
    if (session_.CurrentPuzzle == this) {
        session_.CurrentPuzzle = nullptr;
    }
}

// Passes changes on to the view and falls silent once closed_ is set. An empty set of changes
// still lets the entry panel report its own, which SetEntrySpace relies on.
void AlgebraPictureModel::Changed(Changes what)
{
    if (closed_) {
        return;
    }
    Entry.ReportChanges();
    if (what) {
        emit changed(what);
    }
}

// Reports only after the handler has finished, so that listeners find the complete new state.
// Handlers may nest: EnterEq_Click can call ModelOK_Click, and then the inner changes are reported
// before the outer ones.
template <typename Handler> void AlgebraPictureModel::Run(Changes what, Handler handler)
{
    handler();
    Changed(what);
}

void AlgebraPictureModel::Open()
{
    Run(Change::Everything, [this] { Load(); });
}

void AlgebraPictureModel::Load()
{
    session_.PuzzleSolved = false;
    session_.CurrentPuzzle = this;
    session_.PuzzleStartTime = session_.clock.Now();
    Feedback.clear();

    QString caption = Translate(staticMetaObject, QT_TR_NOOP("Find the value of the unknown"));
    const int level = session_.Level;
    // Three ways to open: up to level 11 only the limited subtraction, at level 12 free adding and
    // subtracting, and above that a story whose equation the learner must enter first.
    if (level <= 11) {
        Button(Subtract0).visible = true;
    } else if (level == 12) {
        Button(Subtract1).visible = true;
        Button(Add).visible = true;
    } else {
        caption = Translate(staticMetaObject, QT_TR_NOOP("Solve the problem using an equation"));
        LinearEqVisible = false;
        ProblemText = session_.PuzzleText;
        ProblemVisible = true;
        Button(EnterEq).visible = true;
        Entry.MoveTo(RightEdgeLeft(Entry.Place.width));
        // The star goes to the right edge between the learner's model and the equation drawn
        // from it, a little smaller, so that it covers neither.
        namespace L = AlgebraPictureLayout;
        // The star's square fills the gap between the two places, less 45 at the top and 45 at the
        // bottom; its width equals that height.
        const int top = L::EnteredEqLabel.top + L::EnteredEqLabel.height + 45;
        const int size = L::LinearEqPic.top - 45 - top;
        CorrectPicPlace = {RightEdgeLeft(size), top, size, size};
    }
    //: The window's title: the level, then what the learner does.
    Caption = Translate(staticMetaObject, QT_TR_NOOP("Level %1 - %2")).arg(QString::number(level), caption);
    // A story has no equation to draw yet; ModelOK_Click fills Equation and draws it once the
    // learner's model is accepted.
    if (level > 12) {
        return;
    }
    for (int s = 1; s <= 2; ++s) {
        Equation.Coefficients[s] = session_.Barrels[s];
        Equation.Constants[s] = session_.Weights[s];
    }
    DrawLinearEq();
}

// Must run after each change of Equation: it renews the label texts, the layout and the state of
// Subtract0, and drops the cached line of StandingText, which would otherwise keep describing the
// former equation.
void AlgebraPictureModel::DrawLinearEq()
{
    SideWidths widths[3];
    standing_.reset();
    for (int s = 1; s <= 2; ++s) {
        Sides[s] = SideTextsOf(Equation, s, Letter());
        // Without pictures the texts are still needed for StandingText, but measuring and layout
        // are skipped.
        if (!pictures_) {
            continue;
        }
        widths[s] = {MeasureEquationText(Sides[s].NumberPic), MeasureEquationText(Sides[s].MiddleSign),
                     MeasureEquationText(Sides[s].UnkNumPic), MeasureEquationText(Sides[s].UnkPic)};
    }
    if (pictures_) {
        Layout = LayoutLinearEq(widths[1], widths[2], MeasureEquationText(QStringLiteral("=")));
    }
    // While Add is visible the free actions are in use and Subtract0 is left alone. Otherwise a
    // finished equation disables the button, and the focus moves to Guess, the step that remains.
    if (!Button(Add).visible) {
        Button(Subtract0).enabled = tarvelon::Subtract0Enabled(Equation);
        if (!Button(Subtract0).enabled) {
            focus_ = FocusTarget::Guess;
        }
    }
}

QString AlgebraPictureModel::ActionPrompt() const
{
    //: %1 is the unknown's letter.
    return Translate(staticMetaObject, QT_TR_NOOP("For example: 5, %1, 2%1")).arg(Letter());
}

void AlgebraPictureModel::ClearFeedback()
{
    if (session_.FeedbackEnabled) {
        Feedback.clear();
    }
}

void AlgebraPictureModel::SetFeedback(const QString& text)
{
    if (session_.FeedbackEnabled) {
        Feedback = text;
    }
}

// Common start of Add, Subtract and Guess. The model panel is hidden before the entry panel opens,
// just as EnterEq_Click hides the entry panel first, so the two do not stand open together.
// Nothing is calculated until the entry is confirmed.
void AlgebraPictureModel::StartAction(const QString& caption, const QString& prompt, const QString& tag)
{
    LogInput(session_, caption);
    ClearFeedback();
    Model.Visible = false;
    Model.HasDefaultRoles = false;
    Entry.ShowEntryPanel(ActionTitle(caption), prompt, tag);
}

void AlgebraPictureModel::Add_Click()
{
    Run(Change::Feedback | Change::ModelPanel | Change::Focus, [this] {
        StartAction(LogWords::Add, ActionPrompt(), QStringLiteral("Add_Action"));
    });
}

void AlgebraPictureModel::Subtract_Click(int index)
{
    Run(Change::Feedback | Change::ModelPanel | Change::Focus, [this, index] {
        StartAction(LogWords::Subtract, ActionPrompt(),
                    index == 0 ? QStringLiteral("Subtract_Action0") : QStringLiteral("Subtract_Action1"));
    });
}

void AlgebraPictureModel::Guess_Click()
{
    Run(Change::Feedback | Change::ModelPanel | Change::Focus, [this] {
        StartAction(LogWords::Guess,
                    Translate(staticMetaObject, QT_TR_NOOP("What is the value of the unknown?")),
                    QStringLiteral("Guess_Action"));
    });
}

// The change flags cover what any of the registered actions may touch, because which one runs
// depends on the tag given when the panel was opened.
void AlgebraPictureModel::EntryOK_Click()
{
    Run(Change::Feedback | Change::Equation | Change::Buttons | Change::Focus, [this] {
        Entry.EntryOK_Click();
    });
}

void AlgebraPictureModel::EntryCancel_Click()
{
    Run(Change::Feedback | Change::Focus, [this] {
        Entry.EntryCancel_Click();
    });
}

// Common end of the three arithmetic actions. A change is answered by redrawing; a refusal leaves
// the equation as it was and shows a message, which for an unreadable entry is built anew in the
// session's language.
void AlgebraPictureModel::Finish(const ActionOutcome& outcome)
{
    if (outcome.changed) {
        DrawLinearEq();
    } else {
        SetFeedback(outcome.notANumber ? NotANumber(session_.Language, Entry.Read()) : outcome.message);
    }
}

void AlgebraPictureModel::ApplySubtractLimited()
{
    // The answer is passed along because a value of zero or less unlocks the extra steps of the
    // limited subtraction.
    Finish(tarvelon::ApplySubtractLimited(Equation, Entry.Read(), Letter(), session_.PuzzleAnswer));
}

void AlgebraPictureModel::ApplySubtract()
{
    Finish(tarvelon::ApplySubtract(Equation, Entry.Read(), Letter()));
}

void AlgebraPictureModel::ApplyAdd()
{
    Finish(tarvelon::ApplyAdd(Equation, Entry.Read(), Letter()));
}

void AlgebraPictureModel::CheckGuess()
{
    const QString typed = Entry.Read();
    // ParseNumber works on a copy, so that the message for a wrong answer can quote the entry as
    // typed.
    QString text = typed;
    const auto value = ParseNumber(text);
    if (!value) {
        return;
    }
    if (!TryAnswer(session_, *value)) {
        SetFeedback(NotCorrect(session_.Language, typed));
    }
}

void AlgebraPictureModel::EnterEq_Click()
{
    Run(Change::Feedback | Change::ModelPanel | Change::Focus, [this] {
        LogInput(session_, LogWords::Model);
        ClearFeedback();
        // Pressing the button again while the panel holds text counts as confirming it. In any
        // other case the panel opens empty, without an old message.
        if (Model.Visible && !Model.Space.isEmpty()) {
            ModelOK_Click();
            return;
        }
        Entry.Hide();
        Model.Message.clear();
        Model.Space.clear();
        Model.HasDefaultRoles = true;
        Model.Visible = true;
        focus_ = FocusTarget::ModelSpace;
    });
}

// Takes the learner's text through length check, reading and analysis, and touches the displayed
// equation only when all of them succeed. On a refusal the panel stays open with its text and
// receives the focus, so that the entry can be corrected.
void AlgebraPictureModel::ModelOK_Click()
{
    Run(Change::Feedback | Change::ModelPanel | Change::Buttons | Change::Equation | Change::Focus, [this] {
        ClearFeedback();
        // A decimal comma is read as a point, and logged so; otherwise the log keeps what
        // was typed, and the model is the equation as read.
        const QString typed = WithDecimalPoints(Model.Space);
        LogInput(session_, LogWords::Entry + typed);
        if (typed.isEmpty()) {
            return;
        }
        if (!FitsBox(Model.Space, ModelSpaceMaxLength)) {
            focus_ = FocusTarget::ModelSpace;
            Model.Message = TooLongForBox(ModelSpaceMaxLength);
            return;
        }
        const QString text = WithDecimalPoints(AsPlainTyped(Model.Space));
        QString message;
        if (!AnalyseEquation(text, message, session_)) {
            focus_ = FocusTarget::ModelSpace;
            Model.Message = ShownEquationMessage(message);
            // The log gets the message as the analysis wrote it, while the panel shows the form
            // made by ShownEquationMessage.
            LogInput(session_, LogWords::EquationError + typed + LogWords::EquationErrorMessage + message);
            return;
        }
        focus_ = FocusTarget::EnterEq;
        Model.Visible = false;
        Model.HasDefaultRoles = false;
        EnteredEq = text;
        EnteredEqVisible = true;
        // Taken afresh from the session at each accepted model, so steps already made on an
        // earlier equation are dropped.
        for (int s = 1; s <= 2; ++s) {
            Equation.Coefficients[s] = session_.Barrels[s];
            Equation.Constants[s] = session_.Weights[s];
        }
        // On the first accepted model this runs while Add is still hidden, so the check of
        // Subtract0 takes part, and an equation such as b = 4 sends the focus to Guess instead of
        // EnterEq. Moving the call below the button lines would change that.
        DrawLinearEq();
        LinearEqVisible = true;
        Button(Subtract1).visible = true;
        Button(Add).visible = true;
    });
}

// Leaves an equation accepted earlier in place. The abandoned text stays in Model.Space only until
// EnterEq_Click opens the panel again and clears it.
void AlgebraPictureModel::ModelCancel_Click()
{
    Run(Change::Feedback | Change::ModelPanel | Change::Focus, [this] {
        LogInput(session_, LogWords::Escape);
        ClearFeedback();
        focus_ = FocusTarget::EnterEq;
        Model.Visible = false;
        Model.HasDefaultRoles = false;
    });
}

void AlgebraPictureModel::EnteredEqLabel_Click()
{
    Run(Change::ModelPanel, [this] {
        // Offers the last accepted equation for editing, but only into an empty space, so that a
        // click cannot overwrite what the learner has begun to type.
        if (Model.Visible && !EnteredEq.isEmpty() && Model.Space.isEmpty()) {
            Model.Space = EnteredEq;
        }
    });
}

void AlgebraPictureModel::GiveUp_Click()
{
    Close();
}

void AlgebraPictureModel::Continue_Click()
{
    LogInput(session_, LogWords::Continue);
    Close();
}

void AlgebraPictureModel::SetEntrySpace(const QString& text)
{
    Entry.SetSpace(text);
    // Nothing of the model itself changes here, so the empty set makes Changed report the entry
    // panel alone.
    Changed({});
}

void AlgebraPictureModel::SetModelSpace(const QString& text)
{
    Model.Space = text;
    Changed(Change::ModelPanel);
}

void AlgebraPictureModel::Show()
{
    if (view_ != nullptr && !closed_) {
        view_->BringToFront();
    }
}

// Leaves Continue as the only way on: the guess, the give-up and all the equation buttons
// disappear, whichever of them the level had shown.
void AlgebraPictureModel::ShowCorrect()
{
    Run(Change::Buttons | Change::Focus, [this] {
        CorrectVisible = true;
        Button(Guess).visible = false;
        Button(GiveUp).visible = false;
        Button(Continue).visible = true;
        focus_ = FocusTarget::Continue;
        Button(Subtract0).visible = false;
        Button(Subtract1).visible = false;
        Button(Add).visible = false;
        Button(EnterEq).visible = false;
    });
}

void AlgebraPictureModel::Close()
{
    // Makes closing happen once: a repeated call, or one after Discard, does not run the closing
    // steps.
    if (closed_) {
        return;
    }
    // Closed before the steps run, so that a view closing its window does not close again.
    closed_ = true;
    RunClosingSteps(session_, *this, LogWords::AlgebraGiveUp, view_);
}

// Lets a view trigger any button by its action. The switch has no default, so a compiler that
// checks enum switches can point out an action added later.
void AlgebraPictureModel::Perform(PuzzleAction action)
{
    switch (action) {
    case PuzzleAction::EntryOK: EntryOK_Click(); break;
    case PuzzleAction::EntryCancel: EntryCancel_Click(); break;
    case PuzzleAction::Guess: Guess_Click(); break;
    case PuzzleAction::GiveUp: GiveUp_Click(); break;
    case PuzzleAction::Continue: Continue_Click(); break;
    case PuzzleAction::Add: Add_Click(); break;
    case PuzzleAction::Subtract0: Subtract_Click(0); break;
    case PuzzleAction::Subtract1: Subtract_Click(1); break;
    case PuzzleAction::EnterEq: EnterEq_Click(); break;
    case PuzzleAction::ModelOK: ModelOK_Click(); break;
    case PuzzleAction::ModelCancel: ModelCancel_Click(); break;
    // The balance picture's buttons.
    case PuzzleAction::TakeOffWeights:
    case PuzzleAction::TakeOffBarrels:
    case PuzzleAction::TakeAway: break;
    }
}

// Ends the puzzle without the closing steps of Close. Setting closed_ also silences Changed and
// keeps a later Close from doing anything.
void AlgebraPictureModel::Discard()
{
    closed_ = true;
    if (session_.CurrentPuzzle == this) {
        session_.CurrentPuzzle = nullptr;
    }
}

// Hands out the pending focus request once and resets it to None, so that a later refresh does not
// move the focus again. When several requests are made before that, the last one counts.
FocusTarget AlgebraPictureModel::TakeFocus()
{
    return std::exchange(focus_, FocusTarget::None);
}

QString AlgebraPictureModel::EquationDescription() const
{
    return StandingText();
}

QString AlgebraPictureModel::StandingText() const
{
    // Before the first drawing both texts of side 1 are empty, whereas a drawn side has at least a
    // number or a letter.
    if (!LinearEqVisible || (Sides[1].NumberPic.isEmpty() && Sides[1].UnkPic.isEmpty())) {
        return {};
    }
    // The line is built on first request and kept until DrawLinearEq resets it, so any new code
    // that changes Sides must reset standing_ as well.
    if (!standing_) {
        standing_ = EquationText(Sides[1], Sides[2]);
    }
    return *standing_;
}

}  // namespace tarvelon
