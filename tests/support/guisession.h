// For the tests on real windows: screenshots for people to look at, the deletes Qt defers, the
// built program, and the main window started in research mode over a fresh home directory.
#pragma once

#include "session/session.h"
#include "app/ui/mainmenuwindow.h"
#include "app/ui/mainwindow.h"
#include "app/ui/windows.h"
#include "screens/ui/algebrapicture.h"
#include "screens/ui/balancepicture.h"
#include "sessiontest.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <algorithm>
#include <QMdiArea>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tarvelon::testing {

// Saves a picture of widget as name in the screenshots directory.
inline bool SaveScreenshot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(TARVELON_SCREENS_DIR));
    return widget->grab().save(QStringLiteral(TARVELON_SCREENS_DIR "/") + name);
}

// Deletes the widgets that closed themselves.
inline void ProcessDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tarvelon program built beside the tests.
inline QString TarvelonProgram()
{
    return QDir(QStringLiteral(TARVELON_SCREENS_DIR "/..")).absoluteFilePath(QStringLiteral("tarvelon"));
}

// The main window started in research mode in a fresh home directory; the input dialogs answer
// the class and the students, and the controls of the open puzzle screen are found by name.
class ResearchWindowTest : public ::testing::Test {
protected:
    ResearchWindowTest(const QString& className, const QString& students, QSize size)
    {
        session.ProgramDirectory = home.path() + QLatin1Char('/');
        session.EndProgram = [this](int status) { ended = status; };
        dialogs.inputAnswers = {className, students};
        session.Mode = OperatingMode::ResearchMode;
        window = std::make_unique<MainWindow>(session);
        StartOptions options;
        options.mode = OperatingMode::ResearchMode;
        StartProgram(*window, options);
        window->resize(size);
        QApplication::processEvents();
    }

    MainMenuWindow* Menu() const { return window->MainMenuForm(); }
    PuzzleScreen* Screen() const { return session.CurrentPuzzleScreen(); }

    // A control of the current puzzle screen.
    QWidget* Control(const QString& name) const
    {
        for (AlgebraPicture* algebra : window->Area()->findChildren<AlgebraPicture*>()) {
            if (&algebra->Screen() == Screen()) {
                return algebra->Control(name);
            }
        }
        for (BalancePicture* balance : window->Area()->findChildren<BalancePicture*>()) {
            if (&balance->Screen() == Screen()) {
                return balance->Control(name);
            }
        }
        return nullptr;
    }

    void Click(const QString& name)
    {
        QWidget* control = Control(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        QTest::mouseClick(control, Qt::LeftButton);
    }

    // Types text into the named box and presses Enter. Characters beyond ASCII, which the
    // test library cannot press as keys, arrive as an input method gives them.
    void Type(const QString& name, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(name));
        ASSERT_NE(edit, nullptr) << name.toStdString();
        edit->setFocus();
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii) {
            QTest::keyClicks(edit, text);
        } else {
            edit->insert(text);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Presses Continue on a solved puzzle and lets its window go.
    void Continue()
    {
        Click(QStringLiteral("Continue"));
        ProcessDeletes();
    }

    // The entries written to the log file so far.
    QStringList LogFile() const { return LogFileTexts(home.filePath(QStringLiteral("logfile.txt"))); }

    QTemporaryDir home;
    ManualClock clock{46000.5};
    ScriptedRandom random{{0.5}};
    FakeDialogs dialogs;
    Session session{clock, random, dialogs};
    std::unique_ptr<MainWindow> window;
    int ended = -1;
};

}  // namespace tarvelon::testing
