// Build tool: renders an SVG icon into a square PNG of the given size.
// Usage: rendericon SVG SIZE PNG
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

// Checks the arguments, loads the SVG, paints it over a transparent square and saves that; status
// 2 means wrong usage, 1 a failed read or write.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    bool ok = false;
    // With a wrong argument count ok stays false, so it shares the usage error with a size that is
    // no number.
    const int size = args.size() == 4 ? args.at(2).toInt(&ok) : 0;
    if (!ok || size < 1) {
        err << "usage: rendericon SVG SIZE PNG\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "rendericon: cannot read " << args.at(1) << "\n";
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // Painting has to end before the image is saved.
    painter.end();
    if (!image.save(args.at(3), "PNG")) {
        err << "rendericon: cannot write " << args.at(3) << "\n";
        return 1;
    }
    return 0;
}
