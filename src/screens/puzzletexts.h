// Texts the puzzle screens show about typed numbers and actions, in the learner's language.
// The log keeps its English words; these are only what the windows show.
#pragma once

#include <QString>

namespace tarvelon {

// The entry panel's title for an action: the action's log word in the learner's language.
QString ActionTitle(const QString& logWord);

// The messages below quote what the learner typed as the program read it (with a point) and
// show it with the language's decimal separator.

// "… is not a number".
QString NotANumber(const QString& language, const QString& typed);

// "… is not correct".
QString NotCorrect(const QString& language, const QString& typed);

// "You can't subtract …": an amount that cannot be taken from both sides.
QString CannotSubtract(const QString& language, const QString& typed);

// "You can't take off … barrels": a number of barrels (count, as read from typed) that cannot
// be taken off both pans, with the word for barrels in the form the language gives that count.
QString CannotTakeOffBarrels(const QString& language, const QString& typed, double count);

}  // namespace tarvelon
