// Texts read out to screen readers as alerts when they are shown, and the watcher of them.
#include "platform/ui/forms.h"

#include <QAccessible>
#include <QWidget>

#include <utility>

namespace tarvelon {

namespace {
AnnouncementWatcher& Watcher()
{
    static AnnouncementWatcher watcher;
    return watcher;
}
}  // namespace

void WatchAnnouncements(AnnouncementWatcher watcher)
{
    Watcher() = std::move(watcher);
}

void Announce(QWidget* label, const QString& text)
{
    if (label->accessibleName() != text) {
        label->setAccessibleName(text);
    }
    if (text.isEmpty()) {
        return;
    }
    if (Watcher()) {
        Watcher()(label, text);
    }
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace tarvelon
