// Equations: splitting at the equals sign, finding unknown letters, and the linear form a*x+b.
#pragma once

#include <QString>

namespace tarvelon {

// The text with every blank removed.
QString RemoveSpaces(const QString& text);

// Splits an equation at its single "="; false with the reason in message otherwise.
bool SplitEquation(const QString& text, QString& message, QString& left, QString& right);

// The distinct letters of a text in order of first appearance (at most 12).
struct UnknownList {
    int Count = 0;
    QString Slots[12];
};
bool FindUnknowns(const QString& text, UnknownList& list);

// Reads a simplified side as coefficient*letter + constant. constant is left untouched when
// the side has no constant term.
bool SplitLinear(const QString& text, QString& coefficient, QString& letter, QString& constant);

}  // namespace tarvelon

#include <string>
#include <string_view>

namespace tarvelon::engine {

bool SplitLinear(std::string_view text, std::string& coefficient, std::string& letter,
                 std::string& constant);

}  // namespace tarvelon::engine
