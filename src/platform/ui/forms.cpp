// Twips as pixels, controls placed by twips, the windows' fonts, and labels sized to their texts.
// The other helpers of forms.h live by job beside it: buttons, buttonfit, readers,
// announcements and childwindows.
#include "platform/ui/forms.h"

#include <QLabel>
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

}  // namespace tarvelon
