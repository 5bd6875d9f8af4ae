// What a learner types, read as the program means it, and what a log entry may hold.
#pragma once

#include <QString>

namespace tarvelon {

// The text with the characters a keyboard, a word processor or a paste puts in place of the
// plain ones read as those: the minus sign and dashes as "-", the multiplication signs (× ·
// ⋅ ∙ ∗) as "*", "÷" and the division and fraction slashes as "/", non-breaking and all other
// blanks, tabs, line breaks and other control characters as " ", the full-width digits,
// letters and signs (２x＋１＝７) as their ASCII forms; zero-width characters and soft
// hyphens, which nobody sees, are dropped. Every other character stays as it is, for the
// checks to name it. Every box and the reader of files of equations read through this before
// any check.
QString AsPlainTyped(const QString& typed);

// The text with line breaks, carriage returns and every other control character made blanks
// and a lone half of a surrogate pair made U+FFFD: a log entry holds one line, and reads back
// as itself.
QString AsOneLine(const QString& text);

// The text as a box reads it for its length: AsPlainTyped, blanks at both ends trimmed.
// A box refuses a text longer than it holds rather than cut it.
bool FitsBox(const QString& typed, int maxLength);

// What a box says of a text it refuses as too long, in the learner's language.
QString TooLongForBox(int maxLength);

}  // namespace tarvelon
