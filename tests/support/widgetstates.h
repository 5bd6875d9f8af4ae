// A window as the learner finds it, for comparing two moments: every control's name, whether it
// shows, whether it is enabled, its place, its text and what a screen reader says of it, in the
// order the controls are stacked, and which one has the focus.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace tarvelon::testing {

inline QStringList WidgetStates(const QWidget* window)
{
    QStringList states;
    // Children come in stacking order, back to front.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            text = edit->text();
        } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
            text = box->toPlainText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
        }
        const QRect place = widget->geometry();
        states << QStringLiteral("%1 %2 %3 (%4,%5 %6x%7) \"%8\" \"%9\" \"%10\"")
                      .arg(widget->objectName(),
                           widget->isVisibleTo(window) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                           widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height())
                      .arg(text, widget->accessibleName(), widget->accessibleDescription());
    }
    const QWidget* focus = QApplication::focusWidget();
    states << QStringLiteral("focus: %1").arg(focus != nullptr ? focus->objectName() : QString());
    states << QStringLiteral("title: %1 %2x%3").arg(window->windowTitle()).arg(window->width()).arg(window->height());
    return states;
}

// The lines of two snapshots that differ, for a readable failure.
inline QStringList StateDifferences(const QStringList& before, const QStringList& after)
{
    QStringList differences;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        const QString a = before.value(i);
        const QString b = after.value(i);
        if (a != b) {
            differences << QStringLiteral("- ") + a << QStringLiteral("+ ") + b;
        }
    }
    return differences;
}

}  // namespace tarvelon::testing
