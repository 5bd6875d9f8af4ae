// The focus-ring style.
#include "platform/ui/focusringstyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace tarvelon {

namespace {

// Styles draw the focus only after a keyboard focus change; here it is drawn whenever a
// control has the focus. The option is the caller's, of a type derived from QStyleOption, so
// its state is changed in place for the call and put back after.
class FocusShown {
public:
    explicit FocusShown(const QStyleOption* option)
        : option_(const_cast<QStyleOption*>(option)), saved_(option->state)
    {
        if (saved_ & QStyle::State_HasFocus) {
            option_->state |= QStyle::State_KeyboardFocusChange;
        }
    }
    ~FocusShown() { option_->state = saved_; }
    FocusShown(const FocusShown&) = delete;
    FocusShown& operator=(const FocusShown&) = delete;

private:
    QStyleOption* option_;
    QStyle::State saved_;
};

// The ring inside a control's rectangle, inset pixels from its edge.
void DrawRing(const QStyleOption* option, QPainter* painter, int inset = 2)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(option->palette.color(QPalette::Highlight));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(inset, inset, -inset - 1, -inset - 1));
    painter->restore();
}

}  // namespace

FocusRingStyle::FocusRingStyle() : QProxyStyle() {}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    const FocusShown shown(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    const FocusShown shown(option);
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        DrawRing(option, painter);
    }
    // A text box that is read, not typed into (a word problem's story), shows its focus on its
    // frame: its text covers everything inside.
    if (element == CE_ShapedFrame && widget != nullptr && widget->hasFocus() &&
        qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
        DrawRing(option, painter, 1);
    }
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const FocusShown shown(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
        DrawRing(option, painter);
    }
}

QIcon FocusRingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                   const QWidget* widget) const
{
    if (option != nullptr || icon > SP_TitleBarContextHelpButton) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    const auto found = titleBarIcons_.constFind(icon);
    if (found != titleBarIcons_.constEnd()) {
        return *found;
    }
    return *titleBarIcons_.insert(icon, QProxyStyle::standardIcon(icon, option, widget));
}

void UseFocusRingStyle()
{
    QApplication::setStyle(new FocusRingStyle);
}

}  // namespace tarvelon
