// The puzzle screens' texts about actions and typed numbers.
#include "screens/puzzletexts.h"

#include "platform/numbers.h"
#include "session/logwords.h"

#include <QCoreApplication>

namespace tarvelon {

namespace {

bool TypedWithComma(const QString& language, const QString& typed)
{
    return UsesDecimalComma(language) && typed.contains(QLatin1Char(','));
}

}  // namespace

QString ActionTitle(const QString& logWord)
{
    if (logWord == LogWords::Guess) {
        return QCoreApplication::translate("PuzzleScreen", "Guess");
    }
    if (logWord == LogWords::TakeOffWeights) {
        return QCoreApplication::translate("PuzzleScreen", "Take off weights");
    }
    if (logWord == LogWords::TakeOffBarrels) {
        return QCoreApplication::translate("PuzzleScreen", "Take off barrels");
    }
    if (logWord == LogWords::Subtract) {
        return QCoreApplication::translate("PuzzleScreen", "Subtract");
    }
    if (logWord == LogWords::Add) {
        return QCoreApplication::translate("PuzzleScreen", "Add");
    }
    return logWord;
}

QString NumberPrompt(const QString& language, const QString& prompt)
{
    if (!UsesDecimalComma(language)) {
        return prompt;
    }
    //: Added to a prompt for a number in a language that writes a decimal comma: the program
    //: reads decimals with a point only.
    return prompt + QLatin1Char(' ') +
           QCoreApplication::translate("PuzzleScreen", "(decimals with a point: 2.5)");
}

QString NotANumber(const QString& language, const QString& typed)
{
    if (TypedWithComma(language, typed)) {
        //: A number typed with a decimal comma; %1 is what was typed, %2 the same with a point.
        return QCoreApplication::translate("PuzzleScreen", "Please write %1 with a point: %2")
            .arg(typed, WithDecimalPoint(typed));
    }
    return QCoreApplication::translate("PuzzleScreen", "%1 is not a number").arg(typed);
}

QString NotCorrect(const QString& language, const QString& typed)
{
    if (TypedWithComma(language, typed)) {
        //: A wrong answer typed with a decimal comma, which the program read only up to the
        //: comma. %1 is what was typed, %2 the same with a point.
        return QCoreApplication::translate("PuzzleScreen", "%1 is not correct. Write decimals with a point: %2")
            .arg(typed, WithDecimalPoint(typed));
    }
    return QCoreApplication::translate("PuzzleScreen", "%1 is not correct").arg(typed);
}

QString CannotSubtract(const QString& typed)
{
    return QCoreApplication::translate("PuzzleScreen", "You can't subtract %1").arg(typed);
}

}  // namespace tarvelon
