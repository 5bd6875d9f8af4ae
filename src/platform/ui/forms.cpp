// Helpers for windows laid out in twips.
#include "platform/ui/forms.h"

#include <QPixmap>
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

void FixChildWindowSize(QWidget* child)
{
    child->setMinimumSize(0, 0);
    child->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    child->adjustSize();
    child->setFixedSize(child->sizeHint());
}

QIcon NoIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

}  // namespace tarvelon
