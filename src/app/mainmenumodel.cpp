// The main menu's rules.
#include "app/mainmenumodel.h"

#include "app/home.h"

#include "session/logwords.h"
#include "session/puzzlescreen.h"
#include "session/sessionlog.h"
#include "platform/numbers.h"
#include "platform/rememberedtranslations.h"
#include "puzzles/generator.h"
#include "puzzles/wordproblems.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace tarvelon {

// Runs the main menu as a cycle: a button handler logs the click, hides the menu and opens a
// window or picks a puzzle, and DisplayMainMenu later brings the menu back with fresh score, level
// and caption. The session holds the score, the level and the position in a file of equations, so
// the puzzle code and the menu share them. Trying a file borrows that state, and EndTry gives it
// back. Ending runs through EndProgram, whose flag keeps a second request from logging the end
// again.
void MainMenuModel::Load()
{
    // Set before anything is displayed: DisplayMainMenu calls Load while this is false, so setting
    // it later would recurse without end.
    loaded_ = true;
    ending_ = false;
    LevelDisplay = Translate(staticMetaObject, QT_TR_NOOP("Level %1")).arg(1);
    ScoreDisplay = QStringLiteral("0");
    SolveAPuzzleCaption = Translate(staticMetaObject, QT_TR_NOOP("Solve a puzzle"));
    // Assigned directly, not through SetLevelScrollValue, so the session's level and score stay
    // untouched. DisplayMainMenu below then moves the selector to the session's level.
    LevelScrollValue = 1;
    LevelScrollMax = session_.MaxLevel;
    windows_.LoadMainMenu();
    LastLoggedLevel = 0;
    DisplayMode();
    DisplayMainMenu();
}

void MainMenuModel::Unload()
{
    if (!loaded_) {
        return;
    }
    loaded_ = false;
    windows_.UnloadMainMenu();
}

void MainMenuModel::DisplayMainMenu()
{
    if (!loaded_) {
        Load();
        return;
    }
    // A finished try ends before the score and level are read below, so the menu shows the
    // restored ones and the log is no longer paused when the separator is written.
    if (trying_ && session_.FilePuzzleIndex + 1 > session_.FilePuzzleCount) {
        EndTry();
    }
    ScoreDisplay = IntText(session_.Score);
    SetLevelScrollValue(session_.Level);
    if (session_.Mode == OperatingMode::ResearchMode) {
        LogInput(session_, LogSeparator());
        LogLevelIfNew();
    }
    if (session_.FilePuzzleCount > 0) {
        // The index counts from 0. With 10 puzzles, index 2 shows "Puzzle 3 / 10" and index 9 the
        // last one; at index 10, 11 > 10 means the file is used up.
        if (session_.FilePuzzleIndex + 1 > session_.FilePuzzleCount) {
            session_.dialogs.Beep();
            session_.FilePuzzleCount = 0;
            SolveAPuzzleCaption = Translate(staticMetaObject, QT_TR_NOOP("Solve a puzzle"));
        } else {
            //: The main menu's first button while a file of equations is played: puzzle 3 of 10.
            SolveAPuzzleCaption = tr("Puzzle %1 / %2")
                                      .arg(session_.FilePuzzleIndex + 1)
                                      .arg(session_.FilePuzzleCount);
        }
    }
    emit changed(Change::Everything);
    windows_.ShowMainMenu();
}

void MainMenuModel::DisplayMode()
{
    LevelScrollVisible = session_.Mode == OperatingMode::FreeLevelMode;
    emit changed(Change::LevelSelector);
}

void MainMenuModel::SetLevelScrollValue(int value)
{
    // The selector holds only values of its range; a level outside it is shown at the end.
    value = std::clamp(value, LevelScrollMin, LevelScrollMax);
    // An unchanged value runs no handler, so showing the menu again at level 1 neither clears the
    // score nor logs a level change.
    if (value == LevelScrollValue) {
        return;
    }
    LevelScrollValue = value;
    LevelScroll_Change();
}

void MainMenuModel::LevelScroll_Change()
{
    LevelDisplay = Translate(staticMetaObject, QT_TR_NOOP("Level %1")).arg(IntText(LevelScrollValue));
    session_.Level = static_cast<std::int16_t>(LevelScrollValue);
    if (session_.Level == 1) {
        session_.Score = 0;
        ScoreDisplay = QStringLiteral("0");
    }
    emit changed(Change::Everything);
    if (Logging(session_)) {
        LogInput(session_, LogWords::LevelChanged + IntText(session_.Level));
    }
}

void MainMenuModel::LogLevelIfNew()
{
    if (session_.Level != LastLoggedLevel) {
        if (Logging(session_)) {
            LogInput(session_, LogWords::LevelLogged + IntText(session_.Level));
        }
        // Noted even when logging is off. Levels met while a file is tried would therefore count
        // as logged, which is why EndTry puts the earlier value back.
        LastLoggedLevel = session_.Level;
    }
}

void MainMenuModel::StartPuzzle()
{
    if (Logging(session_)) {
        LogInput(session_, LogWords::Puzzle + session_.PuzzleText);
        if (session_.Level > 12) {
            LogInput(session_, LogWords::Answer + SingleText(session_.PuzzleAnswer));
        }
    }
    LogLevelIfNew();
    windows_.OpenPuzzleScreen();
}

void MainMenuModel::SolveAPuzzle_Click()
{
    LogInput(session_, LogWords::Solve);
    windows_.HideMainMenu();
    if (session_.FilePuzzleCount <= 0) {
        if (session_.Level > 12) {
            GenerateWordProblem(session_);
        } else {
            GeneratePuzzle(session_);
        }
        StartPuzzle();
        return;
    }
    // Seeds the loop so that it runs at least once. A skipped entry leaves "Error" and the next
    // one is taken; a used-up file sets the count to 0, which ends the loop with the menu already
    // shown.
    session_.PuzzleText = QStringLiteral("Error");
    while (session_.PuzzleText == QLatin1String("Error") && session_.FilePuzzleCount > 0) {
        GetNextFilePuzzle();
    }
}

void MainMenuModel::GetNextFilePuzzle()
{
    switch (TakeNextFilePuzzle(session_, FilePuzzleTable)) {
    case FilePuzzleChoice::Start:
        StartPuzzle();
        break;
    case FilePuzzleChoice::Skip:
        break;
    case FilePuzzleChoice::UsedUp:
        session_.dialogs.Beep();
        // Both the count and the try are settled before DisplayMainMenu: with the count at 0 it
        // does not beep a second time, and it reads the restored score and level.
        session_.FilePuzzleCount = 0;
        EndTry();
        SolveAPuzzleCaption = Translate(staticMetaObject, QT_TR_NOOP("Solve a puzzle"));
        DisplayMainMenu();
        break;
    }
}

void MainMenuModel::EnterAnEquation_Click()
{
    LogInput(session_, LogWords::EnterAnEquation);
    windows_.HideMainMenu();
    windows_.OpenEnterAnEquation();
}

QString MainMenuModel::EquationFileFolder() const
{
    // The remembered folder may have gone since the last choice, for instance with a removed
    // drive, so it is checked again on each call.
    if (!lastEquationFolder_.isEmpty() && QFileInfo(lastEquationFolder_).isDir()) {
        return lastEquationFolder_;
    }
    if (!session_.ProgramDirectory.isEmpty() && IsWritableProgramDirectory(session_.ProgramDirectory)) {
        return session_.ProgramDirectory;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void MainMenuModel::GetAFileOfEquations_Click()
{
    // Comes first because a try pauses the log; the entries for this click and the chosen file
    // belong in it.
    EndTry();
    LogInput(session_, LogWords::GetFile);
    windows_.HideMainMenu();
    const QString path = session_.dialogs.OpenFile(
        tr("Get File of Equations"), EquationFileFolder(),
        //: The file chooser's filter: the description in brackets, then | and the pattern.
        tr("(Textfiles)|*.txt"), QStringLiteral("TXT"), true);
    // Cancelling leaves the count alone, so a file already in play goes on from its current
    // puzzle.
    if (path.isEmpty()) {
        LogInput(session_, LogWords::Escape);
    } else {
        lastEquationFolder_ = QFileInfo(path).absolutePath();
        session_.FilePuzzleCount = 0;
        const EquationFileReading reading =
            ReadEquationFile(session_, FilePuzzleTable, path, [this](const QString& fullPath) {
                LogInput(session_, LogWords::File + fullPath);
            });
        if (reading.Completed) {
            LogInput(session_, LogWords::PuzzleCount + IntText(session_.FilePuzzleCount));
        }
    }
    DisplayMainMenu();
}

void MainMenuModel::MakeAFileOfEquations_Click()
{
    windows_.OpenEquationFileEditor(QString());
}

void MainMenuModel::TryFile(const QByteArray& fileText)
{
    // Trying again during a try keeps the first saved values; saving anew would store the tried
    // file's score and level as the learner's own.
    if (!trying_) {
        trying_ = true;
        triedScore_ = session_.Score;
        triedLevel_ = session_.Level;
        triedLastLoggedLevel_ = LastLoggedLevel;
        session_.LogPaused = true;
    }
    // QBuffer needs a modifiable array that outlives it, hence this local copy declared before the
    // buffer.
    QByteArray bytes = fileText;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadEquationFile(session_, FilePuzzleTable, buffer, QString());
    SolveAPuzzle_Click();
}

void MainMenuModel::EndTry()
{
    if (!trying_) {
        return;
    }
    trying_ = false;
    session_.Score = triedScore_;
    session_.Level = triedLevel_;
    LastLoggedLevel = triedLastLoggedLevel_;
    session_.LogPaused = false;
}

void MainMenuModel::About_Click()
{
    LogInput(session_, LogWords::About);
    windows_.HideMainMenu();
    windows_.OpenAbout();
}

void MainMenuModel::AboutClosed()
{
    DisplayMainMenu();
    DisplayMode();
}

void MainMenuModel::Quit_Click()
{
    if (ending_) {
        return;
    }
    Unload();
    EndProgram();
}

void MainMenuModel::CloseByUser()
{
    EndSession(QString());
}

void MainMenuModel::EndSession(const QString& how)
{
    if (ending_) {
        return;
    }
    // The whole call is repeated later, with its own copy of the reason. If several requests were
    // waiting, the first one sets ending_ and the others return at the check above.
    if (LogBeingWritten(session_)) {
        // Asked to end while the disk-error box is open: end once the batch is in the file.
        WhenLogWritten(session_, [this, how] { EndSession(how); });
        return;
    }
    if (!how.isEmpty()) {
        LogInput(session_, LogWords::Ended + how);
    }
    // An open puzzle screen closes first, with its closing steps and what they log.
    if (PuzzleScreen* screen = session_.CurrentPuzzleScreen()) {
        // Closed before EndProgram so that whatever the screen logs stands ahead of the "Quit"
        // entry.
        screen->Close();
    }
    EndProgram();
}

void MainMenuModel::EndProgram()
{
    ending_ = true;
    LogInput(session_, LogWords::Quit);
    LogInput(session_, QString());
    session_.EndProgram(0);
}

}  // namespace tarvelon
