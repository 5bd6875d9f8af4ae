// A second, informative floor: the bare program with one text label in a child window, to
// show what the first text on screen costs (the font configuration is loaded for it).
#include "startup_firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor with a label"));
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    auto* child = new QMdiSubWindow;
    auto* label = new QLabel(QStringLiteral("Level 1"));
    child->setWidget(label);
    area->addSubWindow(child);
    child->show();
    FirstPaint firstPaint;
    label->installEventFilter(&firstPaint);
    window.showMaximized();
    return app.exec();
}
