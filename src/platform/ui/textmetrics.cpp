// Measuring text.
#include "platform/ui/textmetrics.h"

#include "platform/twips.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRect>
#include <QWidget>

#include <climits>

namespace tarvelon {

// Every measurement asks Qt's font metrics afresh for the font passed in and nothing is cached, so
// callers must pass the font they draw with; the twip width is the whole-pixel width converted.
int TextWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

double ExactTextWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

int TextWidthTwips(const QWidget* widget, const QFont& font, const QString& text)
{
    return PixelsToTwips(TextWidth(font, text), widget != nullptr ? widget->logicalDpiX() : 96.0);
}

int LineHeight(const QFont& font)
{
    return QFontMetrics(font).lineSpacing();
}

int WrappedTextHeight(const QFont& font, const QString& text, int width)
{
    if (text.isEmpty()) {
        return 0;
    }
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text).height();
}

QString CaptionText(const QString& caption)
{
    QString text = caption;
    // A doubled '&' is parked as a control character while the single marks are removed, then put
    // back as one: "A&&B &C" becomes "A&B C".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

}  // namespace tarvelon
