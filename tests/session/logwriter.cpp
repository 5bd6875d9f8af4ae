// A copy of the program's research start-up for tests that run several at once:
//
//   session_logwriter HOME ENTRIES PAUSE_MS
//
// Starts a research session with HOME as the program's directory, answering the class and
// name prompts, and prints each message box it was shown as "message: TEXT", then "log: NAME"
// and "ready". After a line on standard input it logs "Entry: 1" … "Entry: ENTRIES", each
// followed by the separator (so each is a write of its own), PAUSE_MS apart, then quits as the
// menu's Quit does.
#include "app/startup.h"
#include "fakedialogs.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/logfile.h"
#include "session/sessionlog.h"

#include <QString>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace tarvelon;
    if (argc != 4) {
        std::fprintf(stderr, "usage: session_logwriter HOME ENTRIES PAUSE_MS\n");
        return 2;
    }
    const QString home = QString::fromLocal8Bit(argv[1]);
    const int entries = std::atoi(argv[2]);
    const int pause = std::atoi(argv[3]);

    SystemClock clock;
    SeededRandom random;
    testing::FakeDialogs dialogs;
    dialogs.inputAnswers = {QStringLiteral("7b"), QStringLiteral("Ann")};
    Session session(clock, random, dialogs);
    session.Mode = OperatingMode::ResearchMode;
    session.ProgramDirectory = WithDirectorySeparator(home);
    session.EndProgram = [&session](int status) {
        UnlockLogFile(session);
        std::fflush(nullptr);
        std::_Exit(status);
    };
    StartSession(session);

    for (const auto& shown : dialogs.shown) {
        if (shown.kind == QLatin1String("message")) {
            std::printf("message: %s\n", qPrintable(QString(shown.text).replace('\n', ' ')));
        }
    }
    std::printf("log: %s\nready\n", qPrintable(session.LogFileName));
    std::fflush(stdout);

    std::string go;
    std::getline(std::cin, go);
    for (int i = 1; i <= entries; ++i) {
        LogInput(session, QStringLiteral("Entry: %1").arg(i));
        LogInput(session, LogSeparator());
        QThread::msleep(pause);
    }
    LogInput(session, QStringLiteral("Quit"));
    LogInput(session, QString());
    session.EndProgram(0);
}
