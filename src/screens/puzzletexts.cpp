// The puzzle screens' texts about actions and typed numbers.
#include "screens/puzzletexts.h"

#include "platform/numbers.h"
#include "platform/rememberedtranslations.h"
#include "session/puzzleactions.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvelon {

QString ActionTitle(const QString& logWord)
{
    const PuzzleActionInfo* const button = ActionLogging(logWord);
    if (button == nullptr || button->title == nullptr) {
        return logWord;
    }
    return Translate("PuzzleScreen", button->title);
}

QString NotANumber(const QString& language, const QString& typed)
{
    return Translate("PuzzleScreen", QT_TRANSLATE_NOOP("PuzzleScreen", "%1 is not a number")).arg(ShownDecimals(language, typed));
}

QString NotCorrect(const QString& language, const QString& typed)
{
    return Translate("PuzzleScreen", QT_TRANSLATE_NOOP("PuzzleScreen", "%1 is not correct")).arg(ShownDecimals(language, typed));
}

QString CannotSubtract(const QString& language, const QString& typed)
{
    return Translate("PuzzleScreen", QT_TRANSLATE_NOOP("PuzzleScreen", "You can't subtract %1")).arg(ShownDecimals(language, typed));
}

QString CannotTakeOffBarrels(const QString& language, const QString& typed, double count)
{
    // The form is picked by the size of the count, whatever its sign; a count past the range
    // of the translations' numbers takes the form of their largest.
    const double size = std::min(std::fabs(count), static_cast<double>(std::numeric_limits<int>::max()));
    const int whole = static_cast<int>(std::floor(size));
    const QString shown = ShownDecimals(language, typed);
    if (whole == size) {
        return QCoreApplication::translate("PuzzleScreen", "You can't take off %1 barrels", nullptr, whole)
            .arg(shown);
    }
    //: A count with a fraction, such as 0.5 or 2.5. Its whole part picks the form (0 for 0.5, 2 for
    //: 2.5): give each form the word a count with a fraction takes in your language.
    return QCoreApplication::translate("PuzzleScreen", "You can't take off %1 barrels", "with a fraction", whole)
        .arg(shown);
}

}  // namespace tarvelon
