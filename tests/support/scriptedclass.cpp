// A class at work in research mode, played on the windows' models.
#include "scriptedclass.h"

#include "app/headlesswindows.h"
#include "app/startup.h"
#include "fakedialogs.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "session/puzzlescreen.h"
#include "session/session.h"

#include <QDir>
#include <random>

namespace tarvelon::testing {

namespace {

// Plays a whole research session without real windows, driven by a seed. The constructor prepares
// the session and starts it with the class and students queued as dialog answers; Play then works
// the menu and hands each screen that opens to PlayPuzzle. Every decision and pause of the script
// is drawn through Pick from choices_, separate from the session's own random_, so the script
// takes no numbers from the session. Adding or removing a draw shifts all the choices after it.
class ScriptedClass {
public:
    // Mode, directory, language and queued answers must be in place before StartSession runs. The
    // level is set after it, so that the requested start level holds whatever the start left
    // there.
    ScriptedClass(const QString& dir, const ScriptedClassOptions& options)
        : random_(options.seed), choices_(options.seed), session_(clock_, random_, dialogs_),
          options_(options)
    {
        session_.Mode = OperatingMode::ResearchMode;
        session_.ProgramDirectory = QDir(dir).absolutePath() + QLatin1Char('/');
        session_.Language = options.language;
        dialogs_.inputAnswers = {options.className, options.students};
        StartSession(session_);
        session_.Level = static_cast<std::int16_t>(options.startLevel);
    }

    ScriptedClassResult Play()
    {
        HeadlessWindows windows(session_);
        windows.Menu().Load();
        // Counts rounds, not solved puzzles: a look at the About box or a cancelled equation uses
        // one up too.
        for (int p = 0; p < options_.puzzles; ++p) {
            Wait(5);
            const int pick = Pick(20);
            if (pick == 0) {
                windows.Menu().About_Click();
                Wait(4);
                windows.CloseAbout();
                continue;
            }
            // Of the 20 picks, 0 opens About, 1 to 4 type an equation if the options allow it, and
            // the rest ask the menu for a puzzle.
            if (pick <= 4 && options_.typesEquations) {
                TypeEquation(windows);
            } else {
                windows.Menu().SolveAPuzzle_Click();
            }
            // No screen is open when the typed equation was given up.
            if (session_.CurrentPuzzleScreen() != nullptr) {
                PlayPuzzle(*session_.CurrentPuzzleScreen());
            }
        }
        Wait(3);
        // Taken before Quit_Click, so the score and level are those at the end of play.
        const ScriptedClassResult result{session_.LogDirectory + session_.LogFileName,
                                         session_.Score, session_.Level};
        windows.Menu().Quit_Click();
        return result;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choices_); }
    // Waits between seconds and twice that: Wait(5) advances the clock by 5 to 10.
    void Wait(int seconds) { clock_.AdvanceSeconds(seconds + Pick(seconds + 1)); }

    void TypeEquation(HeadlessWindows& windows)
    {
        static const char* const equations[] = {
            "3x + 5 = x + 17", "2b + 7 = b + 15", "4y = 2y + 10", "x + 1 = 2", "hello",
            "5b + 3 = 2b + 12", "2(x + 3) = x + 9", "7 = 3a - 2", "b = 3x", "1.5x + 2 = x + 4.5",
            "2,5x = 5",
        };
        windows.Menu().EnterAnEquation_Click();
        // An entry that leaves the dialog open, as "hello" is there to provoke, leads to another
        // try, up to three. Each try has one chance in eight of cancelling instead.
        for (int tries = 0; tries < 3 && windows.EquationDialog() != nullptr; ++tries) {
            Wait(6);
            if (Pick(8) == 0) {
                windows.EquationCancel_Click();
                return;
            }
            windows.SetEquationEntry(QString::fromLatin1(equations[Pick(std::size(equations))]));
            windows.EquationOK_Click();
        }
        // Closes a dialog still open after the third try, so the next round starts from the menu.
        if (windows.EquationDialog() != nullptr) {
            windows.EquationCancel_Click();
        }
    }

    // Types into the open entry panel and presses OK.
    void Enter(PuzzleScreen& screen, const QString& text)
    {
        Wait(3);
        screen.SetEntrySpace(text);
        // One entry in ten is cancelled after its text is typed.
        if (Pick(10) == 0) {
            screen.Perform(PuzzleAction::EntryCancel);
        } else {
            screen.Perform(PuzzleAction::EntryOK);
        }
    }

    // One time in three picks from the table, which mixes plain numbers with letters, a negative,
    // a decimal comma and nonsense. Otherwise it takes the exact weight on a random side half the
    // time, if there is any, or else a digit from 1 to 9.
    QString Amount()
    {
        static const char* const amounts[] = {"1", "2", "3", "5", "b", "x", "2b", "-1", "abc", "0.5", "2,5"};
        if (Pick(3) == 0) {
            return QString::fromLatin1(amounts[Pick(std::size(amounts))]);
        }
        const int side = 1 + Pick(2);
        const float weights = session_.Weights[side];
        return weights > 0 && Pick(2) == 0 ? SingleText(weights) : QString::number(1 + Pick(9));
    }

    void PlayPuzzle(PuzzleScreen& screen)
    {
        const bool algebra = screen.Name() == QLatin1String("AlgebraPicture");
        // Twelve steps at most, so a puzzle that is never solved still ends. The pointer check
        // stops the loop once an action has made another screen, or none, current.
        for (int step = 0; step < 12 && session_.CurrentPuzzleScreen() == &screen; ++step) {
            Wait(8);
            if (session_.PuzzleSolved) {
                screen.Perform(PuzzleAction::Continue);
                return;
            }
            const int pick = Pick(12);
            if (pick == 0) {
                screen.Perform(PuzzleAction::GiveUp);
                return;
            }
            if (pick <= 4) {
                screen.Perform(PuzzleAction::Guess);
                // Picks 1 and 2 give the right answer; 3 and 4 guess 0 to 29, which may be right
                // by chance.
                Enter(screen, pick <= 2 ? SingleText(session_.PuzzleAnswer) : QString::number(Pick(30)));
            } else if (algebra && session_.Level > 12 && pick <= 6) {
                screen.Perform(PuzzleAction::EnterEq);
                // Types only if the panel really opened.
                if (screen.ModelControlsVisible()) {
                    screen.SetModelSpace(pick == 5 ? QStringLiteral("2x + 3 = 11") : QStringLiteral("x+"));
                    screen.Perform(PuzzleAction::ModelOK);
                }
            } else if (algebra) {
                if (pick % 2 == 0) {
                    screen.Perform(PuzzleAction::Add);
                } else {
                    // Level 12 already uses Subtract1, though the model panel is tried only from
                    // 13.
                    screen.Perform(session_.Level >= 12 ? PuzzleAction::Subtract1 : PuzzleAction::Subtract0);
                }
                Enter(screen, Amount());
            } else {
                if (session_.Level == 8) {
                    screen.Perform(PuzzleAction::TakeAway);
                } else if (pick % 2 == 0) {
                    screen.Perform(PuzzleAction::TakeOffWeights);
                } else {
                    screen.Perform(PuzzleAction::TakeOffBarrels);
                }
                Enter(screen, Amount());
            }
        }
        // Reached with the screen still open when the steps ran out. A puzzle solved on the
        // twelfth step has not met the check at the top of the loop, so it is continued here.
        if (session_.CurrentPuzzleScreen() == &screen) {
            if (session_.PuzzleSolved) {
                screen.Perform(PuzzleAction::Continue);
            } else {
                screen.Perform(PuzzleAction::GiveUp);
            }
        }
    }

    ManualClock clock_{46000.375};
    SeededRandom random_;
    std::mt19937 choices_;
    FakeDialogs dialogs_;
    // Built from clock_, random_ and dialogs_, so it must stay declared after them.
    Session session_;
    ScriptedClassOptions options_;
};

}  // namespace

ScriptedClassResult PlayScriptedClass(const QString& dir, const ScriptedClassOptions& options)
{
    ScriptedClass scripted(dir, options);
    return scripted.Play();
}

}  // namespace tarvelon::testing
