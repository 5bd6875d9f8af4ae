// The About box.
#include "app/ui/aboutbox.h"

#include "app/ui/programicon.h"
#include "platform/twips.h"
#include "platform/ui/forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace tarvelon {

namespace {
// Builds a child window with a fixed twip layout, lets it grow when the text needs more room, and
// reports its closing once. The constructor places icon, title, text and button in a form, then
// measures the wrapped text and moves the lower parts down if it is too long. OK and the title
// bar's close box both end in closeEvent, which runs the caller's callback after the close is
// accepted. The window then deletes itself, so a holder needs a guarded pointer.
constexpr int Width = 5400;
constexpr int Height = 3780;
// Places are x, y, width and height in twips. The right edges line up: 240 + 4920 and 4080 + 1080
// both give 5160, 240 short of the width. The text ends at 3000, 180 above the button.
constexpr TwipRect IconPlace{240, 120, 720, 720};
constexpr TwipRect TitlePlace{1140, 240, 4020, 480};
constexpr TwipRect TextPlace{240, 960, 4920, 2040};
constexpr TwipRect OKPlace{4080, 3180, 1080, 375};
}  // namespace

QString AboutBox::Text()
{
    const QString version = QCoreApplication::applicationVersion();
    // Without an application version the text starts directly with the description, with no blank
    // lines before it.
    return (version.isEmpty() ? QString() : tr("Version %1").arg(version) + QStringLiteral("\n\n")) +
           tr("TARVELON teaches the solving and the setting up of linear equations. It begins "
               "with balance puzzles, where barrels of unknown weight and known weights are "
               "taken off both pans until one barrel balances the weights, leads through 18 "
               "levels to equations in symbols, and ends with word problems that are first "
               "written as an equation and then solved. Every step is checked, and the score "
               "decides the level.\n\n"
               "Released under the MIT License.");
}

AboutBox::AboutBox(std::function<void()> onClosed, QWidget* parent)
    : QMdiSubWindow(parent), onClosed_(std::move(onClosed))
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About TARVELON"));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    // The text is measured in the font the box will show it in.
    setFont(FormFont());
    auto* form = new QWidget(this);
    form->setFixedSize(Px(this, Width), Px(this, Height));
    setWidget(form);

    auto* icon = new QLabel(form);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    PlaceAt(icon, IconPlace);
    // The label is placed first because its width sets the icon's size; the screen's pixel ratio
    // keeps the icon sharp.
    icon->setPixmap(ProgramIconPixmap(icon->width(), devicePixelRatioF()));

    auto* title = new QLabel(QStringLiteral("TARVELON"), form);
    title->setObjectName(QStringLiteral("ProgramName"));
    title->setFont(ArialFont(15.75, true));
    PlaceAt(title, TitlePlace);

    auto* text = new QLabel(Text(), form);
    text->setObjectName(QStringLiteral("AboutText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceAt(text, TextPlace);

    ok_ = new QPushButton(tr("OK"), form);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    PlaceAt(ok_, OKPlace);
    // A default button answers Enter by itself only inside a QDialog, which this window is not.
    PressOnEnter(ok_);
    Describe(ok_, tr("OK"));
    connect(ok_, &QPushButton::clicked, this, &QMdiSubWindow::close);

    // A font wider than the layout's leaves the text longer than its place: the box grows
    // downwards with it rather than cut the last lines.
    const int extra = text->heightForWidth(text->width()) - text->height();
    // If the text needs 160 pixels and has 136, extra is 24: label and form grow by 24 and the
    // button moves down 24, so the gaps stay the same.
    if (extra > 0) {
        text->setFixedHeight(text->height() + extra);
        ok_->move(ok_->x(), ok_->y() + extra);
        form->setFixedSize(form->width(), form->height() + extra);
    }
    FitButtonTexts(this);
}

AboutBox::~AboutBox() = default;

void AboutBox::closeEvent(QCloseEvent* event)
{
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted() && onClosed_) {
        // The callback is moved out and the member cleared before the call, so a further close
        // event, even one raised by the callback, finds nothing to run.
        auto onClosed = std::move(onClosed_);
        onClosed_ = nullptr;
        onClosed();
    }
}

}  // namespace tarvelon
