// The entry panel widget: a frame with title, prompt, text box, OK and Cancel at their twips.
#include "screens/ui/entrypanelwidget.h"

#include "platform/ui/forms.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelon {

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

    space_->setMaxLength(EntrySpaceMaxLength);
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

QFont EntryPanelWidget::PromptFont(const QString& text) const
{
    // A long prompt is narrowed, then made a little smaller, so that it stays readable inside
    // the panel instead of being cut off at both ends.
    const int room = width() - 2 * frameWidth() - 4;
    QFont font = plainFont_;
    const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(text) <= room; };
    if (fits()) {
        return font;
    }
    font.setStretch(QFont::Condensed);
    for (const double size : {8.25, 7.75, 7.25, 6.75}) {
        font.setPointSizeF(size);
        if (fits()) {
            break;
        }
    }
    return font;
}

int EntryPanelWidget::MeasureText(const QString& text, bool bold) const
{
    const QFontMetrics metrics(bold ? title_->font() : PromptFont(text));
    return PixelsToTwips(metrics.horizontalAdvance(text), logicalDpiX());
}

void EntryPanelWidget::Sync(const EntryPanelModel& model)
{
    SetTwipGeometry(this, model.Place);
    if (title_->text() != model.Title) {
        title_->setText(model.Title);
        title_->adjustSize();
    }
    if (message_->text() != model.Message) {
        message_->setFont(PromptFont(model.Message));
        message_->setText(model.Message);
        message_->adjustSize();
    }
    title_->move(Px(this, model.TitleLeft), Px(this, model.Layout().titleTop));
    message_->move(Px(this, model.MessageLeft), Px(this, model.Layout().messageTop));
    // The text box is named by what it asks, or by the action when there is no prompt.
    space_->setAccessibleName(model.Message.isEmpty() ? model.Title : model.Message);
    if (space_->text() != model.Space) {
        space_->setText(model.Space);
    }
    hasRoles_ = model.HasDefaultRoles;
    ok_->setDefault(model.HasDefaultRoles);
    setVisible(model.Visible);
    if (model.Visible) {
        raise();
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
