// The entry panel widget: a frame with title, prompt, text box, OK and Cancel at their twips.
#include "screens/ui/entrypanelwidget.h"

#include "platform/ui/forms.h"
#include "platform/ui/textmetrics.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tarvelon {

// Draws an entry panel from an EntryPanelModel and passes typing, clicks and keys out as signals,
// without writing to the model itself. Watch draws the model once and then follows its changed
// signal, where Sync redraws the whole panel and SyncSpace just the text. Sync also stores whether
// the panel has its default roles, and that flag, with the panel's visibility, decides whether
// Enter means OK and Esc means Cancel.
EntryPanelWidget::EntryPanelWidget(const EntryPanelLayout& layout, QWidget* parent)
    : QFrame(parent),
      title_(new QLabel(this)),
      message_(new QLabel(this)),
      space_(new QLineEdit(this)),
      ok_(new QPushButton(tr("OK"), this)),
      cancel_(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("EntryControls"));
    title_->setObjectName(QStringLiteral("EntryTitle"));
    message_->setObjectName(QStringLiteral("EntryMessage"));
    space_->setObjectName(QStringLiteral("EntrySpace"));
    ok_->setObjectName(QStringLiteral("EntryOK"));
    cancel_->setObjectName(QStringLiteral("EntryCancel"));

    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    title_->setFont(SizedFont(title_->font(), 8.25, true));
    plainFont_ = message_->font();
    plainFont_.setPointSizeF(8.25);
    message_->setFont(plainFont_);

    // In a dialog, an auto-default button takes the default role when it gets the focus; with this
    // off, only Sync hands that role to OK.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    Describe(ok_, tr("OK"));
    Describe(cancel_, tr("Cancel"));

    SetTwipGeometry(this, layout.panel);
    title_->move(0, Px(this, layout.titleTop));
    message_->move(0, Px(this, layout.messageTop));
    SetTwipGeometry(space_, layout.space);
    SetTwipGeometry(ok_, layout.ok);
    SetTwipGeometry(cancel_, layout.cancel);
    hide();

    connect(ok_, &QPushButton::clicked, this, &EntryPanelWidget::okClicked);
    connect(cancel_, &QPushButton::clicked, this, &EntryPanelWidget::cancelClicked);
    connect(space_, &QLineEdit::textEdited, this, &EntryPanelWidget::textEdited);
    connect(space_, &QLineEdit::returnPressed, this, [this] {
        if (hasRoles_ && isVisible()) {
            emit okClicked();
        }
    });
}

int EntryPanelWidget::MeasureText(const QString& text, bool bold) const
{
    return TextWidthTwips(this, bold ? title_->font() : plainFont_, text);
}

void EntryPanelWidget::Watch(const EntryPanelModel& model)
{
    Sync(model);
    // A change of the text alone skips the layout work; text changed together with something else
    // takes the full Sync. The model is captured by reference, which holds because the model is
    // also the sender.
    connect(&model, &EntryPanelModel::changed, this, [this, &model](EntryPanelModel::Changes what) {
        if (what == EntryPanelModel::Change::Space) {
            SyncSpace(model);
        } else {
            Sync(model);
        }
    });
}

void EntryPanelWidget::SetDrop(int pixels)
{
    // drop_ is the offset already in y(), so it is taken out before the new one goes in: from y
    // 100, a drop of 30 gives 130, and a later drop of 50 gives 130 + 50 - 30 = 150.
    move(x(), y() + pixels - drop_);
    drop_ = pixels;
}

void EntryPanelWidget::RaiseIfShown()
{
    // isHidden() asks about the panel's own state, so an open panel is raised even while its
    // screen is not yet shown.
    if (!isHidden()) {
        raise();
    }
}

void EntryPanelWidget::Sync(const EntryPanelModel& model)
{
    // This undoes any widening and drop from an earlier call, so both are worked out afresh below
    // and do not add up.
    SetTwipGeometry(this, model.Place);
    if (title_->text() != model.Title) {
        title_->setText(model.Title);
        title_->adjustSize();
    }
    if (message_->text() != model.Message) {
        message_->setText(model.Message);
        message_->adjustSize();
    }
    title_->move(Px(this, model.TitleLeft), Px(this, model.Layout().titleTop));
    message_->move(Px(this, model.MessageLeft), Px(this, model.Layout().messageTop));
    // A title or prompt wider than the panel widens it about its middle, inside the screen;
    // the texts are centred again and the box and buttons move along.
    const int margin = frameWidth() + Px(this, 60);
    // With a title 300 pixels wide and a margin of 10, needed is 320; a panel of 280 then grows by
    // 40 and starts 20 further left.
    const int needed = std::max(title_->width(), message_->width()) + 2 * margin;
    if (needed > width()) {
        const int grow = needed - width();
        int left = x() - grow / 2;
        if (const QWidget* screen = parentWidget()) {
            // The inner max keeps the upper bound from falling below 0, which std::clamp requires;
            // a panel wider than its screen starts at the left edge.
            left = std::clamp(left, 0, std::max(0, screen->width() - needed));
        }
        setGeometry(left, y(), needed, height());
        title_->move((needed - title_->width()) / 2, title_->y());
        message_->move((needed - message_->width()) / 2, message_->y());
    }
    const int shift = (width() - Px(this, model.Place.width)) / 2;
    for (const auto& [control, place] : {std::pair<QWidget*, TwipRect>{space_, model.Layout().space},
                                         {ok_, model.Layout().ok}, {cancel_, model.Layout().cancel}}) {
        // Each control returns to its layout place before the shift, so repeated calls do not push
        // it further.
        SetTwipGeometry(control, place);
        SetDesignedPlace(control, control->geometry().translated(shift, 0));
    }
    FitButtonTexts(this);
    // The text box is named by what it asks, or by the action when there is no prompt.
    space_->setAccessibleName(model.Message.isEmpty() ? model.Title : model.Message);
    SyncSpace(model);
    hasRoles_ = model.HasDefaultRoles;
    ok_->setDefault(model.HasDefaultRoles);
    if (drop_ > 0) {
        move(x(), y() + drop_);
    }
    setVisible(model.Visible);
    if (model.Visible) {
        raise();
    }
}

void EntryPanelWidget::SyncSpace(const EntryPanelModel& model)
{
    // Setting a line edit's text moves its cursor to the end, so text that already matches is left
    // alone and typing mid-word is not disturbed.
    if (space_->text() != model.Space) {
        space_->setText(model.Space);
    }
}

QWidget* EntryPanelWidget::Control(const QString& name) const
{
    if (name == QLatin1String("EntrySpace")) {
        return space_;
    }
    if (name == QLatin1String("EntryOK")) {
        return ok_;
    }
    if (name == QLatin1String("EntryCancel")) {
        return cancel_;
    }
    if (name == QLatin1String("EntryTitle")) {
        return title_;
    }
    if (name == QLatin1String("EntryMessage")) {
        return message_;
    }
    return nullptr;
}

void EntryPanelWidget::PressEnter()
{
    // A push button of the screen that has the focus answers Enter itself, as it would on
    // the desktop; otherwise Enter is the default button's.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // OK is left out here so that Enter on it still passes the role check below.
    if (focused != nullptr && focused != ok_ && screen_ != nullptr && screen_->isAncestorOf(focused)
        && focused->isVisible() && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (hasRoles_ && isVisible()) {
        emit okClicked();
    }
}

void EntryPanelWidget::InstallKeys(QWidget* screen)
{
    screen_ = screen;
    OnEnterAndEscape(screen, this, [this] { PressEnter(); }, [this] {
        if (hasRoles_ && isVisible()) {
            emit cancelClicked();
        }
    });
}

}  // namespace tarvelon
