// Placeholder start of the windowed program until the main window lands.
#include "app/ui/windows.h"

#include <QApplication>
#include <QMainWindow>

namespace tarvelon {

int RunWindows(int& argc, char** argv, const StartOptions&)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TARVELON"));
    window.showMaximized();
    return app.exec();
}

}  // namespace tarvelon
