// Normalisation of an expression: the simplified sum of terms it stands for.
#pragma once

#include <QString>

#include "algebra/engineresult.h"

namespace tarvelon {

// The simplified form of an expression, or a failure with the reason in message (a failure
// may leave message as an earlier step left it).
EngineResult SimplifyExpression(const QString& text, QString& message);
// The same through the general steps alone, without the quick reading of common shapes.
EngineResult SimplifyExpressionStepByStep(const QString& text, QString& message);

}  // namespace tarvelon

#include <string>
#include <string_view>

#include "algebra/term.h"

namespace tarvelon::engine {

Value SimplifyExpression(std::string_view text, std::string& message, TermList* terms = nullptr,
                         bool negate = false);
// shortcut: the commonest terms (a whole number, a letter, a whole number and a letter, each
// with an optional minus) are read directly, with the result and message the general steps give.
Value SimplifyTerm(std::string_view term, std::string& message, bool shortcut = true);
// How a number (a coefficient as kept, or a product of numbers) is written before a letter
// when the two factors of a term are paired: 0x -> 0 (Zero), 1x -> x and -1x -> -x (Letter,
// with the number's sign), any other number beside the letter, the pairing leaving "Terms are
// unlike" in the message (Beside).
enum class BeforeLetter { Zero, Letter, Beside };
BeforeLetter NumberBeforeLetter(std::string_view number);
bool SimplifyFactorList(TermList& list, TermList& other, std::string& message);
// kind, numerator and denominator are written when given.
Value SimplifyFactor(std::string_view factor, std::string& message, Value* numerator = nullptr,
                     Value* denominator = nullptr);
Value SimplifyPower(const std::string& base, const std::string& exponent, const std::string& sign,
                    std::string& message, Value* numerator = nullptr, Value* denominator = nullptr);
Value SimplifyBracket(std::string_view factor, std::string& message, TermList* terms = nullptr);
// true when the bracket term at position i was opened; failure as the third outcome.
enum class OpenResult { NotOpened, Opened, Failure };
OpenResult OpenBracketTerm(TermList& terms, int i, std::string& message);

}  // namespace tarvelon::engine
