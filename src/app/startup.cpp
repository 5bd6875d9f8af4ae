// Start-up of a run.
#include "app/startup.h"

#include "app/logname.h"
#include "app/settings.h"
#include "session/logfile.h"
#include "session/logwords.h"
#include "session/sessionlog.h"

#include <QCoreApplication>
#include <QDir>

namespace tarvelon {

namespace {

// Asks until the answer is not empty; nullopt when the learner cancels.
std::optional<QString> AskUntilAnswered(Session& session, const QString& prompt)
{
    for (;;) {
        const auto answer = session.dialogs.Input(
            prompt, QCoreApplication::translate("Startup", "TARVELON Research Mode"), {});
        // Only an empty text asks again; a single space counts as an answer.
        if (!answer || !answer->isEmpty()) {
            return answer;
        }
    }
}

}  // namespace

QString ProgramDirectoryFor(const QString& home, const QString& executableDirectory)
{
    const QString directory = home.isEmpty() ? executableDirectory : home;
    // A relative directory is taken from the current one. cleanPath drops a final slash, so the
    // separator is added last: "../t/" seen from /a/b becomes "/a/t/".
    return WithDirectorySeparator(QDir::cleanPath(QDir(directory).absolutePath()));
}

void InitialiseSession(Session& session)
{
    session.DecimalPlaces = 5;
    session.Score = 0;
    session.Level = 1;
    session.FilePuzzleCount = 0;
    session.MaxLevel = 18;
    session.SessionStartTime = session.clock.Now();
    session.SessionStartSteady = session.clock.SteadySeconds();
    session.FeedbackEnabled = false;
    // A first value only: ReadStartSettings puts home.logDirectory in its place before the
    // settings are read.
    session.LogDirectory = WithDirectorySeparator(session.ProgramDirectory);
    session.LogFileName = QStringLiteral("logfile.txt");
}

void OpenResearchSession(Session& session)
{
    if (session.Mode != OperatingMode::ResearchMode) {
        return;
    }
    // Comes before the first entry, because the lock may change the name of the log.
    LockLogFile(session);
    // The session starts now, after any box about a log in use: "Start: " says this moment
    // and its stamp, the first, is 0.
    session.SessionStartTime = session.clock.Now();
    session.SessionStartSteady = session.clock.SteadySeconds();
    const DateTime now = session.SessionStartTime;
    LogInput(session, LogWords::Start + ShortDateText(now) + QStringLiteral(", ") +
                          LongTimeText(now));
    LogInput(session, LogWords::Feedback +
                          (session.FeedbackEnabled ? LogWords::FeedbackOn : LogWords::FeedbackOff));
    LogInput(session, LogWords::Language + session.Language);
    LogInput(session, LogWords::Version + QLatin1String(TARVELON_VERSION));
    LogInput(session, LogWords::Mode + LogWords::ResearchModeName);
    // A research session without a class or names is no session: Cancel ends the program
    // before anything is written, and the log's lock goes with it.
    const auto className = AskUntilAnswered(session, QCoreApplication::translate("Startup", "Enter your class:"));
    const auto names =
        className ? AskUntilAnswered(session, QCoreApplication::translate("Startup", "Enter your name(s):"))
                  : std::nullopt;
    if (!names) {
        // Drops the entries from Start to Mode made above, so that EndProgram finds none of them
        // to write.
        session.Log.LogCount = 0;
        session.EndProgram(0);
        return;
    }
    LogInput(session, LogWords::Class + *className);
    LogInput(session, LogWords::Students + *names);
}

void StartSession(Session& session)
{
    StartSession(session, HomeIn(session.ProgramDirectory));
}

QString ReadStartSettings(Session& session, const Home& home)
{
    // The order matters: the first values would wipe out anything read earlier, the locks must
    // come after the file they overrule, and the name is expanded last because a lock may have set
    // it.
    InitialiseSession(session);
    session.LogDirectory = home.logDirectory;
    ReadSettings(session, home.settingsDirectories, home.logDirectory);
    ApplyLockedSettings(session, ReadLockedSettings(home.lockDirectories), home.logDirectory);
    const QString nameAsSet = session.LogFileName;
    if (session.Mode == OperatingMode::ResearchMode) {
        // The fields come from the time InitialiseSession read; OpenResearchSession reads the
        // clock again later, so the name may be slightly older than the log's "Start: " entry.
        session.LogFileName =
            ExpandLogFileName(nameAsSet, CurrentLogNameFields(session.SessionStartTime));
    }
    return nameAsSet;
}

void StartSession(Session& session, const Home& home)
{
    ReadStartSettings(session, home);
    // Only the default folder is made here, not another one chosen in the settings, and it is made
    // before OpenResearchSession locks a file in it.
    if (session.Mode == OperatingMode::ResearchMode && session.LogDirectory == home.logDirectory &&
        home.logDirectory != home.programDirectory) {
        MakePrivateFolder(home.logDirectory);
    }
    OpenResearchSession(session);
}

}  // namespace tarvelon
