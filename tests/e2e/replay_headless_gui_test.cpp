// The replay on the windows' models against the replay on the real windows: the same rows
// section by section and the same messages shown at every step, for the repository's logs and
// a long generated class; and `tarvelon report` without any display prints what it printed
// when it replayed on windows.
#include "app/headlesswindows.h"
#include "app/ui/mainwindow.h"
#include "app/ui/replaywindows.h"
#include "guisession.h"
#include "log/replay.h"
#include "log/sectionreport.h"
#include "scriptedclass.h"
#include "sectionrowtext.h"
#include "tunepause.h"
#include "session/scoring.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

using tarvelon::testing::RowText;

// What a replay showed: one line per step (score, level, the screen, its feedback and
// entry panel, the messages that appeared) and one row per section.
struct Replayed {
    QStringList steps;
    QStringList rows;
};

// Both kinds of replay run through this one body, so a difference in the result can come only from
// the host. makeHost takes the session and returns an owning pointer to an object whose Host()
// gives the ReplayHost.
template <typename MakeHost> Replayed ReplayLog(const QString& path, MakeHost makeHost)
{
    ReplaySession replaying;
    Session& session = replaying.session;
    // A reference, not a copy: each step line below joins the list as it stands at that step.
    const QStringList& messages = replaying.dialogs.messages;
    Replayed replayed;
    // Declared after the session and before the replay, so destruction runs the other way: the
    // replay goes first, then the host it refers to, then the session.
    auto host = makeHost(session);
    ReplayModel replay(session, host->Host(), &replaying.clock);
    replay.Start();
    EXPECT_TRUE(replay.LoadLog(path)) << path.toStdString();
    // Set before ReplaySections is handed the player, so that the steps played there are recorded.
    // Without a current puzzle screen the line still appears, with "-", empty texts and 0 in the
    // screen's places, so the step counts stay comparable.
    replay.Player().StepDone = [&](int entry, bool costly) {
        const PuzzleScreen* screen = session.CurrentPuzzleScreen();
        replayed.steps << QStringLiteral("%1 %2 score %3 level %4 %5 [%6] entry %7:%8 messages %9")
                              .arg(entry)
                              .arg(costly)
                              .arg(session.Score)
                              .arg(session.Level)
                              .arg(screen ? screen->Name() : QStringLiteral("-"))
                              .arg(screen ? screen->FeedbackText() : QString())
                              .arg(screen ? screen->EntryControlsVisible() : false)
                              .arg(screen ? screen->WhereNext() : QString())
                              .arg(messages.join(QLatin1Char('|')));
    };
    for (const SectionRow& row : ReplaySections(replay.Player())) {
        replayed.rows << RowText(row);
    }
    replay.Start();
    tarvelon::testing::ProcessDeletes();
    return replayed;
}

struct OnWindows {
    explicit OnWindows(Session& session) : window(session), windows(window) {}
    ReplayHost& Host() { return windows; }
    // Must stay above windows: members are built in the order of declaration, and windows is
    // constructed from this window.
    MainWindow window;
    ReplayWindows windows;
};

// Has the same shape as OnWindows, a constructor from the session and Host(), which is all that
// ReplayLog asks of it.
struct OnModels {
    explicit OnModels(Session& session) : windows(session) {}
    ReplayHost& Host() { return windows; }
    HeadlessWindows windows;
};

QStringList RepositoryLogs()
{
    QStringList logs;
    const QDir dir(QStringLiteral(TARVELON_TEST_DATA "/logs"));
    // Sorted by name, so the order of the logs does not depend on the file system; subfolders are
    // not searched.
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        logs << dir.filePath(name);
    }
    return logs;
}

// The rows of the log replayed as a stream, as the report replays it.
QStringList StreamedRows(const QString& path)
{
    ReplaySession replaying;
    Session& session = replaying.session;
    QStringList rows;
    {
        // The inner block destroys the player and the windows while the session still lives, and
        // before ProcessDeletes runs.
        HeadlessWindows windows(session);
        EntryPlayer player(session, windows, &replaying.clock);
        player.Clear();
        LogStreamReader reader(path);
        StreamSections(reader, player, session, replaying.dialogs.messages,
                       [&](const SectionRow& row, const LogHeader&) { rows << RowText(row); });
        player.Clear();
    }
    tarvelon::testing::ProcessDeletes();
    return rows;
}

// The replay on windows is the reference for both other ways. A failed ASSERT leaves only this
// function, so a caller looping over logs goes on to the next one.
void ExpectSameReplay(const QString& log)
{
    const Replayed windows = ReplayLog(log, [](Session& s) { return std::make_unique<OnWindows>(s); });
    const Replayed models = ReplayLog(log, [](Session& s) { return std::make_unique<OnModels>(s); });
    // Without this, replays that all gave no rows would compare equal and pass.
    ASSERT_FALSE(windows.rows.isEmpty()) << log.toStdString();
    EXPECT_EQ(models.rows, windows.rows) << log.toStdString();
    EXPECT_EQ(StreamedRows(log), windows.rows) << log.toStdString();
    // Equal sizes keep the index below in range for both lists; the loop then stops at the first
    // step that differs.
    ASSERT_EQ(models.steps.size(), windows.steps.size()) << log.toStdString();
    for (qsizetype i = 0; i < windows.steps.size(); ++i) {
        ASSERT_EQ(models.steps[i], windows.steps[i]) << log.toStdString() << " step " << i;
    }
}

}  // namespace

TEST(HeadlessReplay, RepositoryLogsReplayAlikeOnModelsAndOnWindows)
{
    const QStringList logs = RepositoryLogs();
    // A wrong or empty folder gives an empty list, and the loop would then pass without replaying
    // anything.
    ASSERT_GE(logs.size(), 5);
    for (const QString& log : logs) {
        ExpectSameReplay(log);
    }
}

TEST(HeadlessReplay, ALongGeneratedClassReplaysAlikeOnModelsAndOnWindows)
{
    const tarvelon::testing::ScopedTunePause quick(std::chrono::milliseconds(0));
    // Must outlive the replays: the folder is deleted with this object.
    QTemporaryDir dir;
    tarvelon::testing::ScriptedClassOptions options;
    options.puzzles = 250;
    options.seed = 11;
    const QString log = tarvelon::testing::PlayScriptedClass(dir.path(), options).log;
    ExpectSameReplay(log);
}

TEST(HeadlessReplay, ReportWithoutADisplayPrintsWhatItPrintedOnWindows)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A Qt GUI application aborts when its platform plugin cannot be loaded, so a report that
    // still created one would fail here even on a machine with a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const QString& log : RepositoryLogs()) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(tarvelon::testing::TarvelonProgram(),
                      {QStringLiteral("report"), QStringLiteral("--json"), log});
        // Also false when the program could not be started, not only after 60 seconds.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << log.toStdString();
        QString out = QString::fromUtf8(process.readAllStandardOutput());
        // The path depends on where the repository lies, so "log": "/some/where/logs/a.txt"
        // becomes "log": "LOG" in every row before the comparison.
        out.replace(QRegularExpression(QStringLiteral("\"log\": \"[^\"]*\"")),
                    QStringLiteral("\"log\": \"LOG\""));
        // For logs/a.txt this is logs/../reports/a.jsonl. Only the last suffix is dropped, so
        // a.b.txt would look for a.b.jsonl. Each log in the folder needs such a file, or the test
        // stops at the next line.
        QFile expected(QFileInfo(log).dir().filePath(
            QStringLiteral("../reports/%1.jsonl").arg(QFileInfo(log).completeBaseName())));
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << expected.fileName().toStdString();
        EXPECT_EQ(out, QString::fromUtf8(expected.readAll())) << log.toStdString();
    }
}
