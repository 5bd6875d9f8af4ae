// The script of a section: a numbered list of its steps with the seconds each took.
#pragma once

#include "log/logreader.h"
#include "session/session.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace tarvelon {

// The width of a text in the font the columns are padded for.
using TextMeasure = std::function<double(const QString&)>;

struct Script {
    QStringList lines;  // line 0 is the heading "Step    Time   Action"
    // For each entry first-1..last (index entry - first + 1): 1 + the line that shows the
    // entry, or 1 + the last line listed before it when it has none.
    std::vector<int> scriptLine;
    int first = 0;

    // 1 + the line of entry k, or 0 outside the listed entries.
    int LineOf(int k) const;
};

// One script line: the step number and the seconds padded to the width of "999  ".
QString ScriptLineText(int step, const QString& seconds, const QString& action,
                       const TextMeasure& width);

// The lines of entries first..last. The full form lists every entry as it stands; the
// simplified form leaves out bookkeeping entries and joins each action with the values
// typed for it ("Take off weights: 5", "Guess: ESC", ">> 3x + 5 = 2x + 9").
// Seconds are logTimeFactor x (difference of log times) / 100.
Script BuildScript(const LoadedLog& log, int first, int last, bool simplified,
                   double logTimeFactor, const TextMeasure& width);

}  // namespace tarvelon
