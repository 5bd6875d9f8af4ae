// The main menu's rules: what it shows (level, score, the puzzle button's caption, the level
// selector), what each button logs and does, and the order of it all. The window
// (app/ui/mainmenuwindow.h) shows this state and forwards clicks; the replay and the tests
// call the same handlers directly.
#pragma once

#include "session/session.h"
#include "platform/twips.h"
#include "puzzles/equationfile.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <cstdint>

namespace tarvelon {

// The main menu's place in twips and the place of each control.
namespace MainMenuLayout {
inline constexpr int Width = 4620;
inline constexpr int Height = 3135;
inline constexpr TwipRect SolveAPuzzle{720, 120, 1695, 375};
inline constexpr TwipRect EnterAnEquation{720, 600, 1695, 375};
inline constexpr TwipRect GetAFileOfEquations{720, 1080, 1695, 375};
inline constexpr TwipRect MakeAFileOfEquations{720, 1560, 1695, 375};
inline constexpr TwipRect About{720, 2040, 1695, 375};
inline constexpr TwipRect Quit{720, 2520, 1695, 375};
inline constexpr TwipRect LevelDisplay{2880, 240, 1335, 420};
inline constexpr TwipRect LevelScroll{4245, 240, 255, 400};
// Labels that size themselves: only the top left corner is fixed.
inline constexpr TwipRect ScoreLabel{3120, 840, 0, 0};
inline constexpr TwipRect ScoreDisplay{3600, 840, 0, 0};
}  // namespace MainMenuLayout

// What the main menu asks of the windows around it. The main window implements it; tests
// record the calls.
class MainMenuWindows {
public:
    virtual ~MainMenuWindows() = default;

    // Creates the main menu window (hidden), showing the main window first if it is not
    // visible, and places the menu in it.
    virtual void LoadMainMenu() = 0;
    // Destroys the main menu window from code: nothing is logged, the program goes on.
    virtual void UnloadMainMenu() = 0;
    virtual void ShowMainMenu() = 0;
    virtual void HideMainMenu() = 0;

    // The puzzle screen for Session::Level: AlgebraPicture above level 8, else BalancePicture.
    virtual void OpenPuzzleScreen() = 0;
    // The enter-an-equation dialog.
    virtual void OpenEnterAnEquation() = 0;
    // The About box; when it closes the window calls MainMenuModel::AboutClosed().
    virtual void OpenAbout() = 0;
    // "Make a file of equations", with the file at path (none for a new file).
    virtual void OpenEquationFileEditor(const QString& path) = 0;
};

class MainMenuModel : public QObject {
    Q_OBJECT

public:
    // What changed, for the window's redraw: the texts (level, score, the puzzle button's
    // caption), the level selector (its value and whether it is shown).
    enum class Change { Texts = 0x1, LevelSelector = 0x2, Everything = Texts | LevelSelector };
    Q_DECLARE_FLAGS(Changes, Change)

    MainMenuModel(Session& session, MainMenuWindows& windows) : session_(session), windows_(windows) {}

    // Loading the window: the controls take their first captions, the selector the value 1,
    // LastLoggedLevel 0; then DisplayMode and DisplayMainMenu.
    void Load();
    // Destroys the window from code (Quit, the replay); logs nothing.
    void Unload();
    bool Loaded() const { return loaded_; }

    // Refreshes score, selector and puzzle button; in research mode logs the separator (which
    // writes the log) and "Level: " when the level is new to the log; shows the menu.
    // Loads the menu first when it is not loaded (loading already displays it).
    void DisplayMainMenu();
    // The level selector is visible exactly in free-level mode.
    void DisplayMode();
    // Logs the current puzzle ("Puzzle: ", "Answer: " above level 12, "Level: " when new)
    // and opens the puzzle screen.
    void StartPuzzle();
    // The next entry of the file of equations: started when usable, left as "Error" when not;
    // when the file is used up: a beep, "Solve a puzzle" on the button, the menu shown.
    void GetNextFilePuzzle();

    // The level selector's value is set, by the learner or by code. When the value changes the
    // level-change handler runs: "Level N" shown, Level set, score 0 at level 1, "Level N" logged.
    void SetLevelScrollValue(int value);

    // Button handlers, exactly as a click runs them (the replay calls them too).
    void SolveAPuzzle_Click();
    void EnterAnEquation_Click();
    void GetAFileOfEquations_Click();
    void About_Click();
    void Quit_Click();
    // Opens "Make a file of equations" beside the menu; nothing is logged.
    void MakeAFileOfEquations_Click();

    // Plays a file being made as a learner would, without a log: its entries become the file
    // in play and the first puzzle starts. When the file is used up (or another file is got)
    // the score, the level and the log are as they were before.
    void TryFile(const QByteArray& fileText);
    bool TryingFile() const { return trying_; }

    // The About box closed: DisplayMainMenu, then DisplayMode.
    void AboutClosed();
    // Any other way of closing the menu (its close box, the main window closing, a shutdown
    // signal): closes an open puzzle screen as its close box would, logs "Quit" and an empty
    // entry (which writes the log) and ends the program. While a batch of the log is being
    // written (its disk-error box open) this waits until the batch is in the file.
    void CloseByUser();
    // The same for a session ended from outside (a logout, a shutdown, a signal): first logs
    // "Ended: " + how, so that the closing screen's give-up is not taken for the learners'.
    void EndSession(const QString& how);

    // The table of the file of equations in play.
    FilePuzzles FilePuzzleTable;

    // Where the file chooser for a file of equations opens: the folder of the file last chosen
    // in this run, else the program's directory when the program runs from a folder of its own
    // (a copy on a share), else the user's documents folder (their home without one).
    QString EquationFileFolder() const;

    // The level last written to the log as a "Level: " entry; 0 after each load.
    std::int16_t LastLoggedLevel = 0;

    // What the window shows.
    QString LevelDisplay = QStringLiteral("Level 1");
    QString ScoreDisplay = QStringLiteral("0");
    QString SolveAPuzzleCaption = QStringLiteral("Solve a puzzle");
    bool LevelScrollVisible = false;
    int LevelScrollValue = 1;
    int LevelScrollMin = 1;   // the bottom end
    int LevelScrollMax = 18;  // the top end

signals:
    // What the window shows changed; it reads the menu and redraws what `what` names.
    void changed(tarvelon::MainMenuModel::Changes what);

private:
    QString lastEquationFolder_;
    void LevelScroll_Change();
    void LogLevelIfNew();
    void EndProgram();
    void EndTry();

    Session& session_;
    MainMenuWindows& windows_;
    bool loaded_ = false;
    bool ending_ = false;
    // A file being tried, and what it changes that is put back after it.
    bool trying_ = false;
    std::int16_t triedScore_ = 0;
    std::int16_t triedLevel_ = 1;
    std::int16_t triedLastLoggedLevel_ = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MainMenuModel::Changes)

}  // namespace tarvelon
