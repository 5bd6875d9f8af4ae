// The program's icon.
#include "app/ui/programicon.h"

#include "app/programid.h"
#include "platform/ui/artwork.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace tarvelon {

namespace {

QString IconFile()
{
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kProgramId));
}

QPixmap Draw(int pixels)
{
    return QPixmap::fromImage(ArtImage(IconFile(), QSize(pixels, pixels)));
}

// Draws the icon at the sizes the windows ask for, each once, and keeps each size once drawn.
// Drawn here rather than by Qt's SVG icon plugin, which a system may lack.
class ProgramIconEngine final : public QIconEngine {
public:
    ProgramIconEngine() = default;
    ProgramIconEngine(const ProgramIconEngine& other)
        : QIconEngine(other), drawn_(other.drawn_)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int pixels = qMin(size.width(), size.height());
        if (pixels <= 0) {
            return {};
        }
        QPixmap& normal = drawn_[pixels];
        if (normal.isNull()) {
            normal = Draw(pixels);
        }
        // A disabled or selected icon as Qt derives it from the normal one.
        return mode == QIcon::Normal ? normal : QIcon(normal).pixmap(normal.size(), mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // The sizes a window system is handed for title bars and task switchers; any other size
    // is drawn when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("TarvelonProgramIcon"); }

private:
    QHash<int, QPixmap> drawn_;
};

}  // namespace

QPixmap ProgramIconPixmap(int size, qreal devicePixelRatio)
{
    QPixmap pixmap = Draw(qRound(size * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ProgramIcon()
{
    return QIcon(new ProgramIconEngine);
}

}  // namespace tarvelon
