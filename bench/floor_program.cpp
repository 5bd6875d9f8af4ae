// The floor of the start-up benchmark: a bare Qt program showing a maximised main window
// with an MDI area; prints the moment of the area's first painted frame.
#include "startup_firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    FirstPaint firstPaint;
    area->viewport()->installEventFilter(&firstPaint);
    window.showMaximized();
    return app.exec();
}
