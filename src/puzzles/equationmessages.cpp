// Translating the equation messages: whole messages by their text, and the messages that
// quote a part of the equation by their fixed start or end.
#include "puzzles/equationmessages.h"

#include <QCoreApplication>

namespace tarvelon {

namespace {

// Every message the engine and the analysis write whole.
const char* const kWhole[] = {
    QT_TRANSLATE_NOOP("EquationMessage", "An equation must have an equals sign"),
    QT_TRANSLATE_NOOP("EquationMessage", "An equation must have two sides."),
    QT_TRANSLATE_NOOP("EquationMessage", "An equation must have only one equals sign."),
    QT_TRANSLATE_NOOP("EquationMessage", "More than 10 unknowns"),
    QT_TRANSLATE_NOOP("EquationMessage", "Division by 0"),
    QT_TRANSLATE_NOOP("EquationMessage", "Brackets are incorrect"),
    QT_TRANSLATE_NOOP("EquationMessage", "This program cannot handle such large terms."),
    QT_TRANSLATE_NOOP("EquationMessage", "This expression is too deeply nested."),
    QT_TRANSLATE_NOOP("EquationMessage", "This number is too large."),
    QT_TRANSLATE_NOOP("EquationMessage", "This number is too small."),
    QT_TRANSLATE_NOOP("EquationMessage", "Terms are unlike"),
    QT_TRANSLATE_NOOP("EquationMessage", "Equation should contain a letter"),
    QT_TRANSLATE_NOOP("EquationMessage", "This program cannot handle more than one letter"),
    QT_TRANSLATE_NOOP("EquationMessage", "Lefthand side is not linear"),
    QT_TRANSLATE_NOOP("EquationMessage", "Righthand side is not linear"),
    QT_TRANSLATE_NOOP("EquationMessage", "Equation should contain only 1 letter"),
    QT_TRANSLATE_NOOP("EquationMessage", "This equation is an identity"),
    QT_TRANSLATE_NOOP("EquationMessage", "This equation is a contradiction"),
    QT_TRANSLATE_NOOP("EquationMessage", "This program cannot handle such large numbers"),
};

// The messages that quote a part of the equation where their %1 stands.
const char* const kQuoting[] = {
    QT_TRANSLATE_NOOP("EquationMessage", "%1 is not a coefficient"),
    QT_TRANSLATE_NOOP("EquationMessage", "%1 is not numeric"),
    QT_TRANSLATE_NOOP("EquationMessage", "Missing operand after %1"),
    QT_TRANSLATE_NOOP("EquationMessage", "Invalid character %1"),
    QT_TRANSLATE_NOOP("EquationMessage", "Invalid number: %1"),
    QT_TRANSLATE_NOOP("EquationMessage", "Invalid string: %1"),
    //: %1 is an operator such as + or *.
    QT_TRANSLATE_NOOP("EquationMessage", "Invalid %1 sign"),
};

}  // namespace

QString ShownEquationMessage(const QString& message)
{
    for (const char* whole : kWhole) {
        if (message == QLatin1String(whole)) {
            return QCoreApplication::translate("EquationMessage", whole);
        }
    }
    for (const char* quoting : kQuoting) {
        // The English text around the %1 is what the engine writes around the quote.
        const QLatin1String text(quoting);
        const qsizetype at = text.indexOf(QLatin1String("%1"));
        const QLatin1String prefix = text.left(at);
        const QLatin1String suffix = text.sliced(at + 2);
        if (message.size() > prefix.size() + suffix.size() && message.startsWith(prefix) &&
            message.endsWith(suffix)) {
            const QString quoted = message.mid(prefix.size(), message.size() - prefix.size() - suffix.size());
            return QCoreApplication::translate("EquationMessage", quoting).arg(quoted);
        }
    }
    return message;
}

}  // namespace tarvelon
