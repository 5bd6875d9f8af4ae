// The puzzle screens' texts about actions and typed numbers.
#include "screens/puzzletexts.h"

#include "platform/numbers.h"
#include "session/logwords.h"

#include <QCoreApplication>

namespace tarvelon {

QString ActionTitle(const QString& logWord)
{
    // Each title has its own translate call with a literal, because Qt's lupdate collects
    // literals; passing logWord itself would leave the titles out of the translation files.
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
    // A log word without a title here is shown as it stands, in English, rather than as an empty
    // title.
    return logWord;
}

QString NotANumber(const QString& language, const QString& typed)
{
    return QCoreApplication::translate("PuzzleScreen", "%1 is not a number").arg(ShownDecimals(language, typed));
}

QString NotCorrect(const QString& language, const QString& typed)
{
    // The number goes in after the translation, so the translator can place %1 freely: a typed 2.5
    // reads "2,5 is not correct" where the language uses a comma.
    return QCoreApplication::translate("PuzzleScreen", "%1 is not correct").arg(ShownDecimals(language, typed));
}

QString CannotSubtract(const QString& language, const QString& typed)
{
    return QCoreApplication::translate("PuzzleScreen", "You can't subtract %1").arg(ShownDecimals(language, typed));
}

}  // namespace tarvelon
