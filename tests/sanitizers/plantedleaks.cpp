// A program that draws an SVG picture as the windows do and then leaks, from its own code, a
// renderer, a painter path and a pen. Under the sanitizer stage's suppressions the three must
// still be reported: the suppressions pass over the system libraries' own leaks without
// hiding the program's.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSvgRenderer>

namespace {

const char kPicture[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
    "<style>.pan{fill:#c84;stroke:#420;stroke-width:2}</style>"
    "<path class='pan' d='M2 30 Q20 40 38 30 Z'/><circle cx='20' cy='12' r='8' fill='#48c'/></svg>";

void* volatile leaked[3];

__attribute__((noinline)) void PlantedRenderer()
{
    auto* renderer = new QSvgRenderer(QByteArray(kPicture));
    QImage image(40, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    renderer->render(&painter);
    leaked[0] = renderer;
}

__attribute__((noinline)) void PlantedPath()
{
    auto* path = new QPainterPath;
    path->addEllipse(0, 0, 10, 10);
    leaked[1] = path;
}

__attribute__((noinline)) void PlantedPen()
{
    auto* pen = new QPen(QBrush(Qt::red), 2);
    pen->setDashPattern({1, 2});
    leaked[2] = pen;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The drawing the system's libraries keep their caches and styles for, not leaked here.
    QSvgRenderer shown{QByteArray(kPicture)};
    QImage image(40, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    shown.render(&painter);
    painter.end();

    PlantedRenderer();
    PlantedPath();
    PlantedPen();
    for (void* volatile& pointer : leaked) {
        pointer = nullptr;
    }
    return 0;
}
