// Texts the puzzle screens show about typed numbers and actions, in the learner's language.
// The log keeps its English words; these are only what the windows show.
#pragma once

#include <QString>

namespace tarvelon {

// The entry panel's title for an action: the action's log word in the learner's language.
QString ActionTitle(const QString& logWord);

// A prompt for a number; in a decimal-comma language it adds that decimals take a point.
QString NumberPrompt(const QString& language, const QString& prompt);

// "… is not a number"; for a comma typed in a decimal-comma language, a message that names
// the point instead.
QString NotANumber(const QString& language, const QString& typed);

// "… is not correct"; after a comma typed in a decimal-comma language it adds that decimals
// take a point (the text was read up to the comma, as in any language).
QString NotCorrect(const QString& language, const QString& typed);

// "You can't subtract …": an amount that cannot be taken from both sides.
QString CannotSubtract(const QString& typed);

}  // namespace tarvelon
