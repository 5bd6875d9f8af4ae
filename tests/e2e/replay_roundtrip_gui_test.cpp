// The round trip of a research session: a scripted class on the real windows writes a log;
// replaying that log step by step gives the same score and level after every section, and
// `tarvelon report --json` prints the same figures.
#include "guisession.h"
#include "log/logclock.h"
#include "log/ui/replaywindow.h"
#include "app/ui/replaywindows.h"
#include "platform/numbers.h"
#include "puzzles/generator.h"
#include "puzzles/ui/enterequationdialog.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// The class's figures at the end of one section. The defaulted comparison lets whole lists of them
// be checked with a single EXPECT_EQ.
struct Standing {
    int score;
    int level;
    friend bool operator==(const Standing&, const Standing&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Standing; a failed comparison then prints readable figures instead of raw bytes.
void PrintTo(const Standing& s, std::ostream* os) { *os << "score " << s.score << ", level " << s.level; }

// Draws of a seeded sequence, kept so that a scripted sequence can give them again.
class RecordingRandom final : public Random {
public:
    explicit RecordingRandom(std::uint64_t seed) : inner_(seed) {}
    // emplace_back returns a reference to the element just added, so the value handed to the
    // generator is exactly the one recorded.
    double Next() override { return drawn.emplace_back(inner_.Next()); }
    // Does nothing, so that the recorded draws remain one unbroken sequence from the seed given at
    // construction.
    void Reseed() override {}
    std::vector<double> drawn;

private:
    SeededRandom inner_;
};

// Draws with which the generator writes a level 12 puzzle with an empty side (" = 4b + 3").
std::vector<double> EmptySideDraws()
{
    // Seeds are tried in a fixed order, so every run settles on the same puzzle. Each seed gets a
    // fresh recorder, which keeps the draws of rejected puzzles out of the result.
    for (std::uint64_t seed = 1; seed < 200000; ++seed) {
        RecordingRandom random(seed);
        const GeneratedPuzzle puzzle = MakePuzzle(12, random);
        if (puzzle.Text.startsWith(QLatin1String(" = ")) || puzzle.Text.endsWith(QLatin1String(" = "))) {
            return random.drawn;
        }
    }
    // An empty list means that no seed gave such a puzzle; the caller has to check for it before
    // scripting the draws.
    return {};
}

class ReplayRoundTrip : public tarvelon::testing::ResearchWindowTest {
protected:
    ReplayRoundTrip()
        : ResearchWindowTest(QStringLiteral("4a"), QStringLiteral("Ann and Bo"), {1600, 900})
    {
    }

    // One timed entry by the class: the clock moves on first, so the click and the typing both
    // happen seven seconds after the previous action.
    void Act(const QString& button, const QString& value)
    {
        clock.AdvanceSeconds(7);
        Click(button);
        Type(QStringLiteral("EntrySpace"), value);
    }

    // The section ends: the class's standing is noted.
    void Note() { standings.push_back({session.Score, session.Level}); }

    // Hides the base class's method of the same name, so the call inside must stay qualified or it
    // would recurse. The standing is noted after the base call, once the section's result has been
    // settled.
    void Continue()
    {
        clock.AdvanceSeconds(3);
        ResearchWindowTest::Continue();
        Note();
    }

    void Solve()
    {
        clock.AdvanceSeconds(5);
        QTest::mouseClick(Menu()->SolveAPuzzle(), Qt::LeftButton);
        ASSERT_NE(Screen(), nullptr);
    }

    // One element per finished section, in order. The replay and the report are matched against it
    // by position, so a section that ends without exactly one Note shifts all later comparisons.
    std::vector<Standing> standings;
};

TEST_F(ReplayRoundTrip, ReplayAndReportReproduceEverySection)
{
    // A balance puzzle with take-offs and a wrong guess.
    window->Menu().SetLevelScrollValue(3);
    random.Set({0.3, 0.6, 0.1, 0.8, 0.45, 0.7});
    Solve();
    ASSERT_EQ(Screen()->Name(), "BalancePicture");
    const float weights = std::min(session.Weights[1], session.Weights[2]);
    const float barrels = std::min(session.Barrels[1], session.Barrels[2]);
    const QString answer3 = SingleText(session.PuzzleAnswer);
    ASSERT_GT(weights, 0);
    ASSERT_GT(barrels, 0);
    Act(QStringLiteral("TakeOffWeights"), SingleText(weights));
    Act(QStringLiteral("TakeOffBarrels"), SingleText(barrels));
    Act(QStringLiteral("Guess"), SingleText(session.PuzzleAnswer + 1));
    EXPECT_FALSE(session.PuzzleSolved);
    Act(QStringLiteral("Guess"), answer3);
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();

    // Another at the same level: the score now earns a time bonus, which the replay must
    // compute from the class's times, not from the researcher's.
    random.Set({0.7, 0.2, 0.5, 0.3, 0.9, 0.15});
    Solve();
    ASSERT_EQ(Screen()->Name(), "BalancePicture");
    Act(QStringLiteral("Guess"), SingleText(session.PuzzleAnswer));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();
    ASSERT_GT(session.Score, 215);
    ASSERT_LT(session.Score, 245);

    // A level 8 puzzle with "-".
    window->Menu().SetLevelScrollValue(8);
    random.Set({0.2, 0.7, 0.4, 0.9, 0.35, 0.6});
    Solve();
    ASSERT_EQ(Screen()->Name(), "BalancePicture");
    const QString answer8 = SingleText(session.PuzzleAnswer);
    Act(QStringLiteral("TakeAway"), QStringLiteral("1"));
    Act(QStringLiteral("Guess"), answer8);
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();

    // An entered equation refused once, then accepted.
    clock.AdvanceSeconds(4);
    QTest::mouseClick(Menu()->EnterAnEquation(), Qt::LeftButton);
    auto* dialog = window->Area()->findChild<EnterEquationDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->EquationEntryEdit(), QStringLiteral("b = 3x"));
    QTest::keyClick(dialog->EquationEntryEdit(), Qt::Key_Return);
    ASSERT_EQ(Screen(), nullptr);
    dialog->EquationEntryEdit()->clear();
    QTest::keyClicks(dialog->EquationEntryEdit(), QStringLiteral("3b + 5 = 2b + 9"));
    QTest::keyClick(dialog->EquationEntryEdit(), Qt::Key_Return);
    ASSERT_NE(Screen(), nullptr);
    Act(QStringLiteral("Guess"), QStringLiteral("4"));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();

    // An equation with a third, first too long for the box, then typed with a typographic
    // minus; answered with a text too long for the entry box, then in full-width digits.
    clock.AdvanceSeconds(4);
    QTest::mouseClick(Menu()->EnterAnEquation(), Qt::LeftButton);
    dialog = window->Area()->findChild<EnterEquationDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->EquationEntryEdit(), QStringLiteral("x/3 = ") + QString(70, QLatin1Char('5')));
    QTest::keyClick(dialog->EquationEntryEdit(), Qt::Key_Return);
    ASSERT_EQ(Screen(), nullptr);
    dialog->EquationEntryEdit()->clear();
    dialog->EquationEntryEdit()->insert(QString::fromUtf16(u"x/3 \u2212 1 = 4"));
    QTest::keyClick(dialog->EquationEntryEdit(), Qt::Key_Return);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_EQ(session.PuzzleAnswer, 15);
    Act(QStringLiteral("Guess"), QStringLiteral("000000000015"));
    EXPECT_FALSE(session.PuzzleSolved);
    // The refused text stays in the open panel, to be mended.
    auto* space = qobject_cast<QLineEdit*>(Control(QStringLiteral("EntrySpace")));
    ASSERT_NE(space, nullptr);
    ASSERT_EQ(space->text(), QStringLiteral("000000000015"));
    space->selectAll();
    QTest::keyClick(space, Qt::Key_Delete);
    clock.AdvanceSeconds(3);
    Type(QStringLiteral("EntrySpace"), QString::fromUtf16(u"\uFF11\uFF15"));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();

    // A generated level 12 puzzle.
    window->Menu().SetLevelScrollValue(12);
    random.Set({0.3, 0.6, 0.1, 0.8, 0.45, 0.7});
    Solve();
    ASSERT_EQ(Screen()->Name(), "AlgebraPicture");
    Act(QStringLiteral("Guess"), SingleText(session.PuzzleAnswer));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();

    // A generated level 12 puzzle with an empty side.
    const std::vector<double> draws = EmptySideDraws();
    ASSERT_FALSE(draws.empty());
    random.Set(draws);
    Solve();
    ASSERT_TRUE(session.PuzzleText.startsWith(QLatin1String(" = ")) ||
                session.PuzzleText.endsWith(QLatin1String(" = ")))
        << session.PuzzleText.toStdString();
    Act(QStringLiteral("Guess"), SingleText(session.PuzzleAnswer));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();

    // A word problem solved through a model.
    window->Menu().SetLevelScrollValue(15);
    random.Set({0.1, 0.3});
    Solve();
    ASSERT_EQ(session.PuzzleAnswer, 70);
    clock.AdvanceSeconds(30);
    Click(QStringLiteral("EnterEq"));
    Type(QStringLiteral("ModelSpace"), QStringLiteral("x + 3.1x = 287"));
    Act(QStringLiteral("Guess"), QStringLiteral("69"));
    Act(QStringLiteral("Guess"), QStringLiteral("70"));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();

    // A give-up.
    random.Set({0.6, 0.1, 0.3, 0.85, 0.45, 0.7, 0.2, 0.95, 0.05, 0.5});
    Solve();
    clock.AdvanceSeconds(40);
    Click(QStringLiteral("GiveUp"));
    tarvelon::testing::ProcessDeletes();
    Note();

    // A file of two equations.
    const QString file = home.filePath(QStringLiteral("two.txt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("2b = 10\r\n3x + 1 = 7\r\n");
    }
    dialogs.openFileAnswers.push_back(file);
    QTest::mouseClick(Menu()->GetAFileOfEquations(), Qt::LeftButton);
    Note();
    Solve();
    Act(QStringLiteral("Guess"), QStringLiteral("5"));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();
    Solve();
    Act(QStringLiteral("Guess"), QStringLiteral("2"));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();

    QTest::mouseClick(Menu()->Quit(), Qt::LeftButton);
    EXPECT_EQ(ended, 0);
    const QString log = home.filePath(QStringLiteral("logfile.txt"));
    ASSERT_TRUE(QFile::exists(log));
    window.reset();
    tarvelon::testing::ProcessDeletes();

    // The replay, step by step, on fresh windows of its own.
    ManualClock replayClock(47000.25);
    LogFollowingClock followed(replayClock);
    tarvelon::testing::FakeDialogs replayDialogs;
    SeededRandom replayRandom(9);
    Session replaySession(followed, replayRandom, replayDialogs);
    replaySession.Mode = OperatingMode::ReplayMode;
    replaySession.ProgramDirectory = session.ProgramDirectory;
    replaySession.SessionStartTime = replayClock.Now();
    MainWindow replayWindow(replaySession);
    replayWindow.resize(1600, 900);
    Replay* replay = OpenReplay(replayWindow, log);
    ReplayModel& model = replay->Model();
    ASSERT_EQ(model.Sections().SectionCount, static_cast<int>(standings.size()) + 1);
    std::vector<Standing> replayed;
    model.Player().SectionDone = [&](int) { replayed.push_back({replaySession.Score, replaySession.Level}); };
    while (model.NextEntry() < model.EntryCount()) {
        model.RStepButton_Click();
        replayClock.AdvanceSeconds(1);  // the researcher takes a moment between steps
    }
    EXPECT_EQ(replayed, standings);
    EXPECT_EQ(replayDialogs.Count(QStringLiteral("message")), 0);

    // The report prints the same figures.
    QProcess report;
    report.start(tarvelon::testing::TarvelonProgram(), {QStringLiteral("report"), QStringLiteral("--json"), log});
    ASSERT_TRUE(report.waitForFinished(60000));
    EXPECT_EQ(report.exitCode(), 0);
    const QList<QByteArray> lines = report.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(standings.size()) + 1);
    EXPECT_EQ(QJsonDocument::fromJson(lines[0]).object().value(QStringLiteral("students")).toString(),
              "Ann and Bo");
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const QJsonObject row = QJsonDocument::fromJson(lines[qsizetype(i)]).object();
        EXPECT_EQ((Standing{row.value(QStringLiteral("score")).toInt(),
                            row.value(QStringLiteral("level_after")).toInt()}),
                  standings[i])
            << "section " << i + 1;
    }
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(first.value(QStringLiteral("outcome")).toString(), "solved");
    EXPECT_EQ(first.value(QStringLiteral("tries")).toInt(), 2);
    EXPECT_EQ(first.value(QStringLiteral("level")).toInt(), 3);
    const QJsonObject thirds = QJsonDocument::fromJson(lines[4]).object();
    EXPECT_EQ(thirds.value(QStringLiteral("outcome")).toString(), "solved");
    EXPECT_EQ(thirds.value(QStringLiteral("tries")).toInt(), 1);   // a text refused as too long is no try
    EXPECT_EQ(QJsonDocument::fromJson(lines[8]).object().value(QStringLiteral("outcome")).toString(),
              "gave up");
}

}  // namespace
