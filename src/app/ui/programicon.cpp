// The program's icon.
#include "app/ui/programicon.h"

#include "app/programid.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tarvelon {

QPixmap ProgramIconPixmap(int size, qreal devicePixelRatio)
{
    // Drawn here rather than by Qt's SVG icon plugin, which a system may lack.
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kProgramId)));
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(ProgramIconPixmap(size));
    }
    return icon;
}

}  // namespace tarvelon
