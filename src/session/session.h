// The session state: everything one run of the program knows, handed by reference to every
// window and rule. Tests build as many sessions as they like.
#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "session/puzzlescreen.h"

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarvelon {

class Shell;

enum class OperatingMode { StandardMode, FreeLevelMode, ResearchMode, ReplayMode };

// The puzzle as the screens draw it: coefficient of the unknown and constant on each side.
// Index 1 is the left side, index 2 the right; index 0 is unused.
struct PuzzleShape {
    std::array<float, 3> Barrels{0, 0, 0};
    std::array<float, 3> Weights{0, 0, 0};
    QString UnknownLetter;
};

// The writer's batch: entries 1..LogCount hold the texts and time stamps not yet written.
// A batch is written at 900 entries at the latest; while one is being written (and its
// disk-error box is open), the entries logged meanwhile wait behind it, up to Capacity.
struct LogBatch {
    static constexpr int Capacity = 5000;
    std::vector<QString> LogTexts = std::vector<QString>(Capacity + 1);
    std::vector<std::int32_t> LogTimes = std::vector<std::int32_t>(Capacity + 1, 0);
    std::int16_t LogCount = 0;
    // True while a batch is being written (and while its disk-error box is open).
    bool Writing = false;
    // What to do once the batch being written is in the file (a shutdown that arrived
    // meanwhile); dropped when the user cancels.
    std::function<void()> WhenWritten;
    // The lock that keeps other copies of the program out of the log this run writes
    // (session/logfile.h); null while none is held.
    std::unique_ptr<QLockFile> Lock;
    // The log's name as first chosen, before a log in use by another copy made it "-2", "-3" ….
    QString ChosenFileName;
};

struct Session : PuzzleShape {
    Session(Clock& clock, Random& random, Dialogs& dialogs)
        : clock(clock), random(random), dialogs(dialogs) {}

    std::int16_t Level = 1;
    std::int16_t Score = 0;
    std::int16_t MaxLevel = 18;
    QString PuzzleText;
    float PuzzleAnswer = 0;
    bool PuzzleSolved = false;
    DateTime PuzzleStartTime = 0;
    // The screen the puzzle is on, as scoring needs it (null while no puzzle screen is open).
    CorrectDisplay* CurrentPuzzle = nullptr;
    // The same screen whole, as the windows and the replay drive it.
    PuzzleScreen* CurrentPuzzleScreen() const
    {
        return CurrentPuzzle != nullptr ? CurrentPuzzle->Screen() : nullptr;
    }
    bool FeedbackEnabled = false;
    std::int16_t FilePuzzleCount = 0;
    std::int16_t FilePuzzleIndex = 0;
    // The entry of the file last given up, and how many times in a row it was.
    std::int16_t FileGiveUpEntry = 0;
    std::int16_t FileGiveUps = 0;
    // Nothing is logged while set: a teacher tries a file being made.
    bool LogPaused = false;
    QString EnteredEquationText;
    OperatingMode Mode = OperatingMode::StandardMode;
    DateTime SessionStartTime = 0;
    // The steady clock's reading at SessionStartTime: the log's stamps count from it.
    double SessionStartSteady = 0;
    QString LogDirectory;   // ends with "/" once set
    QString LogFileName = QStringLiteral("logfile.txt");
    std::int16_t DecimalPlaces = 5;
    // The language of the learner's windows ("en", "de"); it also picks the word problems'
    // language. The log's own words stay English.
    QString Language = QStringLiteral("en");
    LogBatch Log;

    // The program's own directory (the executable's, or --home), ending with "/".
    QString ProgramDirectory;

    // The main window's hub operations (null until the main window exists).
    Shell* shell = nullptr;

    // The seams.
    Clock& clock;
    Random& random;
    Dialogs& dialogs;
    // Ends the program at once with the given exit status (the log's Cancel, Quit).
    std::function<void(int)> EndProgram = [](int) {};
};

}  // namespace tarvelon
