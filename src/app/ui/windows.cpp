// Starts the windowed program.
#include "app/ui/windows.h"

#include "app/language.h"
#include "app/programid.h"
#include "app/startup.h"
#include "app/ui/mainwindow.h"
#include "app/ui/programicon.h"
#include "log/logclock.h"
#include "platform/shutdownsignals.h"
#include "platform/ui/focusringstyle.h"
#include "platform/ui/qtdialogs.h"
#include "session/logfile.h"
#include "session/logwords.h"

#include <QApplication>
#include <QLocale>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>

namespace tarvelon {

void StartProgram(MainWindow& window, const StartOptions& options)
{
    StartProgram(window, options, HomeIn(window.session().ProgramDirectory));
}

void StartProgram(MainWindow& window, const StartOptions& options, const Home& home)
{
    StartSession(window.session(), home);
    if (window.session().Mode == OperatingMode::ReplayMode) {
        window.OpenReplayWindow(options.logFile, options.videoFile);
    } else {
        window.Menu().Load();
        if (!options.editFile.isEmpty()) {
            window.OpenEquationFileEditor(options.editFile);
        }
    }
}

int RunWindows(int& argc, char** argv, const StartOptions& given,
               const std::function<void(MainWindow&)>& onStarted)
{
    QApplication app(argc, argv);
    const Home home = ResolveHome(given.home, QCoreApplication::applicationDirPath());
    // The settings may choose the mode and the language; the administrator's locks overrule
    // the command line.
    StartOptions options = given;
    for (const QString& note : ApplySettingsToOptions(options, home)) {
        std::fprintf(stderr, "tarvelon: %s\n", qPrintable(note));
    }
    // The windows speak the chosen language, or the user's own when the program has it.
    QString language = options.language.isEmpty()
                           ? ChooseLanguage({}, QLocale::system().uiLanguages(), AvailableLanguages())
                           : options.language;
    Translations translations;
    if (!translations.Install(language)) {
        std::fprintf(stderr, "tarvelon: the %s translation cannot be loaded; using English\n",
                     qPrintable(language));
        language = QStringLiteral("en");
        translations.Install(language);
    }
    QApplication::setWindowIcon(ProgramIcon());
    UseFocusRingStyle();
    QGuiApplication::setDesktopFileName(QLatin1String(kProgramId));
    SystemClock systemClock;
    // In replay mode the clock follows the log while an entry is replayed.
    LogFollowingClock replayClock(systemClock);
    Clock& clock = options.mode == OperatingMode::ReplayMode ? static_cast<Clock&>(replayClock)
                                                             : systemClock;
    SeededRandom random;
    QtDialogs dialogs;
    dialogs.SetMuted(options.mute);
    Session session(clock, random, dialogs);
    session.Mode = options.mode;
    session.Language = language;
    session.ProgramDirectory = home.programDirectory;
    dialogs.SetProgramDirectory(home.programDirectory);
    // The program ends at once, as a closed menu or a cancelled disk error asks; the log has
    // been written (or given up) before, and its lock goes with the program.
    session.EndProgram = [&session](int status) {
        UnlockLogFile(session);
        std::fflush(nullptr);
        std::_Exit(status);
    };

    MainWindow* mainWindow = nullptr;
    // A shutdown signal (SIGTERM, SIGHUP at the session's end, SIGINT) ends the program as Quit
    // does, whatever box is open: every box closes as cancelled first, so that none holds the
    // program; a batch of the log its disk-error box was retrying is given up.
    ShutdownSignals shutdown([&](int signal) {
        dialogs.CloseAll();
        if (mainWindow) {
            mainWindow->EndSession(SignalName(signal));
        } else {
            session.EndProgram(0);
        }
    });
    // The desktop session ending (a logout, a shutdown) asks the program to save its work.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&](QSessionManager&) {
        if (mainWindow) {
            mainWindow->EndSession(LogWords::EndedByLogout);
        }
    });
    MainWindow window(session);
    mainWindow = &window;
    dialogs.SetHost(&window);
    StartProgram(window, options, home);
    if (onStarted) {
        onStarted(window);
    }
    return app.exec();
}

}  // namespace tarvelon
