// The controls of the puzzle screens that a handler can give the keyboard focus to. The models
// say which one; each view maps it to its widget.
#pragma once

#include <QString>

namespace tarvelon {

enum class FocusTarget {
    None,
    // Both screens.
    Guess,
    GiveUp,
    Continue,
    EntrySpace,
    // The balance picture.
    TakeOffWeights,
    TakeOffBarrels,
    TakeAway,
    // The algebra picture.
    Add,
    Subtract0,
    Subtract1,
    EnterEq,
    ModelSpace,
};

// The control's name as the views name their widgets ("Guess", "Subtract(0)", "EntrySpace");
// empty for None.
QString FocusTargetName(FocusTarget target);

}  // namespace tarvelon
