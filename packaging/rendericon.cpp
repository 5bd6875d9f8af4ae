// Build tool: renders an SVG into a PNG.
// Usage: rendericon SVG SIZE PNG            a square PNG of SIZE pixels (the icons)
//        rendericon --percent SVG PERCENT PNG  the SVG's own size scaled by PERCENT (the
//                                          pictures of a build without an SVG renderer)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cmath>

int main(int argc, char** argv)
{
    // The artwork's numbers are text, which needs the fonts of a GUI application; no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    QTextStream err(stderr);
    const bool byPercent = args.size() > 1 && args.at(1) == QLatin1String("--percent");
    if (byPercent) {
        args.removeAt(1);
    }
    bool ok = false;
    const int number = args.size() == 4 ? args.at(2).toInt(&ok) : 0;
    if (!ok || number < 1) {
        err << "usage: rendericon SVG SIZE PNG\n       rendericon --percent SVG PERCENT PNG\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "rendericon: cannot read " << args.at(1) << "\n";
        return 1;
    }
    QSize size(number, number);
    if (byPercent) {
        const QSize own = renderer.defaultSize();
        size = QSize(std::max(1, int(std::lround(own.width() * number / 100.0))),
                     std::max(1, int(std::lround(own.height() * number / 100.0))));
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(args.at(3), "PNG")) {
        err << "rendericon: cannot write " << args.at(3) << "\n";
        return 1;
    }
    return 0;
}
