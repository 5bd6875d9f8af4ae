// The log's words between writer and reader: a class played on the windows' models writes
// every word its actions call for, and the replay reads each of them back to the same standing.
#include "app/headlesswindows.h"
#include "log/replay.h"
#include "log/sectionreport.h"
#include "scriptedclass.h"
#include "session/logwords.h"
#include "session/scoring.h"
#include "sessiontest.h"
#include "tunepause.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelon;

TEST(LogWords, AClassWritesEveryWordAndTheReplayReadsItBackToTheSameStanding)
{
    QTemporaryDir dir;
    tarvelon::testing::ScriptedClassOptions options;
    options.puzzles = 200;
    options.seed = 5;
    const auto played = [&] {
        const tarvelon::testing::ScopedTunePause quick(std::chrono::milliseconds(0));
        return tarvelon::testing::PlayScriptedClass(dir.path(), options);
    }();
    const QStringList written = tarvelon::testing::LogFileTexts(played.log);

    // Every word a class in front of the main menu and the two screens writes (a file of
    // equations and word problems' answers are not part of this class's play).
    const QLatin1String words[] = {
        LogWords::Start, LogWords::Class, LogWords::Students, LogWords::Separator,
        LogWords::LevelLogged, LogWords::LevelChanged, LogWords::Solve, LogWords::Puzzle,
        LogWords::EnterAnEquation, LogWords::About, LogWords::Quit, LogWords::Entry,
        LogWords::EquationError, LogWords::Escape, LogWords::Guess, LogWords::TakeOffWeights,
        LogWords::TakeOffBarrels, LogWords::Subtract, LogWords::Add, LogWords::Continue,
        LogWords::BalanceGiveUp, LogWords::AlgebraGiveUp,
    };
    for (const QLatin1String word : words) {
        const bool found = std::any_of(written.begin(), written.end(), [&](const QString& text) {
            return text.startsWith(word);
        });
        EXPECT_TRUE(found) << "never written: \"" << word.data() << '"';
    }
    EXPECT_TRUE(written.contains(QString(LogWords::BalanceGiveUp)));
    EXPECT_TRUE(written.contains(QString(LogWords::AlgebraGiveUp)));
    // The report counts entries it does not know: none of what a class writes is one.
    for (const QString& text : written) {
        EXPECT_TRUE(LogWords::IsKnownEntry(text)) << text.toStdString();
    }
    for (const char* unknown : {"Foo: bar", "Solved", "level: 3", "=== ", " Guess"}) {
        EXPECT_FALSE(LogWords::IsKnownEntry(QString::fromUtf8(unknown))) << unknown;
    }

    ReplaySession replaying;
    Session& session = replaying.session;
    HeadlessWindows windows(session);
    ReplayModel replay(session, windows, &replaying.clock);
    replay.Start();
    ASSERT_TRUE(replay.LoadLog(played.log));
    const std::vector<SectionRow> rows = ReplaySections(replay.Player());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().score, played.score);
    EXPECT_EQ(rows.back().levelAfter, played.level);
    EXPECT_TRUE(replaying.dialogs.messages.isEmpty()) << replaying.dialogs.messages.join(QLatin1Char('\n')).toStdString();
}
