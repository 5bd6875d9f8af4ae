// A section's row as one readable line, for comparing rows played two ways.
#pragma once

#include "log/entryplayer.h"

#include <QString>

namespace tarvelon::testing {

inline QString RowText(const SectionRow& row)
{
    return QStringLiteral("%1 L%2 [%3] %4 tries %5 %6s score %7 L%8")
        .arg(row.section)
        .arg(row.level)
        .arg(row.puzzle, Word(row.outcome))
        .arg(row.tries)
        .arg(row.seconds)
        .arg(row.score)
        .arg(row.levelAfter);
}

}  // namespace tarvelon::testing
