// TARVELON's start-up in standard mode exactly as the program runs it, printing the moment
// of the main menu's first painted frame.
#include "app/ui/mainmenuwindow.h"
#include "app/ui/mainwindow.h"
#include "app/ui/windows.h"
#include "startup_firstpaint.h"

int main(int argc, char** argv)
{
    FirstPaint firstPaint;
    return tarvelon::RunWindows(argc, argv, tarvelon::StartOptions{}, [&](tarvelon::MainWindow& window) {
        window.MainMenuForm()->widget()->installEventFilter(&firstPaint);
    });
}
