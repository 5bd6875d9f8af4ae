// Lookups over the puzzle screens' buttons.
#include "session/puzzleactions.h"

namespace tarvelon {

// Answers questions about the buttons from the PuzzleActions table, by position for a focus target
// and by search for an object name or log word. IsWorkingStep builds on the log word search.
QLatin1String SkillName(Skill skill)
{
    switch (skill) {
    case Skill::RemoveUnknowns:
        return QLatin1String("take unknowns off both sides");
    case Skill::RemoveNumbers:
        return QLatin1String("take numbers off both sides");
    case Skill::AddUnknowns:
        return QLatin1String("add unknowns to both sides");
    case Skill::AddNumbers:
        return QLatin1String("add numbers to both sides");
    case Skill::Model:
        return QLatin1String("model a word problem");
    case Skill::Solve:
        return QLatin1String("find the unknown");
    case Skill::None:
        break;
    }
    return QLatin1String();
}

QString FocusTargetName(FocusTarget target)
{
    // The three targets before the buttons must return early: None would give index -3 below.
    if (target == FocusTarget::None) {
        return {};
    }
    if (target == FocusTarget::EntrySpace) {
        return QStringLiteral("EntrySpace");
    }
    if (target == FocusTarget::ModelSpace) {
        return QStringLiteral("ModelSpace");
    }
    // Every other target is a button, in the order of the actions.
    const int action = static_cast<int>(target) - static_cast<int>(FocusOn(PuzzleAction{}));
    // Guess is target 5 and the first button, EntryOK, is 3, so row 2 is read.
    return PuzzleActions[action].objectName;
}

std::optional<PuzzleAction> ActionNamed(QStringView objectName)
{
    for (const PuzzleActionInfo& info : PuzzleActions) {
        if (objectName == info.objectName) {
            return info.action;
        }
    }
    return std::nullopt;
}

const PuzzleActionInfo* ActionLogging(QStringView logWord)
{
    // Rows such as EntryOK hold an empty log word, so an empty text would otherwise match one.
    if (logWord.isEmpty()) {
        return nullptr;
    }
    for (const PuzzleActionInfo& info : PuzzleActions) {
        if (logWord == info.logWord) {
            return &info;
        }
    }
    return nullptr;
}

bool IsWorkingStep(QStringView logWord)
{
    const PuzzleActionInfo* const info = ActionLogging(logWord);
    // Testing onNumbers alone is enough, because in the table it is None exactly where onUnknowns
    // is. "ESC" finds EntryCancel, whose kind is None, and gives false.
    return info != nullptr && info->onNumbers != Skill::None;
}

}  // namespace tarvelon
