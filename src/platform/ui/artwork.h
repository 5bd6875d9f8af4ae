// The program's artwork (the scales, weights, barrels, the tick of a correct answer, the
// icon), drawn into any rectangle. A build with Qt Svg draws it from its SVG files; a build
// without (Windows) from PNGs the build rendered from them at the scale factors windows use
// (100 %, 150 %, 200 % and 300 % of their designed size), the nearest larger one scaled down.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace tarvelon {

// Draws the artwork at path (e.g. ":/art/scales.svg") stretched to rect.
void PaintArt(QPainter& painter, const QString& path, const QRectF& rect);

// The artwork at path drawn into a transparent image of pixels; a null image when there is
// no such artwork.
QImage ArtImage(const QString& path, const QSize& pixels);

// Whether the artwork at path is there to be drawn.
bool ArtExists(const QString& path);

// A widget showing one piece of artwork stretched to its size; mouse events go through it.
class ArtWidget final : public QWidget {
public:
    ArtWidget(const QString& path, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString path_;
};

}  // namespace tarvelon
