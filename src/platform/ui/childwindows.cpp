// Child windows inside the main window's area: made, sized to their content, placed by their
// rule and placed again when the area changes size, titled, brought to the front and closed.
#include "platform/ui/forms.h"

#include "platform/windowplace.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <utility>

namespace tarvelon {

void FixChildWindowSize(QWidget* child)
{
    child->setMinimumSize(0, 0);
    child->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    child->adjustSize();
    child->setFixedSize(child->sizeHint());
}

QMdiSubWindow* AddChildWindow(QMdiArea* area, QWidget* content, const QString& name)
{
    auto* window = new QMdiSubWindow(area, Qt::SubWindow | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWidget(content);
    window->setWindowTitle(content->windowTitle());
    area->addSubWindow(window);
    return window;
}

namespace {

// The helper of type T that owner keeps as a child, if any.
template <typename T>
T* HelperOf(const QObject* owner)
{
    for (QObject* child : owner->children()) {
        if (auto* helper = dynamic_cast<T*>(child)) {
            return helper;
        }
    }
    return nullptr;
}

// The part of area its child windows are seen in.
QRect VisiblePart(const QMdiArea* area)
{
    return area->viewport()->rect();
}

// A child window's place rule, kept with the window, and where the rule last put it.
class ChildWindowPlacer final : public QObject {
public:
    ChildWindowPlacer(QMdiSubWindow* window, PlaceRule rule)
        : QObject(window), window_(window), rule_(std::move(rule))
    {
    }

    void SetRule(PlaceRule rule) { rule_ = std::move(rule); }

    // Puts the window where its rule says, inside the area's visible part.
    void Place()
    {
        movedByHand_ = false;
        if (const QMdiArea* area = window_->mdiArea()) {
            const QRect visible = VisiblePart(area);
            MoveInto(QRect(rule_(visible.size(), window_->size()), window_->size()), visible);
        }
    }

    // The area changed size: the rule decides again, unless the window was moved by hand.
    void Refit()
    {
        movedByHand_ = movedByHand_ || window_->pos() != placed_;
        if (!movedByHand_) {
            Place();
        } else if (const QMdiArea* area = window_->mdiArea()) {
            MoveInto(window_->geometry(), VisiblePart(area));
        }
    }

private:
    void MoveInto(const QRect& designed, const QRect& visible)
    {
        placed_ = FitInArea(designed, visible).rect.topLeft();
        window_->move(placed_);
    }

    QMdiSubWindow* window_;
    PlaceRule rule_;
    QPoint placed_{-1, -1};
    bool movedByHand_ = false;
};

// Places an area's child windows again whenever its visible part changes size: the main window
// is maximised after its first windows are placed, and the user may make it smaller.
class AreaFitter final : public QObject {
public:
    explicit AreaFitter(QMdiArea* area) : QObject(area), area_(area), viewport_(area->viewport())
    {
        viewport_->installEventFilter(this);
    }

protected:
    // The type is looked at first: while the area is being destroyed its viewport still
    // gets events (leave, hide), and the area is then no longer a scroll area to ask.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == viewport_) {
            const QRect visible = VisiblePart(area_);
            for (QMdiSubWindow* window : area_->subWindowList()) {
                if (auto* placer = HelperOf<ChildWindowPlacer>(window)) {
                    placer->Refit();
                } else {
                    window->move(FitInArea(window->geometry(), visible).rect.topLeft());
                }
            }
        }
        return false;
    }

private:
    QMdiArea* area_;
    QWidget* viewport_;
};

void FitWhenResized(QMdiArea* area)
{
    if (HelperOf<AreaFitter>(area) == nullptr) {
        new AreaFitter(area);
    }
}

}  // namespace

void PlaceChildWindow(QMdiSubWindow* window, PlaceRule place)
{
    QMdiArea* area = window->mdiArea();
    if (area == nullptr) {
        return;
    }
    FitWhenResized(area);
    auto* placer = HelperOf<ChildWindowPlacer>(window);
    if (placer == nullptr) {
        placer = new ChildWindowPlacer(window, std::move(place));
    } else {
        placer->SetRule(std::move(place));
    }
    placer->Place();
}

void ShowChildWindow(QMdiSubWindow* window, PlaceRule place)
{
    QMdiArea* area = window->mdiArea();
    FixChildWindowSize(window);
    PlaceChildWindow(window, std::move(place));
    window->show();
    area->setActiveSubWindow(window);
}

void SetWindowTitleOf(QWidget* content, const QString& title)
{
    content->setWindowTitle(title);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(content->parentWidget())) {
        sub->setWindowTitle(title);
    }
}

void BringWindowToFront(QWidget* content)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(content->parentWidget());
    QWidget* window = sub != nullptr ? static_cast<QWidget*>(sub) : content;
    window->show();
    if (sub != nullptr && sub->mdiArea() != nullptr) {
        sub->mdiArea()->setActiveSubWindow(sub);
    }
    window->raise();
    window->activateWindow();
}

void CloseWindowOf(QWidget* content)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(content->parentWidget())) {
        sub->close();
    } else {
        content->close();
    }
}

QPoint UpperCentre(QSize area, QSize own)
{
    return {(area.width() - own.width()) / 2,
            static_cast<int>((0.75 * area.height() - own.height()) / 2)};
}

QPoint Centre(QSize area, QSize own)
{
    return {(area.width() - own.width()) / 2, (area.height() - own.height()) / 2};
}

}  // namespace tarvelon
