// What screen readers are told about the windows: names and descriptions, widgets read as one
// text, and widgets passed over.
#include "platform/ui/forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace tarvelon {

namespace {

// Widgets are marked with dynamic properties, and an accessibility factory turns the marks into
// special interfaces. ReadAsOneText and HideFromReaders install the factory and set a property; Qt
// calls MarkedWidgets when it needs an interface for an object. Qt keeps an interface once made,
// so a widget must be marked before its first one is asked for. SetReaderText works apart from
// this, on the widget's own texts.
const char* const ReadAsOneProperty = "tarvelonReadAsOne";
const char* const HiddenProperty = "tarvelonHiddenFromReaders";

// A widget read as one text: no children.
class OneTextAccessible final : public QAccessibleWidget {
public:
    explicit OneTextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    // These three answers must agree: with no child reported, a reader cannot step into the labels
    // inside.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// A widget screen readers pass over.
class HiddenAccessible final : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QAccessible::State state() const override
    {
        // Only the reported state gains the flag; the widget itself stays on the screen.
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// The class name is ignored, since the mark decides. Null lets Qt go on to its other factories.
QAccessibleInterface* MarkedWidgets(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // Tested first, so a widget with both marks is read as one text.
    if (widget->property(ReadAsOneProperty).toBool()) {
        return new OneTextAccessible(widget);
    }
    if (widget->property(HiddenProperty).toBool()) {
        return new HiddenAccessible(widget);
    }
    return nullptr;
}

void InstallMarkedWidgets()
{
    // The static's initialiser runs once, however many widgets are marked.
    static const bool installed = [] {
        QAccessible::installFactory(MarkedWidgets);
        return true;
    }();
    (void)installed;
}

}  // namespace

void SetReaderText(QWidget* picture, const QString& name, const QString& description)
{
    if (picture->accessibleName() != name) {
        picture->setAccessibleName(name);
    }
    if (picture->accessibleDescription() != description) {
        picture->setAccessibleDescription(description);
    }
}

void ReadAsOneText(QWidget* widget)
{
    InstallMarkedWidgets();
    widget->setProperty(ReadAsOneProperty, true);
}

void HideFromReaders(QWidget* widget)
{
    InstallMarkedWidgets();
    widget->setProperty(HiddenProperty, true);
}

}  // namespace tarvelon
