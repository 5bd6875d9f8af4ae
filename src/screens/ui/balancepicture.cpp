// The balance picture widget: the scales, weights and barrels drawn from the artwork at their
// template sizes, and every control at its twips, synced from the model after each handler.
#include "screens/ui/balancepicture.h"

#include "platform/ui/artwork.h"
#include "platform/ui/forms.h"
#include "screens/ui/entrypanelwidget.h"
#include "screens/ui/puzzlecontrols.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <utility>

namespace tarvelon {

namespace {

// The switch has no default case, so a compiler that checks enum switches can point out a kind
// added without artwork. A value outside the listed kinds falls through to the empty path after
// it.
QString ArtPath(BalancePictureKind kind)
{
    switch (kind) {
    case BalancePictureKind::Weight1: return QStringLiteral(":/art/weight1.svg");
    case BalancePictureKind::Weight5: return QStringLiteral(":/art/weight5.svg");
    case BalancePictureKind::Weight10: return QStringLiteral(":/art/weight10.svg");
    case BalancePictureKind::Weight50: return QStringLiteral(":/art/weight50.svg");
    case BalancePictureKind::Weight100: return QStringLiteral(":/art/weight100.svg");
    case BalancePictureKind::Weight500: return QStringLiteral(":/art/weight500.svg");
    case BalancePictureKind::BigBarrel: return QStringLiteral(":/art/bigbarrel.svg");
    case BalancePictureKind::LittleBarrel: return QStringLiteral(":/art/littlebarrel.svg");
    case BalancePictureKind::BigBBarrel: return QStringLiteral(":/art/bigbbarrel.svg");
    case BalancePictureKind::LittleBBarrel: return QStringLiteral(":/art/littlebbarrel.svg");
    }
    return {};
}

}  // namespace

// Builds every control first and attaches the model last. Refresh uses the control pointers
// without null checks, so the view and the changed signal may only be connected once all of them
// are set.
BalancePicture::BalancePicture(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), screen_(session)
{
    setObjectName(QStringLiteral("BalancePicture"));
    setFont(FormFont());
    setFixedSize(Px(this, BalancePictureWidth), Px(this, BalancePictureHeight));
    setWindowTitle(tr("Find the weight of a barrel"));

    // The last argument keeps the scales visible to screen readers, because Refresh puts the
    // description of the whole balance on this one widget. The other artwork is hidden from them.
    scales_ = MakeArt(QStringLiteral("ScalesImage"), QStringLiteral(":/art/scales.svg"),
                      BalanceLayout::ScalesImage, false);
    scales_->show();
    // Pans are numbered 1 and 2, and the same number indexes the arrays and ends the object name,
    // as in "WeightPic(1)", which is the form Control looks up.
    for (int pan = 1; pan <= 2; ++pan) {
        const QString index = QStringLiteral("(%1)").arg(pan);
        weightPic_[pan] = MakeArt(QStringLiteral("WeightPic") + index,
                                  QStringLiteral(":/art/singleweight.svg"), SingleWeightRect(pan));
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("WeightLabel") + index);
        if (pan == 1) {
            // Without the auto fill the palette's window colour would not be painted behind the
            // first pan's label.
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
            label->setPalette(palette);
        }
        // The left edge is only a starting value: Refresh moves the label to the model's position,
        // while the top stays the same.
        label->move(0, Px(this, WeightLabelTop));
        label->hide();
        weightLabel_[pan] = label;
    }
    // Lets the model measure text in the label's real font without knowing any widget. The width
    // goes back in twips, the unit of the model's positions: 60 pixels at 96 dpi are 60 * 1440 /
    // 96 = 900 twips. The first label's font serves for both pans.
    screen_.MeasureWeightLabel = [this](const QString& text) {
        return PixelsToTwips(weightLabel_[1]->fontMetrics().horizontalAdvance(text), logicalDpiX());
    };
    correctPic_ = MakeArt(QStringLiteral("CorrectPic"), QStringLiteral(":/art/correct.svg"),
                          BalanceLayout::CorrectPic);

    feedbackBox_ = MakeFeedbackBox(this, BalanceLayout::FeedbackBox.left, BalanceLayout::FeedbackBox.top);
    correctMsg_ = MakeCorrectMsg(this, BalanceLayout::CorrectMsg.left, BalanceLayout::CorrectMsg.top);
    correctMsg_->hide();

    // The order of these calls matters: buttons_ keeps it, Restack raises the buttons in it, and
    // Qt's default Tab order follows the order in which widgets are created.
    MakeButton(PuzzleAction::Guess, tr("Guess"), BalanceLayout::Guess);
    MakeButton(PuzzleAction::TakeOffBarrels, tr("Take off barrels"), BalanceLayout::TakeOffBarrels);
    QPushButton* const takeAway =
        MakeButton(PuzzleAction::TakeAway, QStringLiteral("-"), BalanceLayout::TakeAway);
    takeAway->setFont(SizedFont(font(), 13.5, true));
    // A bare minus sign says little when read aloud, so the button gets a description in words.
    Describe(takeAway, tr("Subtract from both pans"));
    MakeButton(PuzzleAction::TakeOffWeights, tr("Take off weights"), BalanceLayout::TakeOffWeights);
    MakeButton(PuzzleAction::GiveUp, tr("Give up"), BalanceLayout::GiveUp);
    MakeButton(PuzzleAction::Continue, tr("Continue"), BalanceLayout::Continue);

    entry_ = new EntryPanelWidget(screen_.Entry.Layout(), this);
    // The entry panel's model measures through its widget, as the weight labels do above.
    screen_.Entry.MeasureText = [this](const QString& text, bool bold) {
        return entry_->MeasureText(text, bold);
    };
    connect(entry_, &EntryPanelWidget::okClicked, this, [this] { screen_.EntryOK_Click(); });
    connect(entry_, &EntryPanelWidget::cancelClicked, this, [this] { screen_.EntryCancel_Click(); });
    connect(entry_, &EntryPanelWidget::textEdited, this,
            [this](const QString& text) { screen_.Entry.SetSpace(text); });
    entry_->InstallKeys(this);
    entry_->Watch(screen_.Entry);

    screen_.SetView(this);
    connect(&screen_, &BalancePictureModel::changed, this, &BalancePicture::Refresh);
    // When refreshes are held from the start the button texts are not fitted here; HoldRefreshes
    // hands the same fitting step to held_.
    if (!held_.PutOffAtStart()) {
        FitButtonTexts(this);
    }
}

// The body runs before the members are destroyed, so the model is still alive here and drops its
// pointer to a view that is about to go.
BalancePicture::~BalancePicture()
{
    screen_.SetView(nullptr);
}

// The model is opened only after the widget has its window settings or its child window. The
// caller gets a pointer it does not own, which is valid only as long as the window lives.
BalancePicture* BalancePicture::Open(Session& session, QMdiArea* area)
{
    auto* picture = new BalancePicture(session);
    if (area == nullptr) {
        picture->setAttribute(Qt::WA_DeleteOnClose);
        picture->screen_.Open();
        picture->show();
        return picture;
    }
    QMdiSubWindow* window = AddChildWindow(area, picture, QStringLiteral("BalancePictureWindow"));
    picture->screen_.Open();
    ShowChildWindow(window, UpperCentre);
    picture->entry_->Sync(picture->screen_.Entry);
    picture->Refresh();
    return picture;
}

// The object name comes from the action's own information, so Control can go from a name back to
// the action and find the button in buttons_. The action is captured by value because the click
// comes long after this call has returned.
QPushButton* BalancePicture::MakeButton(PuzzleAction action, const QString& caption, const TwipRect& rect)
{
    QPushButton* button = MakePushButton(this, ActionInfo(action).objectName, caption);
    SetTwipGeometry(button, rect);
    connect(button, &QPushButton::clicked, this, [this, action] { screen_.Perform(action); });
    buttons_.emplace_back(action, button);
    return button;
}

QWidget* BalancePicture::MakeArt(const QString& name, const QString& path, const TwipRect& rect,
                                 bool hiddenFromReaders)
{
    LoadArt();
    auto* picture = new ArtWidget(path, this);
    picture->setObjectName(name);
    if (hiddenFromReaders) {
        HideFromReaders(picture);
    }
    SetTwipGeometry(picture, rect);
    // A child that is not hidden explicitly would appear together with its parent, so artwork
    // starts hidden until the constructor or Refresh shows it.
    picture->hide();
    return picture;
}

// Tries the action buttons first, then the fixed controls, and leaves any other name to the entry
// panel. SyncFocus finds its target through here too, so a control that can take the focus must be
// reachable by name.
QWidget* BalancePicture::Control(const QString& name) const
{
    if (const std::optional<PuzzleAction> action = ActionNamed(name)) {
        for (const auto& [made, button] : buttons_) {
            if (made == *action) {
                return button;
            }
        }
    }
    const std::pair<const char*, QWidget*> controls[] = {
        {"FeedbackBox", feedbackBox_},
        {"CorrectPic", correctPic_},
        {"CorrectMsg", correctMsg_},
        {"ScalesImage", scales_},
        {"WeightPic(1)", weightPic_[1]},
        {"WeightPic(2)", weightPic_[2]},
        {"WeightLabel(1)", weightLabel_[1]},
        {"WeightLabel(2)", weightLabel_[2]},
        {"EntryControls", entry_},
    };
    for (const auto& [controlName, widget] : controls) {
        if (name == QLatin1String(controlName)) {
            return widget;
        }
    }
    return entry_->Control(name);
}

// Returns null for a piece that is not on the scales at present.
QWidget* BalancePicture::Element(BalancePictureKind kind, int element) const
{
    const auto found = elements_.find({kind, element});
    return found == elements_.end() ? nullptr : found->second;
}

// Matches the widgets to the model's pieces by kind and element number, reusing those that remain.
// If Weight5 elements 1 and 2 are drawn and the model now lists 2 and 3, then 2 is moved, 3 is
// created and 1 is deleted. Each pair should occur once in Pictures, since the map holds one
// widget for a key.
void BalancePicture::SyncPictures()
{
    std::map<std::pair<BalancePictureKind, int>, QWidget*> kept;
    for (const PlacedPicture& placed : screen_.Pictures) {
        const std::pair<BalancePictureKind, int> key{placed.picture, placed.element};
        QWidget* widget = nullptr;
        if (const auto found = elements_.find(key); found != elements_.end()) {
            widget = found->second;
            // Taking a reused widget out of the old map leaves there only the pieces that are
            // gone, which the last loop deletes.
            elements_.erase(found);
        } else {
            widget = new ArtWidget(ArtPath(placed.picture), this);
            HideFromReaders(widget);
            widget->setObjectName(QStringLiteral("%1(%2)").arg(PictureArrayName(placed.picture))
                                      .arg(placed.element));
        }
        SetTwipGeometry(widget, placed.rect);
        widget->show();
        kept.emplace(key, widget);
    }
    for (const auto& [key, widget] : elements_) {
        delete widget;
    }
    elements_ = std::move(kept);
}

void BalancePicture::Restack()
{
    // Back to front: the pieces on the scales, the single weights and their labels, the star,
    // the texts, the buttons, the open entry panel.
    for (const PlacedPicture& placed : screen_.Pictures) {
        // Raising puts a widget above all its siblings, so the last one raised ends in front. The
        // scales are never raised and stay behind the pieces.
        if (QWidget* widget = Element(placed.picture, placed.element)) {
            widget->raise();
        }
    }
    for (QWidget* widget : {weightPic_[1], weightPic_[2], static_cast<QWidget*>(weightLabel_[1]),
                            static_cast<QWidget*>(weightLabel_[2]), correctPic_,
                            static_cast<QWidget*>(feedbackBox_), static_cast<QWidget*>(correctMsg_)}) {
        widget->raise();
    }
    for (const auto& [action, button] : buttons_) {
        button->raise();
    }
    entry_->RaiseIfShown();
}

void BalancePicture::SyncFocus()
{
    QWidget* target = Control(FocusTargetName(screen_.Focus));
    // Visibility is asked relative to this widget, so the test also works before the window itself
    // is shown. A hidden or disabled target leaves the focus where it is.
    if (target != nullptr && target->isVisibleTo(this) && target->isEnabled()) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

void BalancePicture::HoldRefreshes(bool held)
{
    held_.Hold(held, screen_.Closed(), [this] { FitButtonTexts(this); },
               [this](BalancePictureModel::Changes what) { Refresh(what); });
}

// Updates only the groups of controls named by the flags. While refreshes are held, held_ takes
// the flags and nothing on screen is touched.
void BalancePicture::Refresh(BalancePictureModel::Changes what)
{
    if (held_.Keep(what)) {
        return;
    }
    using Change = BalancePictureModel::Change;
    const BalancePictureModel& m = screen_;
    if (what & Change::Caption) {
        SetWindowTitleOf(this, m.Caption);
    }
    if (what & Change::Scales) {
        // The pieces must be up to date before Restack, which looks each of them up by its key.
        SyncPictures();
        SetReaderText(scales_, m.ScalesName(), m.ScalesDescription());
        for (int pan = 1; pan <= 2; ++pan) {
            weightPic_[pan]->setVisible(m.WeightPicVisible[pan]);
            QLabel* label = weightLabel_[pan];
            SetSizedText(label, m.WeightLabel[pan].text);
            label->move(Px(this, m.WeightLabel[pan].left), Px(this, WeightLabelTop));
            label->setVisible(m.WeightLabel[pan].visible);
        }
    }
    if (what & Change::Buttons) {
        correctPic_->setVisible(m.CorrectPicVisible);
    }
    if (what & Change::Feedback) {
        ShowFeedback(feedbackBox_, m.Feedback);
    }
    if (what & Change::Buttons) {
        // Worked out before the visibility changes, so the message is announced only when it goes
        // from hidden to shown and not on every later refresh.
        const bool nowCorrect = m.CorrectMsgVisible && correctMsg_->isHidden();
        correctMsg_->setVisible(m.CorrectMsgVisible);
        if (nowCorrect) {
            Announce(correctMsg_, correctMsg_->text());
        }
        for (const auto& [action, button] : buttons_) {
            button->setVisible(m.Button(action).visible);
            button->setEnabled(m.Button(action).enabled);
        }
    }
    // Whatever changed, the controls are stacked again and the focus goes where the model has
    // it, as after a click.
    Restack();
    // Comes after the buttons have been shown and enabled, because SyncFocus passes over a target
    // that is hidden or disabled.
    SyncFocus();
}

void BalancePicture::BringToFront()
{
    BringWindowToFront(this);
}

void BalancePicture::CloseWindow()
{
    // A request that arrives while closeEvent is running the model's closing steps is ignored, as
    // the window is already closing.
    if (inCloseEvent_) {
        return;
    }
    CloseWindowOf(this);
}

void BalancePicture::closeEvent(QCloseEvent* event)
{
    // Closed by the close box, or by the main window going away: the closing steps still run.
    event->accept();
    // A model that has already closed does not go through its closing steps a second time. The
    // flag is set only around Close, so CloseWindow works normally at other times.
    if (!screen_.Closed()) {
        inCloseEvent_ = true;
        screen_.Close();
        inCloseEvent_ = false;
    }
}

}  // namespace tarvelon
