// The algebra picture widget: every control at its twips, synced from the model after each
// handler.
#include "screens/ui/algebrapicture.h"

#include "platform/ui/artwork.h"
#include "platform/ui/forms.h"
#include "platform/ui/textmetrics.h"
#include "screens/ui/entrypanelwidget.h"
#include "screens/ui/puzzlecontrols.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace tarvelon {

namespace {

const QColor DarkRed(192, 0, 0);
const QColor DarkBlue(0, 0, 192);
const QString CorrectArt = QStringLiteral(":/art/correct.svg");

}  // namespace

// Builds each control once; later code only fills, moves, shows or hides them. The order matters:
// linearEqPic_ and modelControls_ come before the labels and boxes that live inside them, and the
// view and the changed signal are linked near the end, when every pointer that Refresh follows has
// been set. The model itself is opened by the caller, not here.
AlgebraPicture::AlgebraPicture(Session& session, QWidget* parent)
    : QWidget(parent), screen_(session)
{
    setObjectName(QStringLiteral("AlgebraPicture"));
    setFont(FormFont());
    setFixedSize(Px(this, AlgebraPictureWidth), Px(this, AlgebraPictureHeight));
    setWindowTitle(tr("Find the value of the unknown"));

    // The equation: labels inside a borderless panel, laid out from the equals sign.
    linearEqPic_ = new QWidget(this);
    linearEqPic_->setObjectName(QStringLiteral("LinearEqPic"));
    SetTwipGeometry(linearEqPic_, AlgebraPictureLayout::LinearEqPic);
    ReadAsOneText(linearEqPic_);
    // Sides are numbered 1 and 2, so entry 0 of these arrays stays unused. The number becomes part
    // of the object name, as in "NumberPic(1)".
    for (int s = 1; s <= 2; ++s) {
        const QString index = QStringLiteral("(%1)").arg(s);
        numberPic_[s] = MakeEquationLabel(QStringLiteral("NumberPic") + index, Qt::black);
        middleSign_[s] = MakeEquationLabel(QStringLiteral("MiddleSign") + index, DarkRed);
        unkNumPic_[s] = MakeEquationLabel(QStringLiteral("UnkNumPic") + index, DarkBlue);
        unkPic_[s] = MakeEquationLabel(QStringLiteral("UnkPic") + index, DarkBlue);
    }
    equals_ = MakeEquationLabel(QStringLiteral("Equals"), DarkRed);
    SetSizedText(equals_, QStringLiteral("="));
    equals_->move(Px(this, EqualsLeft), 0);
    // Measuring with the font of the equals sign serves the whole equation, because
    // MakeEquationLabel gives every label the same 24 point bold font. A label with another font
    // would no longer fit the lefts worked out from these widths.
    screen_.MeasureEquationText = [this](const QString& text) {
        return TextWidthTwips(this, equals_->font(), text);
    };

    namespace L = AlgebraPictureLayout;
    MakeButton(PuzzleAction::Guess, tr("Guess"), L::Guess);
    Describe(MakeButton(PuzzleAction::Add, QStringLiteral("+"), L::Add, 13.5), tr("Add to both sides"));
    Describe(MakeButton(PuzzleAction::Subtract0, QStringLiteral("-"), L::Subtract0, 13.5),
             tr("Subtract from both sides"));
    Describe(MakeButton(PuzzleAction::Subtract1, QStringLiteral("-"), L::Subtract1, 13.5),
             tr("Subtract from both sides"));
    MakeButton(PuzzleAction::GiveUp, tr("Give up"), L::GiveUp);
    MakeButton(PuzzleAction::Continue, tr("Continue"), L::Continue);

    feedbackBox_ = MakeFeedbackBox(this, L::FeedbackBox.left, L::FeedbackBox.top);

    LoadArt();
    if (ArtExists(CorrectArt)) {
        correctPic_ = new ArtWidget(CorrectArt, this);
    } else {
        // An empty widget stands in when the picture is absent, so Refresh can place and show
        // correctPic_ without testing for null.
        correctPic_ = new QWidget(this);
    }
    correctPic_->setObjectName(QStringLiteral("CorrectPic"));
    HideFromReaders(correctPic_);
    correctMsg_ = MakeCorrectMsg(this, L::CorrectMsg.left, L::CorrectMsg.top);
    // Refresh takes a hidden message as "not announced yet", so it has to start hidden for the
    // first correct answer to be spoken.
    correctMsg_->hide();

    // The word problem and its model.
    problemLabel_ = new QPlainTextEdit(this);
    problemLabel_->setObjectName(QStringLiteral("ProblemLabel"));
    problemLabel_->setReadOnly(true);
    problemLabel_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    problemLabel_->setFont(ArialFont(9.75));
    // The story takes the focus so that the learner can read it with the keyboard's help; a
    // screen reader reads it as one text named "Word problem", the story its description.
    problemLabel_->setFocusPolicy(Qt::StrongFocus);
    problemLabel_->setAccessibleName(tr("Word problem"));
    ReadAsOneText(problemLabel_);
    {
        QPalette palette = problemLabel_->palette();
        palette.setColor(QPalette::Base, QColor(0x59, 0x59, 0x59));
        palette.setColor(QPalette::Text, Qt::white);
        problemLabel_->setPalette(palette);
    }
    // The box ends a little short of the Model button's left edge.
    TwipRect problemPlace = L::ProblemLabel;
    // The box's own left edge cancels out: left + width comes to L::EnterEq.left - 60, so the gap
    // before the button stays 60 twips wherever the box starts.
    problemPlace.width = L::EnterEq.left - 60 - problemPlace.left;
    SetTwipGeometry(problemLabel_, problemPlace);
    Describe(MakeButton(PuzzleAction::EnterEq, tr("Model"), L::EnterEq),
             tr("Model the problem with an equation"));
    enteredEqLabel_ = new QLabel(this);
    enteredEqLabel_->setObjectName(QStringLiteral("EnteredEqLabel"));
    enteredEqLabel_->setWordWrap(true);
    enteredEqLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    enteredEqLabel_->setFont(SizedFont(font(), 12, true));
    enteredEqLabel_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events are watched in eventFilter instead.
    enteredEqLabel_->installEventFilter(this);
    SetTwipGeometry(enteredEqLabel_, L::EnteredEqLabel);

    const ModelPanelLayout& ml = screen_.ModelLayout;
    modelControls_ = new QFrame(this);
    modelControls_->setObjectName(QStringLiteral("ModelControls"));
    modelControls_->setFrameShape(QFrame::StyledPanel);
    modelControls_->setFrameShadow(QFrame::Raised);
    modelControls_->setAutoFillBackground(true);
    SetTwipGeometry(modelControls_, ml.panel);
    modelTitle_ = new QLabel(tr("Enter your equation"), modelControls_);
    modelTitle_->setObjectName(QStringLiteral("ModelTitle"));
    modelTitle_->setFont(SizedFont(font(), 8.25, true));
    modelTitle_->adjustSize();
    modelTitle_->move(Px(this, ml.titleLeft), Px(this, ml.titleTop));
    modelMessage_ = new QLabel(modelControls_);
    modelMessage_->setObjectName(QStringLiteral("ModelMessage"));
    modelMessage_->move(Px(this, ml.messageLeft), Px(this, ml.messageTop));
    modelSpace_ = new QLineEdit(modelControls_);
    modelSpace_->setObjectName(QStringLiteral("ModelSpace"));
    modelSpace_->setAccessibleName(modelTitle_->text());
    SetTwipGeometry(modelSpace_, ml.space);
    modelOK_ = MakePushButton(modelControls_, QStringLiteral("ModelOK"), tr("OK"));
    SetTwipGeometry(modelOK_, ml.ok);
    modelCancel_ = MakePushButton(modelControls_, QStringLiteral("ModelCancel"), tr("Cancel"));
    SetTwipGeometry(modelCancel_, ml.cancel);
    modelControls_->hide();
    // textEdited fires for the learner's typing but not for setText, so when Refresh writes the
    // model's text into the box, nothing is sent back to the model as if it had been typed.
    connect(modelSpace_, &QLineEdit::textEdited, this,
            [this](const QString& text) { screen_.TypeModelSpace(text); });
    connect(modelOK_, &QPushButton::clicked, this, [this] { screen_.ModelOK_Click(); });
    connect(modelCancel_, &QPushButton::clicked, this, [this] { screen_.ModelCancel_Click(); });

    entryControls_ = new EntryPanelWidget(screen_.Entry.Layout(), this);
    // The entry panel model centres its title and prompt with this measure in place of its rough
    // estimate. In a panel 2775 twips wide, a title measured at 975 twips gets the left edge (2775
    // - 975) / 2 = 900.
    screen_.Entry.MeasureText = [this](const QString& text, bool bold) {
        return entryControls_->MeasureText(text, bold);
    };
    connect(entryControls_, &EntryPanelWidget::okClicked, this, [this] { screen_.EntryOK_Click(); });
    connect(entryControls_, &EntryPanelWidget::cancelClicked, this,
            [this] { screen_.EntryCancel_Click(); });
    connect(entryControls_, &EntryPanelWidget::textEdited, this,
            [this](const QString& text) { screen_.TypeEntrySpace(text); });
    entryControls_->Watch(screen_.Entry);
    InstallKeys();
    screen_.SetView(this);
    connect(&screen_, &AlgebraPictureModel::changed, this, &AlgebraPicture::Refresh);
    // When the start is put off, the fitting is left to held_, which is given the same call in
    // HoldRefreshes.
    if (!held_.PutOffAtStart()) {
        FitButtonTexts(this);
    }
}

// The model is a member and is destroyed only after this body, so the view is taken away first;
// otherwise the model would keep a pointer to a widget that is half gone.
AlgebraPicture::~AlgebraPicture()
{
    screen_.SetView(nullptr);
}

// Without an area the picture is a window of its own that deletes itself on closing, so the
// returned pointer must not be used after that. The model opens before the window is shown, and a
// focus asked for in between waits in pendingFocus_ until showEvent. With an area, the child
// window is made first, so that it already exists when the model's first changes arrive.
AlgebraPicture* AlgebraPicture::Open(Session& session, QMdiArea* area)
{
    auto* picture = new AlgebraPicture(session);
    if (area == nullptr) {
        picture->setAttribute(Qt::WA_DeleteOnClose);
        picture->screen_.Open();
        picture->show();
        return picture;
    }
    QMdiSubWindow* window = AddChildWindow(area, picture, QStringLiteral("AlgebraPictureWindow"));
    picture->screen_.Open();
    ShowChildWindow(window, UpperCentre);
    picture->entryControls_->Sync(picture->screen_.Entry);
    picture->Refresh();
    return picture;
}

// The object name comes from the action's entry in the action table, and Control finds the button
// by that name when a handler gives it the focus. The button stays hidden until a Refresh with
// Buttons applies the model's state. A boldPointSize of 0 or less leaves the font alone; the sign
// buttons pass 13.5.
QPushButton* AlgebraPicture::MakeButton(PuzzleAction action, const QString& caption,
                                        const TwipRect& rect, double boldPointSize)
{
    QPushButton* button = MakePushButton(this, ActionInfo(action).objectName, caption);
    connect(button, &QPushButton::clicked, this, [this, action] { screen_.Perform(action); });
    if (boldPointSize > 0) {
        button->setFont(SizedFont(font(), boldPointSize, true));
    }
    SetTwipGeometry(button, rect);
    button->hide();
    buttons_.emplace_back(action, button);
    return button;
}

// Needs linearEqPic_ to exist, since the labels are its children and are shown and hidden with it.
// The zero margins make the text begin exactly at the label's left edge, which the model's layout
// counts on, and the clear background keeps neighbouring labels from painting over each other.
QLabel* AlgebraPicture::MakeEquationLabel(const QString& name, const QColor& colour)
{
    auto* label = new QLabel(linearEqPic_);
    label->setObjectName(name);
    label->setFont(SizedFont(font(), 24, true));
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setContentsMargins(0, 0, 0, 0);
    return label;
}

void AlgebraPicture::InstallKeys()
{
    OnEnterAndEscape(this, this, [this] { PressEnter(); }, [this] { PressEscape(); });
}

void AlgebraPicture::PressEnter()
{
    // A push button with the focus answers Enter itself; otherwise the open panel's OK does.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // focusWidget covers the whole application, so isAncestorOf keeps Enter here from clicking a
    // button of another window. The return after the click matters too: the handler may just have
    // opened a panel, and the same key press would then go on to its OK.
    if (focused != nullptr && isAncestorOf(focused) && focused->isVisible() && focused->isEnabled()) {
        focused->click();
        return;
    }
    // Both panels can be visible at once; the roles decide which one answers. If neither open
    // panel holds them, Enter does nothing.
    if (screen_.Model.Visible && screen_.Model.HasDefaultRoles) {
        screen_.ModelOK_Click();
    } else if (screen_.Entry.Visible && screen_.Entry.HasDefaultRoles) {
        screen_.EntryOK_Click();
    }
}

void AlgebraPicture::PressEscape()
{
    // Unlike Enter, Esc ignores a focused button and goes straight to the Cancel of the panel that
    // holds the roles.
    if (screen_.Model.Visible && screen_.Model.HasDefaultRoles) {
        screen_.ModelCancel_Click();
    } else if (screen_.Entry.Visible && screen_.Entry.HasDefaultRoles) {
        screen_.EntryCancel_Click();
    }
}

bool AlgebraPicture::eventFilter(QObject* watched, QEvent* event)
{
    // The click counts on release of the left button, and returning true ends the event there.
    // Everything else goes on to the base class.
    if (watched == enteredEqLabel_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        screen_.EnteredEqLabel_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AlgebraPicture::BringToFront()
{
    BringWindowToFront(this);
}

void AlgebraPicture::CloseWindow()
{
    // Closing by the close box runs the model's closing steps from inside closeEvent, and those
    // steps ask the view to close its window. The window is closing by then, so the request is
    // dropped instead of starting a second close.
    if (inCloseEvent_) {
        return;
    }
    CloseWindowOf(this);
}

void AlgebraPicture::Discard()
{
    // The model is told before the window closes, because closeEvent asks Closed() whether the
    // closing steps still have to run.
    screen_.Discard();
    CloseWindowOf(this);
}

void AlgebraPicture::closeEvent(QCloseEvent* event)
{
    // Closed by the close box, or by the main window going away: the closing steps still run.
    event->accept();
    if (!screen_.Closed()) {
        inCloseEvent_ = true;
        screen_.Close();
        inCloseEvent_ = false;
    }
}

void AlgebraPicture::SyncEquation()
{
    for (int s = 1; s <= 2; ++s) {
        const SideTexts& texts = screen_.Sides[s];
        const SideLefts& lefts = s == 1 ? screen_.Layout.Left : screen_.Layout.Right;
        // The table holds pointers to the model's strings, not copies. Each label is sized anew to
        // its text, and one with an empty text is hidden.
        const std::pair<QLabel*, std::pair<const QString*, int>> labels[] = {
            {numberPic_[s], {&texts.NumberPic, lefts.NumberPic}},
            {middleSign_[s], {&texts.MiddleSign, lefts.MiddleSign}},
            {unkNumPic_[s], {&texts.UnkNumPic, lefts.UnkNumPic}},
            {unkPic_[s], {&texts.UnkPic, lefts.UnkPic}},
        };
        for (const auto& [label, place] : labels) {
            label->setText(*place.first);
            label->setGeometry(Px(this, place.second), 0, TextWidth(label->font(), *place.first),
                               LineHeight(label->font()));
            label->setVisible(!place.first->isEmpty());
        }
    }
}

void AlgebraPicture::HoldRefreshes(bool held)
{
    // Hands over the two calls made for this widget when refreshing resumes: the button fitting
    // the constructor may have put off, and a Refresh with the changes kept by Keep.
    held_.Hold(held, screen_.Closed(), [this] { FitButtonTexts(this); },
               [this](AlgebraPictureModel::Changes what) { Refresh(what); });
}

void AlgebraPicture::Refresh(AlgebraPictureModel::Changes what)
{
    // Returning here also leaves the model's focus request untaken, so it is still there for the
    // later refresh.
    if (held_.Keep(what)) {
        return;
    }
    using Change = AlgebraPictureModel::Change;
    const AlgebraPictureModel& m = screen_;
    if (what & Change::Problem) {
        SetWindowTitleOf(this, m.Caption);
    }
    if (what & Change::Equation) {
        SyncEquation();
        SetReaderText(linearEqPic_, m.EquationName(), m.EquationDescription());
        linearEqPic_->setVisible(m.LinearEqVisible);
    }
    if (what & Change::Problem) {
        problemLabel_->setVisible(m.ProblemVisible);
        // Setting the same text again would throw the learner's cursor and scroll position back to
        // the start of the story.
        if (problemLabel_->toPlainText() != m.ProblemText) {
            problemLabel_->setPlainText(m.ProblemText);
            problemLabel_->setAccessibleDescription(m.ProblemText);
        }
        // Comes after the visibility and the text are set, since the fitting reads both.
        FitStory();
    }
    if (what & Change::Buttons) {
        for (const auto& [action, button] : buttons_) {
            button->setVisible(m.Button(action).visible);
            button->setEnabled(m.Button(action).enabled);
        }
        enteredEqLabel_->setText(m.EnteredEq);
        enteredEqLabel_->setAccessibleName(tr("Your equation: %1").arg(m.EnteredEq));
        enteredEqLabel_->setVisible(m.EnteredEqVisible);
    }
    if (what & Change::Feedback) {
        ShowFeedback(feedbackBox_, m.Feedback);
    }
    if (what & Change::Buttons) {
        SetTwipGeometry(correctPic_, m.CorrectPicPlace);
        correctPic_->setVisible(m.CorrectVisible);
        // Read before setVisible, so only the step from hidden to shown is announced and a later
        // refresh stays silent. isHidden looks at the label's own state; isVisible would also be
        // false while the window is not yet shown.
        const bool nowCorrect = m.CorrectVisible && correctMsg_->isHidden();
        correctMsg_->setVisible(m.CorrectVisible);
        if (nowCorrect) {
            Announce(correctMsg_, correctMsg_->text());
        }
    }
    if (what & Change::ModelPanel) {
        FitModelMessage(m.Model.Message);
        modelSpace_->setAccessibleDescription(m.Model.Message);
        // setText moves the cursor to the end, which would disturb a learner typing in the middle
        // of the equation, so an equal text is left alone.
        if (modelSpace_->text() != m.Model.Space) {
            modelSpace_->setText(m.Model.Space);
        }
        modelOK_->setDefault(m.Model.HasDefaultRoles);
        modelControls_->setVisible(m.Model.Visible);
    }
    // Whatever changed, an open panel stays above the other controls (the entry panel above
    // the model panel), and the focus goes where the handler gave it.
    if (m.Model.Visible) {
        modelControls_->raise();
    }
    entryControls_->RaiseIfShown();

    // Taken last, when the target has already been shown or hidden. Before the window is visible
    // the request is kept for showEvent, and None does not wipe out an earlier one. In a visible
    // window None gives an empty name, Control returns null and the focus stays put.
    const FocusTarget focus = screen_.TakeFocus();
    if (!isVisible()) {
        if (focus != FocusTarget::None) {
            pendingFocus_ = focus;
        }
    } else if (QWidget* target = Control(FocusTargetName(focus));
               target != nullptr && target->isVisible()) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

void AlgebraPicture::FitModelMessage(const QString& message)
{
    // The message wraps inside the panel; a second line moves the text box and buttons down and
    // makes the panel taller by as much.
    const ModelPanelLayout& ml = screen_.ModelLayout;
    const int width = Px(this, ml.panel.width) - Px(this, ml.messageLeft) - 2 * modelControls_->frameWidth();
    if (modelMessage_->text() != message) {
        modelMessage_->setText(message);
    }
    modelMessage_->setWordWrap(true);
    // At least one line is counted, so an empty message gives no extra height. With lines of 14
    // pixels, a message of two lines gives a height of 28 and an extra of 14.
    const int height = std::max(LineHeight(modelMessage_->font()),
                                WrappedTextHeight(modelMessage_->font(), message, width));
    modelMessage_->setFixedSize(width, height);
    const int extra = height - LineHeight(modelMessage_->font());
    // The designed height plus the extra line, however often the panel is drawn.
    SetTwipGeometry(modelControls_, ml.panel);
    modelControls_->setFixedHeight(Px(modelControls_, ml.panel.height) + extra);
    for (const auto& [control, place] : {std::pair<QWidget*, TwipRect>{modelSpace_, ml.space}, {modelOK_, ml.ok},
                                         {modelCancel_, ml.cancel}}) {
        // Each control starts again from its designed place, so the shift does not add up over
        // repeated refreshes. The shifted place is then recorded as the designed one before the
        // button texts are fitted.
        SetTwipGeometry(control, place);
        SetDesignedPlace(control, control->geometry().translated(0, extra));
    }
    FitButtonTexts(modelControls_);
}

// Makes the story box as tall as its text needs and moves what lies below by the difference from
// last time. With a designed height of 60 pixels, a story needing 90 gives an extra of 30; a next
// one needing 75 gives 15, so the controls below move up by 15.
void AlgebraPicture::FitStory()
{
    const int designed = Px(this, AlgebraPictureLayout::ProblemLabel.height);
    int extra = 0;
    // isVisibleTo also holds before the window is shown, when the model's first changes arrive. A
    // hidden or empty story has no extra, which brings the designed layout back.
    if (problemLabel_->isVisibleTo(this) && !problemLabel_->toPlainText().isEmpty()) {
        const int margin = static_cast<int>(problemLabel_->document()->documentMargin());
        const int frame = 2 * problemLabel_->frameWidth();
        const int width = problemLabel_->width() - frame - 2 * margin;
        // One line more than the text needs: the text layout of the box may break a line a
        // word earlier than the measure.
        const int needed = WrappedTextHeight(problemLabel_->font(), problemLabel_->toPlainText(), width) +
                           LineHeight(problemLabel_->font()) + 2 * margin + frame;
        extra = std::max(0, needed - designed);
    }
    if (extra == storyExtra_) {
        return;
    }
    const int delta = extra - storyExtra_;
    // This is the box's present bottom edge, with the old extra, because the other controls still
    // stand where the last fitting put them. Controls that start higher, such as those beside the
    // box, do not move.
    const int below = problemLabel_->y() + designed + storyExtra_;
    // Direct children only: what is inside a panel moves along with it and would otherwise be
    // shifted twice.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != problemLabel_ && child->y() >= below) {
            child->move(child->x(), child->y() + delta);
        }
    }
    storyExtra_ = extra;
    // The entry panel gets the whole extra, not the change since last time.
    entryControls_->SetDrop(extra);
    problemLabel_->setFixedHeight(designed + extra);
    setFixedSize(Px(this, AlgebraPictureWidth), Px(this, AlgebraPictureHeight) + extra);
    // Only a picture inside an area has such a parent; as a window of its own it is resized by
    // setFixedSize alone.
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        FixChildWindowSize(window);
    }
}

void AlgebraPicture::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWidget* target = Control(FocusTargetName(pendingFocus_)); target != nullptr) {
        target->setFocus(Qt::OtherFocusReason);
    }
    // Cleared so that showing the window again later does not pull the focus back to an old
    // target.
    pendingFocus_ = FocusTarget::None;
}

QWidget* AlgebraPicture::Control(const QString& name) const
{
    if (QWidget* control = entryControls_->Control(name)) {
        return control;
    }
    // findChild takes a null name as "any child", so without this test a request for no control
    // could give the focus to an arbitrary widget.
    if (name.isEmpty()) {
        return nullptr;
    }
    return findChild<QWidget*>(name);
}

}  // namespace tarvelon
