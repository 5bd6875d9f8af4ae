// Main of the GUI test programs: a QApplication on the offscreen platform, with the program's
// icon, focus ring and English texts as the program itself sets them.
#include "app/language.h"
#include "app/ui/programicon.h"
#include "platform/ui/focusringstyle.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // English as the program speaks it, with the forms of its texts that carry a count.
    tarvelon::Translations english;
    english.Install(QStringLiteral("en"));
    QApplication::setWindowIcon(tarvelon::ProgramIcon());
    tarvelon::UseFocusRingStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
