// "Get a file of equations" on the real main window: the open-file dialog, the log entries,
// "Puzzle n / m" on the first button, skipped entries, the end of the file, giving up.
#include "guisession.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// Plays files of equations through the main window's own buttons. Tests write a file into the home
// directory, queue its path as the answer of the open-file dialog, and then follow the text of the
// first menu button, which carries the position in the file. The puzzle on screen is looked up
// afresh at each use, since a new one may come with each entry.
class EquationFileGui : public tarvelon::testing::ResearchWindowTest {
protected:
    EquationFileGui() : ResearchWindowTest(QStringLiteral("7b"), QStringLiteral("Ann"), {1024, 700}) {}
    ~EquationFileGui() override
    {
        // A test may end with a puzzle still open; it is discarded while the window and session
        // still exist.
        if (auto* picture = Picture()) {
            picture->Discard();
        }
        tarvelon::testing::ProcessDeletes();
    }

    QString WriteFile(const QString& name, const QByteArray& content)
    {
        // The local QFile closes when the method returns, which writes out the content before the
        // program opens the same path.
        QFile file(home.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    void GetFile(const QString& path)
    {
        // The answer must be queued before the click, because the dialog asks for it while the
        // click is being handled. An empty path stands for cancelling.
        dialogs.openFileAnswers.push_back(path);
        QTest::mouseClick(Menu()->GetAFileOfEquations(), Qt::LeftButton);
    }

    QString Button() const { return Menu()->SolveAPuzzle()->text(); }
    AlgebraPicture* Picture() const
    {
        // Matched by the address of its screen, so a picture that is not the session's current
        // puzzle is passed over. At the menu, with no puzzle open, the result is null.
        for (AlgebraPicture* picture : window->Area()->findChildren<AlgebraPicture*>()) {
            if (&picture->Screen() == session.CurrentPuzzleScreen()) {
                return picture;
            }
        }
        return nullptr;
    }

    void Solve() { QTest::mouseClick(Menu()->SolveAPuzzle(), Qt::LeftButton); }

    // Types text into the open panel and presses OK.
    void Enter(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Needs a puzzle on screen that is ready for a guess and an answer that is right. A failed
    // ASSERT leaves only this helper, not the calling test, so later checks in the test still run.
    void GuessAndContinue(const QString& answer)
    {
        AlgebraPicture* picture = Picture();
        ASSERT_NE(picture, nullptr);
        QTest::mouseClick(picture->Control(QStringLiteral("Guess")), Qt::LeftButton);
        Enter(qobject_cast<QLineEdit*>(picture->Control(QStringLiteral("EntrySpace"))), answer);
        ASSERT_TRUE(session.PuzzleSolved);
        QTest::mouseClick(picture->Control(QStringLiteral("Continue")), Qt::LeftButton);
        // The finished picture has to be gone before the test looks at the button or starts the
        // next puzzle.
        tarvelon::testing::ProcessDeletes();
    }

    // Written and buffered entries.
    QStringList Log() const { return LogFile() + tarvelon::testing::LoggedTexts(session); }
};

}  // namespace

TEST_F(EquationFileGui, AFileIsPlayedInOrderSkippingWhatCannotBeUsed)
{
    // Three entries: an equation, a line without an equals sign, and a word problem of four values
    // (mp, level, story, answer).
    const QString path = WriteFile(QStringLiteral("class.txt"),
                                   "2x + 1 = 7\r\nhello there\r\nmp,15,\"Ann has a secret number. "
                                   "If she multiplies it by 3 and adds 4 she gets 40. What is it?\",12\r\n");
    GetFile(path);
    EXPECT_EQ(dialogs.Count(QStringLiteral("openfile")), 1);
    EXPECT_EQ(dialogs.shown.back().text, session.ProgramDirectory);
    EXPECT_EQ(dialogs.lastFilter, QStringLiteral("(Textfiles)|*.txt"));
    EXPECT_EQ(dialogs.lastDefaultExtension, QStringLiteral("TXT"));
    EXPECT_TRUE(dialogs.lastMustExist);
    EXPECT_EQ(Button(), QStringLiteral("Puzzle 1 / 3"));
    const QStringList loaded = Log();
    // Guards the index below. The three entries compared stand just before the last one, which is
    // left unchecked.
    ASSERT_GE(loaded.size(), 4);
    EXPECT_EQ(loaded.mid(loaded.size() - 4, 3),
              (QStringList{"GetFile", "File: " + path, "No. of puzzles: 3"}));

    Solve();
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(session.Level, 9);
    EXPECT_EQ(session.PuzzleText, QStringLiteral("2x + 1 = 7"));
    GuessAndContinue(QStringLiteral("3"));
    // The number counts entries of the file, usable or not. The second one cannot be played, but
    // that comes out only when the button is pressed.
    EXPECT_EQ(Button(), QStringLiteral("Puzzle 2 / 3"));

    const int beeps = dialogs.beeps;
    Solve();
    ASSERT_NE(Picture(), nullptr);
    // Level 15 shows that the same press went past "hello there" to the word problem.
    EXPECT_EQ(session.Level, 15);
    EXPECT_EQ(session.PuzzleAnswer, 12);
    AlgebraPicture* picture = Picture();
    // For the word problem an equation is entered before the guess: 3n + 4 = 40 gives n = 12, the
    // answer in the file.
    QTest::mouseClick(picture->Control(QStringLiteral("EnterEq")), Qt::LeftButton);
    Enter(qobject_cast<QLineEdit*>(picture->Control(QStringLiteral("ModelSpace"))),
          QStringLiteral("3n + 4 = 40"));
    GuessAndContinue(QStringLiteral("12"));
    // The win beeps once; the used-up file once more, and the button is itself again.
    EXPECT_EQ(dialogs.beeps, beeps + 2);
    EXPECT_EQ(Button(), QStringLiteral("Solve a puzzle"));
    EXPECT_EQ(session.FilePuzzleCount, 0);
    EXPECT_TRUE(Log().contains(QStringLiteral("Puzzle: 2x + 1 = 7")));
    EXPECT_TRUE(Log().contains(QStringLiteral("Answer: 12")));
}

TEST_F(EquationFileGui, AnUnusableLastEntryEndsTheFileAtTheMenu)
{
    // The second entry has no letter, so it cannot be played, yet it counts in "2 / 2".
    GetFile(WriteFile(QStringLiteral("two.txt"), "2x + 1 = 7\n5 = 7\n"));
    Solve();
    GuessAndContinue(QStringLiteral("3"));
    EXPECT_EQ(Button(), QStringLiteral("Puzzle 2 / 2"));
    const int beeps = dialogs.beeps;
    Solve();
    // With nothing left after the skipped entry, the press opens no puzzle: one beep, and the menu
    // stays with its usual button.
    EXPECT_EQ(Picture(), nullptr);
    EXPECT_EQ(dialogs.beeps, beeps + 1);
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_EQ(Button(), QStringLiteral("Solve a puzzle"));
}

TEST_F(EquationFileGui, AFileOf150EquationsLoadsTheFirst100)
{
    QByteArray content;
    for (int i = 1; i <= 150; ++i) {
        // Lines run from "1x = 2" to "150x = 300", all usable with the answer 2, so only the limit
        // can bring the number down to 100.
        content += QByteArray::number(i) + "x = " + QByteArray::number(2 * i) + "\n";
    }
    GetFile(WriteFile(QStringLiteral("many.txt"), content));
    EXPECT_EQ(Button(), QStringLiteral("Puzzle 1 / 100"));
    EXPECT_TRUE(Log().contains(QStringLiteral("No. of puzzles: 100")));
}

TEST_F(EquationFileGui, GivingUpOffersTheSamePuzzleAgain)
{
    GetFile(WriteFile(QStringLiteral("give.txt"), "2x + 1 = 7\n3x = 12\n"));
    Solve();
    ASSERT_NE(Picture(), nullptr);
    QTest::mouseClick(Picture()->Control(QStringLiteral("GiveUp")), Qt::LeftButton);
    tarvelon::testing::ProcessDeletes();
    // Giving up once does not move the position on; the next press brings the same equation.
    EXPECT_EQ(Button(), QStringLiteral("Puzzle 1 / 2"));
    Solve();
    EXPECT_EQ(session.PuzzleText, QStringLiteral("2x + 1 = 7"));
}

// Given up a second time, a puzzle of the file is passed by: the next one comes.
TEST_F(EquationFileGui, APuzzleGivenUpTwiceIsPassedBy)
{
    GetFile(WriteFile(QStringLiteral("trap.txt"), "2x + 1 = 7\n3x = 12\n"));
    // Both rounds must show the same equation. Only the second giving up moves the file on to
    // entry 2 and logs the one passed by.
    for (int time = 1; time <= 2; ++time) {
        Solve();
        ASSERT_NE(Picture(), nullptr);
        EXPECT_EQ(session.PuzzleText, QStringLiteral("2x + 1 = 7"));
        QTest::mouseClick(Picture()->Control(QStringLiteral("GiveUp")), Qt::LeftButton);
        tarvelon::testing::ProcessDeletes();
    }
    EXPECT_EQ(Button(), QStringLiteral("Puzzle 2 / 2"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Passed by: 2x + 1 = 7")));
    Solve();
    EXPECT_EQ(session.PuzzleText, QStringLiteral("3x = 12"));
}

TEST_F(EquationFileGui, CancellingTheDialogKeepsTheFileInPlay)
{
    GetFile(WriteFile(QStringLiteral("keep.txt"), "2x + 1 = 7\n3x = 12\n"));
    Solve();
    GuessAndContinue(QStringLiteral("3"));
    // An empty answer cancels the dialog. The file in play keeps its place at the second entry.
    GetFile(QString());
    EXPECT_EQ(Button(), QStringLiteral("Puzzle 2 / 2"));
    const QStringList log = Log();
    // Takes the last three entries without the final one, so the log shows the request and its
    // cancelling but no file name or count.
    EXPECT_EQ(log.mid(log.size() - 3, 2), (QStringList{"GetFile", "ESC"}));
}

TEST_F(EquationFileGui, AWordProblemCutOffByTheEndIsADiskError)
{
    // The word problem has its level but ends before story and answer.
    GetFile(WriteFile(QStringLiteral("cut.txt"), "2x + 1 = 7\nmp\n14\n"));
    // No answer is queued for the retry dialog, which counts as Cancel, so it is shown just once.
    ASSERT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("TARVELON cannot read the file of equations"));
    EXPECT_TRUE(dialogs.shown.back().text.startsWith(QStringLiteral("Trying to read ") + home.filePath(QStringLiteral("cut.txt")) + "\r\n"));
    EXPECT_TRUE(Menu()->isVisible());
    // The entries are joined so that the words are found inside any entry, whatever number would
    // follow them.
    EXPECT_FALSE(Log().join(QLatin1Char('\n')).contains(QStringLiteral("No. of puzzles")));
}

// In class, a quote left open plays its story with the lines it swallowed read as blanks, and
// the research log gets no line break; a decimal comma in an equation is played and logged
// as a point.
TEST_F(EquationFileGui, AMissingQuoteOrADecimalCommaKeepsTheLogToOneLineAnEntry)
{
    QFile fixture(QStringLiteral(TARVELON_TEST_DATA "/equationfiles/missing-quote.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // Its two word problems, the first quote left open, then a decimal comma.
    QByteArray problems = fixture.readLine();
    // readLine keeps the line end, so the decimal-comma equation added below starts on a line of
    // its own.
    problems += fixture.readLine();
    GetFile(WriteFile(QStringLiteral("quote.txt"), problems + "2,5x = 5\n"));
    // Three lines give only two puzzles: the open quote runs on until the next quote character,
    // which stands in the second line, and so swallows the start of that word problem into the
    // story.
    EXPECT_EQ(Button(), QStringLiteral("Puzzle 1 / 2"));
    Solve();
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(session.PuzzleText, QStringLiteral("Tom has 3 apples, buys 4 more. How many?,7 mp,14,"));
    GuessAndContinue(QStringLiteral("5"));
    Solve();
    // The comma between two digits has become a point, and 5 / 2.5 gives the answer 2.
    EXPECT_EQ(session.PuzzleText, QStringLiteral("2.5x = 5"));
    GuessAndContinue(QStringLiteral("2"));
    const QStringList log = Log();
    EXPECT_TRUE(log.contains(QStringLiteral("Puzzle: 2.5x = 5")));
    // Goes through the whole log, since a line break in any entry would split it in two.
    for (const QString& entry : log) {
        EXPECT_FALSE(entry.contains(QLatin1Char('\n')) || entry.contains(QLatin1Char('\r'))) << entry.toStdString();
    }
}
