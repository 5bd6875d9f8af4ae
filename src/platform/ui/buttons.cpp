// Push buttons and keys: the buttons the windows make, Return on a focused button, the names
// and tooltips of controls, and Return and Esc bound to a window.
#include "platform/ui/forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace tarvelon {

QPushButton* MakePushButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    PressOnEnter(button);
    Describe(button, caption);
    return button;
}

namespace {

// Presses a focused button on Return or keypad Enter. Where a window binds Enter to its
// default button, its shortcut takes the key first and decides for itself.
class EnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || modifiers != Qt::NoModifier || key->isAutoRepeat()) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->isEnabled() || !button->isVisible()) {
            return false;
        }
        button->click();
        return true;
    }
};

}  // namespace

void PressOnEnter(QPushButton* button)
{
    static auto* filter = new EnterPresses(qApp);
    button->installEventFilter(filter);
}

void Describe(QWidget* control, const QString& name, const QString& shortcut)
{
    control->setAccessibleName(name);
    control->setToolTip(shortcut.isEmpty() ? name
                                           : QCoreApplication::translate("Forms", "%1 (%2)", "a control's name, then its shortcut").arg(name, shortcut));
}

void OnEnterAndEscape(QWidget* window, QObject* receiver, const std::function<void()>& enter,
                      const std::function<void()>& escape)
{
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, receiver, enter);
    }
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, receiver, escape);
}

}  // namespace tarvelon
