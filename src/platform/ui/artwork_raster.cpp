// The artwork drawn from the PNGs the build rendered from each SVG: ":/art/scales.svg" is
// ":/raster/art/scales@100.png", "@150", "@200" and "@300" (the icon has smaller sizes too).
// A rectangle is filled from the smallest of them at least as large as it, scaled smoothly,
// and the scaled image is kept for the next paint of the same size.
#include "platform/ui/artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <map>
#include <vector>

namespace tarvelon {

namespace {

struct Raster {
    int percent = 0;
    QString file;
    QImage image;  // read at its first use
};

struct Art {
    std::vector<Raster> rasters;  // by percent, smallest first
    QHash<quint64, QImage> scaled;
};

Art& Find(const QString& path)
{
    static std::map<QString, Art> arts;
    auto found = arts.find(path);
    if (found != arts.end()) {
        return found->second;
    }
    Art& art = arts[path];
    const QFileInfo svg(path);
    // ":/art/x.svg" -> folder ":/raster/art", base "x".
    QString folder = svg.path();
    folder.insert(folder.startsWith(QLatin1String(":/")) ? 2 : 0, QLatin1String("raster/"));
    const QString base = svg.completeBaseName() + QLatin1Char('@');
    for (const QString& name : QDir(folder).entryList({base + QStringLiteral("*.png")}, QDir::Files)) {
        bool ok = false;
        const int percent = name.mid(base.size()).chopped(4).toInt(&ok);
        if (ok && percent > 0) {
            art.rasters.push_back({percent, folder + QLatin1Char('/') + name, {}});
        }
    }
    std::sort(art.rasters.begin(), art.rasters.end(),
              [](const Raster& a, const Raster& b) { return a.percent < b.percent; });
    return art;
}

const QImage& Image(Raster& raster)
{
    if (raster.image.isNull()) {
        raster.image.load(raster.file);
    }
    return raster.image;
}

}  // namespace

bool ArtExists(const QString& path)
{
    return !Find(path).rasters.empty();
}

void PaintArt(QPainter& painter, const QString& path, const QRectF& rect)
{
    Art& art = Find(path);
    if (art.rasters.empty() || rect.isEmpty()) {
        return;
    }
    // The rectangle in device pixels.
    const QRectF device = painter.worldTransform().mapRect(rect);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (device.size() * ratio).toSize().expandedTo(QSize(1, 1));
    Raster* chosen = &art.rasters.back();
    for (Raster& raster : art.rasters) {
        const QImage& image = Image(raster);
        if (image.width() >= pixels.width() && image.height() >= pixels.height()) {
            chosen = &raster;
            break;
        }
    }
    const QImage& source = Image(*chosen);
    if (source.isNull()) {
        return;
    }
    const quint64 key = (quint64(pixels.width()) << 32) | quint64(pixels.height());
    QImage& scaled = art.scaled[key];
    if (scaled.isNull()) {
        scaled = source.size() == pixels
                     ? source
                     : source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, scaled);
    painter.restore();
}

}  // namespace tarvelon
