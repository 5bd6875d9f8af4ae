// Helpers for windows laid out in twips.
#include "platform/ui/forms.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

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
    return button;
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

void ShowChildWindow(QMdiSubWindow* window, const std::function<QPoint(QSize area, QSize own)>& place)
{
    QMdiArea* area = window->mdiArea();
    FixChildWindowSize(window);
    window->move(place(area->size(), window->size()));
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

}  // namespace tarvelon
