// The scoring rules: a correct answer's points and level, the completion, the cost of a try,
// the give-up rule.
#include "session/scoring.h"

#include "sessiontest.h"
#include "tunepause.h"

#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// The screen as scoring sees it: it counts how often the correct answer was shown.
class CountingDisplay final : public CorrectDisplay {
public:
    void ShowCorrect() override { ++correctShown; }
    int correctShown = 0;
};

class ScoringTest : public tarvelon::testing::SessionTest<> {
protected:
    void SetUp() override
    {
        // Scoring reaches the display through CurrentPuzzle, so pointing it at the counter is what
        // makes ShowCorrect calls visible to the tests.
        session.FeedbackEnabled = false;
        session.shell = nullptr;
        session.CurrentPuzzle = &screen;
    }

    // A correct answer given `seconds` after the screen opened.
    void AnswerRightlyAfter(double seconds)
    {
        // The start time is set anew for each answer, so a second answer in one test is not
        // charged with the seconds of the first.
        session.PuzzleStartTime = clock.Now();
        clock.AdvanceSeconds(seconds);
        session.PuzzleAnswer = 4;
        ASSERT_TRUE(TryAnswer(session, 4.0));
    }

    // Cuts the pause between notes to a millisecond so that the completion tune does not slow the
    // tests down. A test that measures the pause sets a longer one in its own scope.
    tarvelon::testing::ScopedTunePause quickTunes{std::chrono::milliseconds(1)};
    CountingDisplay screen;
};

// level and score are the state before the try, and scoreAfter includes the point the try costs.
// The time bonus is 30 less the steps divided by the level: 10 steps at level 4 give 30 - 10 / 4 =
// 27.5.
struct WinCase {
    const char* name;
    int level;
    int score;
    double seconds;   // 9 s are t = 10 steps, 26 s are t = 30
    int scoreAfter;
    int levelAfter;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of WinCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const WinCase& c, std::ostream* os)
{
    *os << c.name << ": level " << c.level << ", score " << c.score << ", answered after " << c.seconds
        << " s";
}

class WinTable : public ScoringTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTable, ScoreAndLevelAfterACorrectAnswer)
{
    const WinCase& c = GetParam();
    session.Level = static_cast<std::int16_t>(c.level);
    session.Score = static_cast<std::int16_t>(c.score);
    AnswerRightlyAfter(c.seconds);
    EXPECT_EQ(session.Score, c.scoreAfter);
    EXPECT_EQ(session.Level, c.levelAfter);
    EXPECT_TRUE(session.PuzzleSolved);
    EXPECT_EQ(screen.correctShown, 1);
    // The single beep belongs to the win itself. More beeps or a message would mean that the
    // completion of the last level was triggered by an ordinary answer.
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.Count("message"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, WinTable,
    ::testing::Values(
        // The try leaves -1, at or below the band's bottom: 10 points into the band.
        WinCase{"FirstAnswerAtLevel1", 1, 0, 5, 10, 1},
        WinCase{"ExactlyZeroAfterTheTry", 1, 1, 5, 10, 1},
        // 9 + 5 + (30 - 10).
        WinCase{"TimeBonusAtLevel1", 1, 10, 9, 34, 1},
        // 289 + 5 + (30 - 30 / 3) reaches 300.
        WinCase{"BonusRaisesTheLevel", 3, 290, 26, 314, 4},
        // 310 + 5 + 27.5 = 342.5 and 311 + 5 + 27.5 = 343.5, halves to even.
        WinCase{"FractionalBonusHalfDown", 4, 311, 9, 342, 4},
        WinCase{"FractionalBonusHalfUp", 4, 312, 9, 344, 4},
        // Score left over from a freely chosen level: jump to 10 points into the band.
        WinCase{"BelowTheBandJumpsUp", 2, 50, 5, 110, 2},
        // After 30 * Level steps there is no bonus: 9 + 5.
        WinCase{"NoBonusWhenSlow", 1, 10, 26, 14, 1},
        WinCase{"SlowAnswerAtLevel2", 2, 150, 60, 154, 2}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return info.param.name; });

TEST_F(ScoringTest, CompletingTheLastLevelPlaysTheTuneAndCongratulates)
{
    session.Level = 18;
    session.Score = 1795;
    AnswerRightlyAfter(5);   // 1794 + 5 + 30 - 6 / 18, rounded: 1829 >= 1800
    EXPECT_EQ(session.Level, 18);
    EXPECT_EQ(session.Score, 1830);
    // Win's beep, then four groups of four and a run of sixteen.
    EXPECT_EQ(dialogs.beeps, 1 + 4 * 4 + 16);
    // Good news, not a warning, and its second line starts at the margin.
    ASSERT_EQ(dialogs.Count("inform"), 1);
    EXPECT_EQ(dialogs.Count("message"), 0);
    EXPECT_EQ(dialogs.shown.back().title, "Congratulations!");
    EXPECT_EQ(dialogs.shown.back().text,
              "You have successfully completed\nTARVELON up to level 18.");

    // Every further correct answer at the last level congratulates again, score unchanged.
    AnswerRightlyAfter(5);
    EXPECT_EQ(session.Level, 18);
    EXPECT_EQ(session.Score, 1830);
    EXPECT_EQ(dialogs.Count("inform"), 2);
}

TEST_F(ScoringTest, TuneNotes)
{
    // The digits 1, 2 and 3 stand for 16, 4 and 2 beeps, and other characters are passed over. A
    // string adds up its notes: 123 gives 16 + 4 + 2 = 22.
    const std::pair<const char*, int> notes[] = {{"1", 16}, {"2", 4}, {"3", 2}, {"0x", 0}, {"123", 22}};
    for (const auto& [music, beeps] : notes) {
        dialogs.beeps = 0;
        Tune(session, QString::fromLatin1(music));
        EXPECT_EQ(dialogs.beeps, beeps) << music;
    }
}

TEST_F(ScoringTest, TuneKeepsTheNotesApart)
{
    const tarvelon::testing::ScopedTunePause pause(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    Tune(session, QStringLiteral("22"));
    // Two notes with a pause of 20 ms after each take at least 40 ms. Only the lower bound is
    // checked, since a busy machine can lengthen a sleep but not shorten it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
}

TEST_F(ScoringTest, WrongAnswerCostsAPointOnly)
{
    session.Level = 3;
    session.Score = 250;
    // The answer is about 0.7692308. The try 0.769 is off by about 0.0002 and counts as wrong,
    // while 0.769231 is off by about 0.0000002 and counts as right although it is not equal.
    session.PuzzleAnswer = 10.0f / 13.0f;
    EXPECT_FALSE(TryAnswer(session, 0.769));
    EXPECT_EQ(session.Score, 249);
    EXPECT_FALSE(session.PuzzleSolved);
    EXPECT_EQ(screen.correctShown, 0);
    EXPECT_EQ(dialogs.beeps, 0);
    // Within 0.00001 counts as right.
    EXPECT_TRUE(TryAnswer(session, 0.769231));
    EXPECT_TRUE(session.PuzzleSolved);
}

TEST_F(ScoringTest, TheScoreStaysWithinSixteenBits)
{
    // The lowest 16-bit value: taking the point for a wrong answer would wrap round to 32767, so
    // the score has to stop here.
    session.Score = -32768;
    session.PuzzleAnswer = 1;
    TryAnswer(session, 2);
    EXPECT_EQ(session.Score, -32768);
}

// Giving up lowers the level by one, but not below 1. The score loses 30 points where it has them,
// so 420 becomes 390 and 30 becomes 0, while 20 is kept. The file position steps back from 5 to 4
// only when puzzles come from a file and the level really dropped.
struct GiveUpCase {
    const char* name;
    int level;
    int score;
    int filePuzzles;
    int levelAfter;
    int scoreAfter;
    int fileIndexAfter;
};

void PrintTo(const GiveUpCase& c, std::ostream* os)
{
    *os << c.name << ": level " << c.level << ", score " << c.score << ", " << c.filePuzzles
        << " puzzles in the file";
}

class GiveUpTable : public ScoringTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpTable, LevelScoreAndFilePosition)
{
    const GiveUpCase& c = GetParam();
    session.Level = static_cast<std::int16_t>(c.level);
    session.Score = static_cast<std::int16_t>(c.score);
    session.FilePuzzleCount = static_cast<std::int16_t>(c.filePuzzles);
    session.FilePuzzleIndex = 5;
    ApplyGiveUp(session, QStringLiteral("Give Up"));
    EXPECT_EQ(session.Level, c.levelAfter);
    EXPECT_EQ(session.Score, c.scoreAfter);
    EXPECT_EQ(session.FilePuzzleIndex, c.fileIndexAfter);
    // The text handed to ApplyGiveUp is what gets logged, as a single entry.
    EXPECT_EQ(Logged(), QStringList{"Give Up"});
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, GiveUpTable,
    ::testing::Values(GiveUpCase{"Level1KeepsItsLevel", 1, 5, 0, 1, 5, 5},
                      GiveUpCase{"Level5Score420", 5, 420, 0, 4, 390, 5},
                      GiveUpCase{"Score20IsKept", 3, 20, 0, 2, 20, 5},
                      GiveUpCase{"Score30GoesToZero", 3, 30, 0, 2, 0, 5},
                      GiveUpCase{"FilePuzzleOfferedAgain", 4, 320, 12, 3, 290, 4},
                      GiveUpCase{"FileAtLevel1StaysPut", 1, 40, 12, 1, 10, 5}),
    [](const ::testing::TestParamInfo<GiveUpCase>& info) { return info.param.name; });

// A puzzle of a file given up a second time in a row is passed by: the file goes on with the
// next entry, and the log says so; another entry given up begins the count again.
TEST_F(ScoringTest, AFilePuzzleGivenUpTwiceIsPassedBy)
{
    session.FilePuzzleCount = 12;
    session.PuzzleText = QStringLiteral("2x + 1 = 7");
    session.Level = 5;
    session.FilePuzzleIndex = 5;
    ApplyGiveUp(session, QStringLiteral("Give Up"));
    EXPECT_EQ(session.FilePuzzleIndex, 4);
    session.FilePuzzleIndex = 5;  // offered again
    ApplyGiveUp(session, QStringLiteral("Give Up"));
    EXPECT_EQ(session.FilePuzzleIndex, 5);
    EXPECT_EQ(session.Level, 3);
    EXPECT_EQ(Logged(), (QStringList{"Give Up", "Give Up", "Passed by: 2x + 1 = 7"}));

    session.FilePuzzleIndex = 6;
    ApplyGiveUp(session, QStringLiteral("Give up"));
    EXPECT_EQ(session.FilePuzzleIndex, 5);
    session.FilePuzzleIndex = 7;  // solved, and the next one given up: once for that one
    ApplyGiveUp(session, QStringLiteral("Give up"));
    EXPECT_EQ(session.FilePuzzleIndex, 6);
}

}  // namespace
