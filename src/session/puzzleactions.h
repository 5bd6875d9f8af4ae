// The buttons of the puzzle screens, each declared once in TARVELON_PUZZLE_ACTIONS: from its
// row come the action a screen performs, the control that can take the focus, the widget's
// object name, the word the research log writes for the press, the entry panel's title, and
// the kind of work the action does for the step rows. The screens' models decide what each
// action does (their Perform switches name every action, so the build stops at a screen that
// does not decide one); the views give each button its caption and place.
#pragma once

#include "session/logwords.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <optional>

namespace tarvelon {

// The kind of work an action does, which a learner gets better at with practice: the
// knowledge component of a tutor's transaction log.
enum class Skill {
    None,            // not a working step
    RemoveUnknowns,  // take barrels or unknowns off both sides
    RemoveNumbers,   // take weights or numbers off both sides
    AddUnknowns,     // add unknowns to both sides
    AddNumbers,      // add numbers to both sides
    Model,           // write the equation of a word problem
    Solve,           // find the unknown: a guess, or giving up on one
};
// "take unknowns off both sides", "model a word problem", ...; empty for None.
QLatin1String SkillName(Skill skill);

// Where a button is: on the entry panel (both screens), on the model panel (the algebra
// picture's word problems), on both screens, or on one of them.
enum class ActionPlace { EntryPanel, ModelPanel, BothScreens, Balance, Algebra };

// One row per button:
//   X(action, place, object name, log word, entry panel's title, work on numbers, work on unknowns)
// The log word is what the press writes to the log, empty for a button that writes what was
// typed (OK) or a word of its screen's own (the balance's "Give Up", the algebra's "Give up").
// The title, translated in the "PuzzleScreen" context, heads the entry panel the action opens;
// null for an action that opens none. The kind of work depends on what was typed for the
// actions that take either numbers or unknowns ("5" or "2x"); Skill::None for the buttons that
// are no working step.
#define TARVELON_PUZZLE_ACTIONS(X)                                                                 \
    X(EntryOK, EntryPanel, "EntryOK", {}, nullptr, None, None)                                    \
    X(EntryCancel, EntryPanel, "EntryCancel", LogWords::Escape, nullptr, None, None)              \
    X(Guess, BothScreens, "Guess", LogWords::Guess, QT_TRANSLATE_NOOP("PuzzleScreen", "Guess"),   \
      Solve, Solve)                                                                                \
    X(GiveUp, BothScreens, "GiveUp", {}, nullptr, None, None)                                     \
    X(Continue, BothScreens, "Continue", LogWords::Continue, nullptr, None, None)                 \
    X(TakeOffWeights, Balance, "TakeOffWeights", LogWords::TakeOffWeights,                        \
      QT_TRANSLATE_NOOP("PuzzleScreen", "Take off weights"), RemoveNumbers, RemoveNumbers)         \
    X(TakeOffBarrels, Balance, "TakeOffBarrels", LogWords::TakeOffBarrels,                        \
      QT_TRANSLATE_NOOP("PuzzleScreen", "Take off barrels"), RemoveUnknowns, RemoveUnknowns)       \
    /* The balance's "-" at level 8: kilograms or barrels off both pans. */                        \
    X(TakeAway, Balance, "TakeAway", LogWords::Subtract,                                          \
      QT_TRANSLATE_NOOP("PuzzleScreen", "Subtract"), RemoveNumbers, RemoveUnknowns)                \
    X(Add, Algebra, "Add", LogWords::Add, QT_TRANSLATE_NOOP("PuzzleScreen", "Add"), AddNumbers,   \
      AddUnknowns)                                                                                 \
    /* The algebra's "-": levels 9 to 11 Subtract0, 12 and above Subtract1 (the typed side). */    \
    X(Subtract0, Algebra, "Subtract(0)", LogWords::Subtract,                                      \
      QT_TRANSLATE_NOOP("PuzzleScreen", "Subtract"), RemoveNumbers, RemoveUnknowns)                \
    X(Subtract1, Algebra, "Subtract(1)", LogWords::Subtract,                                      \
      QT_TRANSLATE_NOOP("PuzzleScreen", "Subtract"), RemoveNumbers, RemoveUnknowns)                \
    /* "Model": opens the model panel, which has its own title. */                                 \
    X(EnterEq, Algebra, "EnterEq", LogWords::Model, nullptr, Model, Model)                        \
    X(ModelOK, ModelPanel, "ModelOK", {}, nullptr, None, None)                                    \
    X(ModelCancel, ModelPanel, "ModelCancel", LogWords::Escape, nullptr, None, None)

// The buttons of both screens. A screen without the button does nothing.
enum class PuzzleAction {
#define TARVELON_ACTION_ENUMERATOR(action, ...) action,
    TARVELON_PUZZLE_ACTIONS(TARVELON_ACTION_ENUMERATOR)
#undef TARVELON_ACTION_ENUMERATOR
};

// The controls of the puzzle screens that a handler can give the keyboard focus to: none, the
// entry panel's or the model panel's text, or any button. The models say which one; each view
// finds its widget by FocusTargetName.
enum class FocusTarget {
    None,
    EntrySpace,
    ModelSpace,
#define TARVELON_ACTION_ENUMERATOR(action, ...) action,
    TARVELON_PUZZLE_ACTIONS(TARVELON_ACTION_ENUMERATOR)
#undef TARVELON_ACTION_ENUMERATOR
};

struct PuzzleActionInfo {
    PuzzleAction action;
    ActionPlace place;
    QLatin1String objectName;  // the widget's, by which views, tests and the focus find it
    QLatin1String logWord;     // empty: the press writes no fixed word (see the table)
    const char* title;         // source text in the "PuzzleScreen" context, or null
    Skill onNumbers;           // the kind of work when a number was typed
    Skill onUnknowns;          // the kind of work when something with a letter was typed
};

inline constexpr PuzzleActionInfo PuzzleActions[] = {
#define TARVELON_ACTION_ROW(action, place, name, word, title, numbers, unknowns)                  \
    {PuzzleAction::action, ActionPlace::place, QLatin1String(name), word, title, Skill::numbers,   \
     Skill::unknowns},
    TARVELON_PUZZLE_ACTIONS(TARVELON_ACTION_ROW)
#undef TARVELON_ACTION_ROW
};

inline constexpr int PuzzleActionCount = int(std::size(PuzzleActions));

// The row of an action.
constexpr const PuzzleActionInfo& ActionInfo(PuzzleAction action)
{
    return PuzzleActions[static_cast<int>(action)];
}

// The button a handler gives the focus to.
constexpr FocusTarget FocusOn(PuzzleAction action)
{
    return static_cast<FocusTarget>(static_cast<int>(FocusTarget::ModelSpace) + 1 +
                                    static_cast<int>(action));
}
static_assert(FocusOn(PuzzleAction::Guess) == FocusTarget::Guess &&
              FocusOn(PuzzleAction::ModelCancel) == FocusTarget::ModelCancel);

// True for a button the screen shows itself (not on a panel): place BothScreens or its own.
constexpr bool OnScreen(const PuzzleActionInfo& info, ActionPlace screen)
{
    return info.place == ActionPlace::BothScreens || info.place == screen;
}

// The control's object name ("Guess", "Subtract(0)", "EntrySpace"); empty for None.
QString FocusTargetName(FocusTarget target);

// The action whose button has this object name; nullopt for any other control.
std::optional<PuzzleAction> ActionNamed(QStringView objectName);

// The first row whose button writes this word to the log; null for any other text. The
// buttons that share a word ("Subtract") share its title and kinds of work.
const PuzzleActionInfo* ActionLogging(QStringView logWord);

// True for a working step: the verb of a button that changes the equation, the pans or the
// model, or makes a guess.
bool IsWorkingStep(QStringView logWord);

}  // namespace tarvelon
