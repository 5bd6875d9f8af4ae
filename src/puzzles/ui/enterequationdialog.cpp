// The enter-an-equation dialog widget.
#include "puzzles/ui/enterequationdialog.h"

#include "platform/twips.h"
#include "platform/ui/forms.h"
#include "platform/ui/textmetrics.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace tarvelon {

namespace L = EnterEquationLayout;

// Puts a message line, an entry box and two buttons on screen for an EnterEquationModel, which
// holds the text, the message and what OK and Cancel do. Typing goes straight into the model, and
// the model's changed signal brings Refresh, which copies the named parts back into the widgets
// and refits the window to the message. The model closes the window through its Unload callback,
// set here. The model's Closed flag tells closeEvent whether the closing still has to count as a
// Cancel, so code that closes the window by itself must set it first.
EnterEquationDialog::EnterEquationDialog(Session& session, QWidget* parent)
    : QWidget(parent), model_(session)
{
    setObjectName(QStringLiteral("EnterEquationDialog"));
    setWindowTitle(tr("Enter your equation"));
    setFont(FormFont());
    setFixedSize(Px(this, L::Width), Px(this, L::Height));

    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("MessageLabel"));
    messageLabel_->move(Px(this, L::MessageLeft), Px(this, L::MessageTop));
    equationEntry_ = new QLineEdit(this);
    equationEntry_->setObjectName(QStringLiteral("EquationEntry"));
    equationEntry_->setAccessibleName(windowTitle());
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    Describe(ok_, tr("OK"));
    cancel_ = MakePushButton(this, QStringLiteral("Cancel"), tr("Cancel"));
    for (const auto& [widget, rect] : {std::pair<QWidget*, TwipRect>{equationEntry_, L::EquationEntry},
                                       {ok_, L::OK}, {cancel_, L::Cancel}}) {
        SetTwipGeometry(widget, rect);
    }

    connect(equationEntry_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.EquationEntry = text; });
    connect(ok_, &QPushButton::clicked, this, &EnterEquationDialog::OK);
    connect(cancel_, &QPushButton::clicked, this, &EnterEquationDialog::Cancel);
    // Enter means OK wherever the focus is, except on the Cancel button, where it presses that
    // button.
    OnEnterAndEscape(this, this, [this] {
        if (cancel_->hasFocus()) {
            Cancel();
        } else {
            OK();
        }
    }, [this] { Cancel(); });

    model_.Unload = [this] { CloseWindow(); };
    connect(&model_, &EnterEquationModel::changed, this, &EnterEquationDialog::Refresh);
    // The model was built before the connection above existed, so its starting state is drawn by
    // hand once.
    Refresh(EnterEquationModel::Change::Everything);
    equationEntry_->setFocus();
    FitButtonTexts(this);
}

EnterEquationDialog* EnterEquationDialog::Open(Session& session, QMdiArea* area)
{
    auto* dialog = new EnterEquationDialog(session);
    if (area == nullptr) {
        // A window of its own deletes itself on closing, so the returned pointer must not be used
        // after that.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        dialog->equationEntry_->setFocus();
        return dialog;
    }
    ShowChildWindow(AddChildWindow(area, dialog, QStringLiteral("EnterEquationDialogWindow")),
                    [](QSize main, QSize own) {
                        const DialogPlace place =
                            EnterEquationPlace(main.width(), main.height(), own.width(), own.height());
                        return QPoint(place.left, place.top);
                    });
    dialog->equationEntry_->setFocus();
    return dialog;
}

void EnterEquationDialog::SetEquationEntry(const QString& text)
{
    model_.SetEquationEntry(text);
}

void EnterEquationDialog::OK()
{
    // textEdited reports typing but not a setText from code, so the box is read once more here;
    // otherwise text put into the box directly would not reach the model.
    model_.EquationEntry = equationEntry_->text();
    model_.OK();
}

void EnterEquationDialog::Cancel()
{
    model_.Cancel();
}

void EnterEquationDialog::Discard()
{
    // Set before closing: closeEvent then finds the work done and does not run the model's Cancel.
    model_.Closed = true;
    CloseWindow();
}

void EnterEquationDialog::Refresh(EnterEquationModel::Changes what)
{
    if (what & EnterEquationModel::Change::Message) {
        // Compared before the label is overwritten, so a message that stays the same is not read
        // out again.
        const bool newMessage = messageLabel_->text() != model_.MessageLabel;
        messageLabel_->setText(model_.MessageLabel);
        FitMessage();
        equationEntry_->setAccessibleDescription(model_.MessageLabel);
        if (newMessage) {
            Announce(messageLabel_, model_.MessageLabel);
        }
    }
    // setText moves the cursor to the end and drops the undo history, so it is skipped when the
    // box already holds the text, as it does while the user types.
    if ((what & EnterEquationModel::Change::Entry) && equationEntry_->text() != model_.EquationEntry) {
        equationEntry_->setText(model_.EquationEntry);
    }
    if (model_.FocusEntry) {
        // The request is good for one time: cleared here, or each later refresh would pull the
        // focus back to the box.
        model_.FocusEntry = false;
        equationEntry_->setFocus(Qt::OtherFocusReason);
    }
}

void EnterEquationDialog::FitMessage()
{
    // The message is shown whole: the dialog widens to it, up to twice its width, and a longer
    // message wraps onto more lines, the dialog growing taller by as much.
    const int left = Px(this, L::MessageLeft);
    const int designedWidth = Px(this, L::Width);
    const int textWidth = TextWidth(messageLabel_->font(), model_.MessageLabel);
    // With a designed width of 400, a margin of 20 and a text 500 wide, the width is max(400,
    // min(540, 800)) = 540 and the label gets 500. A text 1000 wide stops at 800 and wraps within
    // 760.
    const int width = std::max(designedWidth, std::min(textWidth + 2 * left, 2 * designedWidth));
    messageLabel_->setWordWrap(true);
    messageLabel_->setFixedWidth(width - 2 * left);
    messageLabel_->setFixedHeight(std::max(LineHeight(messageLabel_->font()),
                                           WrappedTextHeight(messageLabel_->font(), model_.MessageLabel,
                                                             width - 2 * left)));
    const int extra = std::max(0, messageLabel_->height() - Px(this, L::EquationEntry.top));
    for (const auto& [widget, rect] : {std::pair<QWidget*, TwipRect>{equationEntry_, L::EquationEntry},
                                       {ok_, L::OK}, {cancel_, L::Cancel}}) {
        // Each widget goes back to its designed place before it is shifted, so shifts do not add
        // up over several messages. At a width of 540 instead of 400 they move right by 70 and
        // stay centred.
        SetTwipGeometry(widget, rect);
        SetDesignedPlace(widget, widget->geometry().translated((width - designedWidth) / 2, extra));
    }
    FitButtonTexts(this);
    if (size() != QSize(width, Px(this, L::Height) + extra)) {
        setFixedSize(width, Px(this, L::Height) + extra);
        // In the main window's area the surrounding child window has to follow the new size; a
        // window of its own has no such parent and the cast gives null.
        if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            FixChildWindowSize(window);
        }
    }
}

void EnterEquationDialog::CloseWindow()
{
    CloseWindowOf(this);
}

void EnterEquationDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The close box (or the main window closing) counts as Cancel; a close from code has
    // already done its work.
    if (!model_.Closed) {
        model_.Cancel();
    }
}

}  // namespace tarvelon
