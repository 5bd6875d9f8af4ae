// What the puzzle screens, dialogs and the replay ask of the main window: the hub operations
// of the main menu. The main window implements it; tests may implement it with a recorder.
#pragma once

namespace tarvelon {

class Shell {
public:
    virtual ~Shell() = default;

    // Refresh score, level and the puzzle button's caption; show the main menu.
    virtual void DisplayMainMenu() = 0;
    // Show the level selector in free-level mode, hide it in every other mode.
    virtual void DisplayMode() = 0;
    // Log the current puzzle and open the puzzle screen for it.
    virtual void StartPuzzle() = 0;
    // Take the next usable puzzle of a file of equations and start it, or end the file.
    virtual void GetNextFilePuzzle() = 0;
};

}  // namespace tarvelon
