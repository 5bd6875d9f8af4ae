// The words of the research log: every text the program writes with LogInput, or the fixed
// start of it, in one place. The screens write them; the replay, the sections and the report
// match them from the same constants. They stay English whatever language the windows speak.
#pragma once

#include <QLatin1String>
#include <QStringView>
#include <initializer_list>

namespace tarvelon::LogWords {

// Opening of a research session: "Start: " + date + ", " + time, then the answers.
inline constexpr QLatin1String Start{"Start: "};
inline constexpr QLatin1String Class{"Class: "};
inline constexpr QLatin1String Students{"Students: "};
// The condition the session runs under, one entry each right after "Start: ": whether the
// screens say why a guess or an action was wrong, the windows' language ("en", "de", ...),
// the program's version and the operating mode. Logs written before them hold none.
inline constexpr QLatin1String Feedback{"Feedback: "};   // + FeedbackOn or FeedbackOff
inline constexpr QLatin1String FeedbackOn{"on"};
inline constexpr QLatin1String FeedbackOff{"off"};
inline constexpr QLatin1String Language{"Language: "};
inline constexpr QLatin1String Version{"Version: "};
inline constexpr QLatin1String Mode{"Mode: "};           // + ResearchModeName
inline constexpr QLatin1String ResearchModeName{"research"};

// The main menu. The separator is written each time the menu is shown and writes the log.
inline constexpr QLatin1String Separator{"====================="};
inline constexpr QLatin1String LevelLogged{"Level: "};   // + level, when new to the log
inline constexpr QLatin1String LevelChanged{"Level "};   // + level, the selector changed
inline constexpr QLatin1String Solve{"Solve"};
inline constexpr QLatin1String Puzzle{"Puzzle: "};       // + the puzzle's text
inline constexpr QLatin1String Answer{"Answer: "};       // + the answer, levels 13 to 18
inline constexpr QLatin1String EnterAnEquation{"Enter an equation"};
inline constexpr QLatin1String GetFile{"GetFile"};
inline constexpr QLatin1String File{"File: "};           // + the full path
inline constexpr QLatin1String PuzzleCount{"No. of puzzles: "};
inline constexpr QLatin1String About{"About"};
inline constexpr QLatin1String Quit{"Quit"};             // followed by an empty entry
// The program was ended from outside, not by a learner: + EndedBySignal's names or
// EndedByLogout. Written before an open puzzle screen closes, so that the give-up its closing
// logs is known as none of the learners'.
inline constexpr QLatin1String Ended{"Ended: "};
inline constexpr QLatin1String EndedByLogout{"logout"};

// Typing: "Entry: " + text as typed; a rejected equation as
// "Error in equation (" + text + "): " + message; "ESC" for a cancelled entry or dialog.
inline constexpr QLatin1String Entry{"Entry: "};
inline constexpr QLatin1String EquationError{"Error in equation ("};
inline constexpr QLatin1String EquationErrorMessage{"): "};
inline constexpr QLatin1String Escape{"ESC"};

// The puzzle screens' buttons.
inline constexpr QLatin1String Guess{"Guess"};
inline constexpr QLatin1String TakeOffWeights{"Take off weights"};
inline constexpr QLatin1String TakeOffBarrels{"Take off barrels"};
inline constexpr QLatin1String Subtract{"Subtract"};     // the balance's "-" and both algebra "-"
inline constexpr QLatin1String Add{"Add"};
inline constexpr QLatin1String Model{"Model"};
inline constexpr QLatin1String Continue{"Continue"};
// A puzzle closed unsolved: the balance picture writes a capital U, the algebra picture does
// not. Readers match both without regard to case, so logs of either screen replay.
inline constexpr QLatin1String BalanceGiveUp{"Give Up"};
inline constexpr QLatin1String AlgebraGiveUp{"Give up"};
// A puzzle of a file given up twice in a row: the file goes on without it. + the puzzle's text.
inline constexpr QLatin1String PassedBy{"Passed by: "};

// True when text begins with word. The log's words are ASCII, so their letters compare as
// they stand; the readers ask this of every entry several times over.
inline bool Begins(QStringView text, QLatin1StringView word)
{
    if (text.size() < word.size()) {
        return false;
    }
    const char16_t* const units = text.utf16();
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (units[i] != word[i].unicode()) {
            return false;
        }
    }
    return true;
}

// True for an entry that states the session's condition.
inline bool IsCondition(QStringView text)
{
    return Begins(text, Feedback) || Begins(text, Language) || Begins(text, Version) ||
           Begins(text, Mode);
}

// Either screen's give-up, whatever its case.
inline bool IsGiveUp(QStringView text)
{
    return text.size() == AlgebraGiveUp.size() && text.compare(AlgebraGiveUp, Qt::CaseInsensitive) == 0;
}

// The main menu's verbs, besides the puzzle screens' buttons.
inline constexpr QLatin1String MenuVerbs[] = {Solve, EnterAnEquation, GetFile, About, Quit};

// True for a text the program writes: one of the words above or of the puzzle screens'
// buttons, a text that begins with one of those that take a value, or the empty entry after
// "Quit".
bool IsKnownEntry(QStringView text);

}  // namespace tarvelon::LogWords
