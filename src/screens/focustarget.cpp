// Names of the focus targets.
#include "screens/focustarget.h"

namespace tarvelon {

// The Subtract names carry their index in parentheses because the algebra picture sets the same
// strings as object names and finds the control by them; a name that differs leaves the focus
// where it was.
QString FocusTargetName(FocusTarget target)
{
    switch (target) {
    case FocusTarget::None: return {};
    case FocusTarget::Guess: return QStringLiteral("Guess");
    case FocusTarget::GiveUp: return QStringLiteral("GiveUp");
    case FocusTarget::Continue: return QStringLiteral("Continue");
    case FocusTarget::EntrySpace: return QStringLiteral("EntrySpace");
    case FocusTarget::TakeOffWeights: return QStringLiteral("TakeOffWeights");
    case FocusTarget::TakeOffBarrels: return QStringLiteral("TakeOffBarrels");
    case FocusTarget::TakeAway: return QStringLiteral("TakeAway");
    case FocusTarget::Add: return QStringLiteral("Add");
    case FocusTarget::Subtract0: return QStringLiteral("Subtract(0)");
    case FocusTarget::Subtract1: return QStringLiteral("Subtract(1)");
    case FocusTarget::EnterEq: return QStringLiteral("EnterEq");
    case FocusTarget::ModelSpace: return QStringLiteral("ModelSpace");
    }
    // None and values outside the enumeration give a null string, for which the algebra picture
    // skips its search by name.
    return {};
}

}  // namespace tarvelon
