// The artwork drawn from its SVG files, one renderer per file, kept for the program's life.
#include "platform/ui/artwork.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <memory>

namespace tarvelon {

namespace {

QSvgRenderer& Renderer(const QString& path)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    std::unique_ptr<QSvgRenderer>& renderer = renderers[path];
    if (!renderer) {
        renderer = std::make_unique<QSvgRenderer>(path);
    }
    return *renderer;
}

}  // namespace

bool ArtExists(const QString& path)
{
    return QFile::exists(path);
}

void PaintArt(QPainter& painter, const QString& path, const QRectF& rect)
{
    Renderer(path).render(&painter, rect);
}

}  // namespace tarvelon
