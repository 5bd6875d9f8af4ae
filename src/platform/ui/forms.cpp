// Helpers for windows laid out in twips.
#include "platform/ui/forms.h"

#include "platform/ui/textmetrics.h"
#include "platform/windowplace.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace tarvelon {

int Px(const QWidget* widget, int twips)
{
    return TwipsToPixels(twips, widget ? widget->logicalDpiX() : 96.0);
}

void PlaceAt(QWidget* control, const TwipRect& rect)
{
    const QWidget* reference = control->parentWidget() ? control->parentWidget() : control;
    control->move(Px(reference, rect.left), Px(reference, rect.top));
    if (rect.width > 0 && rect.height > 0) {
        control->setFixedSize(Px(reference, rect.width), Px(reference, rect.height));
    } else {
        control->adjustSize();
    }
}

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

namespace {

const char* const DesignedProperty = "tarvelonDesignedGeometry";

// The room a caption needs inside a button: for a push button the text and a little margin.
int CaptionRoom(const QAbstractButton* button)
{
    const QString caption = CaptionText(button->text());
    if (std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
        return 0;  // a face (a symbol drawn for its button), not a word
    }
    if (qobject_cast<const QPushButton*>(button) == nullptr) {
        return button->sizeHint().width();  // a check box: its box, a gap and its text
    }
    return TextWidth(button->font(), caption) + 12;
}

}  // namespace

void SetDesignedPlace(QWidget* control, const QRect& place)
{
    control->setProperty(DesignedProperty, place);
    control->setGeometry(place);
}

void FitButtonTexts(QWidget* root)
{
    QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    if (auto* own = qobject_cast<QAbstractButton*>(root)) {
        buttons.prepend(own);
    }
    // Each button at its designed place, widened about its middle where its caption needs it.
    for (QAbstractButton* button : buttons) {
        if (!button->property(DesignedProperty).isValid()) {
            button->setProperty(DesignedProperty, button->geometry());
        }
        const QRect designed = button->property(DesignedProperty).toRect();
        QRect place = designed;
        const int needed = CaptionRoom(button);
        if (!button->text().isEmpty() && needed > designed.width()) {
            place.setLeft(designed.center().x() - needed / 2);
            place.setWidth(needed);
            if (const QWidget* parent = button->parentWidget()) {
                place.moveLeft(std::clamp(place.left(), 0, std::max(0, parent->width() - place.width())));
            }
        }
        if (button->minimumSize() == button->maximumSize()) {
            button->setFixedSize(place.size());
        }
        button->setGeometry(place);
    }
    // Buttons of one row that a widening made overlap are pushed apart, each by half where the
    // parent has room on both sides; a few rounds settle a push that made another overlap.
    for (int round = 0; round < 4; ++round) {
        bool moved = false;
        for (QAbstractButton* a : buttons) {
            for (QAbstractButton* b : buttons) {
                if (a == b || a->parentWidget() != b->parentWidget() || a->x() > b->x()) {
                    continue;
                }
                const QRect designedA = a->property(DesignedProperty).toRect();
                const QRect designedB = b->property(DesignedProperty).toRect();
                if (designedA.intersects(designedB) || !a->geometry().intersects(b->geometry())) {
                    continue;
                }
                const int overlap = a->geometry().right() + 4 - b->geometry().left();
                const int parentWidth = a->parentWidget() != nullptr ? a->parentWidget()->width() : INT_MAX;
                const int right = std::clamp(overlap / 2, 0, std::max(0, parentWidth - b->geometry().right() - 1));
                const int left = std::min(overlap - right, a->x());
                a->move(a->x() - left, a->y());
                b->move(b->x() + right + (overlap - right - left), b->y());
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
}

namespace {

const char* const ReadAsOneProperty = "tarvelonReadAsOne";
const char* const HiddenProperty = "tarvelonHiddenFromReaders";

// A widget read as one text: no children.
class OneTextAccessible final : public QAccessibleWidget {
public:
    explicit OneTextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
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
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

QAccessibleInterface* MarkedWidgets(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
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

void SetTwipGeometry(QWidget* widget, const TwipRect& rect)
{
    widget->setGeometry(Px(widget, rect.left), Px(widget, rect.top), Px(widget, rect.width),
                        Px(widget, rect.height));
}

QFont FormFont()
{
    // The narrow sans of the fonts the program installs: captions then fit the button and
    // label widths the layouts give, which the wider default sans overflows.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

QFont ArialFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont SizedFont(QFont font, double points, bool bold)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void SetSizedText(QLabel* label, const QString& text)
{
    if (label->text() != text) {
        label->setText(text);
    }
    label->adjustSize();
}

void ShowFeedback(QLabel* label, const QString& text)
{
    const bool changed = label->text() != text;
    SetSizedText(label, text);
    if (changed) {
        Announce(label, text);
    }
}

void FixChildWindowSize(QWidget* child)
{
    child->setMinimumSize(0, 0);
    child->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    child->adjustSize();
    child->setFixedSize(child->sizeHint());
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
