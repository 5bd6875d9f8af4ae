// What both kinds of artwork share: the widget and the image drawn through PaintArt.
#include "platform/ui/artwork.h"

#include <QPainter>

namespace tarvelon {

QImage ArtImage(const QString& path, const QSize& pixels)
{
    // A size with either side zero or less, such as 0 by 40, also gives the null image.
    if (!ArtExists(path) || pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised and would show wherever the artwork paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintArt(painter, path, QRectF(QPointF(0, 0), QSizeF(pixels)));
    // Painting ends before the return can move or copy the image.
    painter.end();
    return image;
}

ArtWidget::ArtWidget(const QString& path, QWidget* parent) : QWidget(parent), path_(path)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ArtWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The rectangle is in logical pixels, and the painter's device carries the screen's scale.
    PaintArt(painter, path_, QRectF(rect()));
}

}  // namespace tarvelon
