// The script of a section in its full and simplified forms.
#include "log/script.h"

#include "session/logwords.h"
#include "platform/numbers.h"

#include <QCoreApplication>

namespace tarvelon {

namespace {


// Turns a stretch of log entries into numbered text lines and records which line shows each entry.
// BuildScript walks the entries in order, appends lines through ScriptLineText and fills
// scriptLine, which LineOf reads afterwards. In the simplified form an action looks ahead for the
// values typed after it, and entries without a line of their own point at the line listed last.
// Line indexes are stored plus one, so that 0 is free to mean "not listed".
bool IsEntry(const QString& text) { return LogWords::Begins(text, LogWords::Entry); }

bool HasNoLine(const QString& text)
{
    return text.isEmpty() || text == LogWords::Escape || text == LogWords::Solve ||
           text.startsWith(QLatin1String("Level")) || IsEntry(text) ||
           text.startsWith(QLatin1String("====="));
}

}  // namespace

int Script::LineOf(int k) const
{
    // With first = 10, k = 9 maps to slot 0 and k = 10 to slot 1; an empty table gives 0 for every
    // k.
    const int slot = k - first + 1;
    if (slot < 0 || slot >= static_cast<int>(scriptLine.size())) {
        return 0;
    }
    return scriptLine[slot];
}

QString ScriptLineText(int step, const QString& seconds, const QString& action,
                       const TextMeasure& width)
{
    const double columnWidth = width(QStringLiteral("999  "));
    const double blankWidth = width(QStringLiteral(" "));
    auto padding = [&](const QString& text) {
        // With a measure of one unit per character, "7" gets 5 blanks and "12" gets 4, so both end
        // at the same column. Text wider than the column still gets one blank, and a blank width
        // of 0 is caught before the division.
        const int blanks = blankWidth > 0
                               ? static_cast<int>(Int((columnWidth - width(text)) / blankWidth)) + 1
                               : 1;
        return QString(std::max(blanks, 1), QLatin1Char(' '));
    };
    const QString number = QString::number(step);
    return number + padding(number) + padding(seconds) + seconds + QString(5, QLatin1Char(' ')) +
           action;
}

Script BuildScript(const LoadedLog& log, int first, int last, bool simplified,
                   double logTimeFactor, const TextMeasure& width)
{
    Script script;
    script.first = first;
    //: The script's heading: keep each word over its column (step 8 characters, time 7).
    script.lines << QCoreApplication::translate("Script", "Step    Time   Action");
    const int count = std::max(0, last - first + 1);
    // Slot 0 stands for entry first - 1, and the initial 1 points at the heading.
    script.scriptLine.assign(count + 1, 1);
    auto slot = [&](int entry) -> int& { return script.scriptLine[entry - first + 1]; };
    auto seconds = [&](int from, int to) -> QString {
        // Callers pass i - 1 as `from`, so first - 1 must be a valid index of LogTimes.
        const double difference = double(log.LogTimes[to]) - double(log.LogTimes[from]);
        if (difference <= 0) {
            return simplified ? QString() : QStringLiteral("0");
        }
        return QString::number(
            static_cast<long long>(RoundHalfEven(logTimeFactor * difference / 100.0)));
    };
    auto addLine = [&](const QString& secs, const QString& action) {
        // The heading takes index 0, so a line's index is also its step number.
        const int number = static_cast<int>(script.lines.size());
        script.lines << ScriptLineText(number, secs, action, width);
        return number;
    };
    auto lastLine = [&]() { return static_cast<int>(script.lines.size()) - 1; };

    if (!simplified) {
        for (int i = first; i <= last; ++i) {
            slot(i) = 1 + addLine(seconds(i - 1, i), log.LogTexts[i]);
        }
        return script;
    }

    std::vector<bool> consumed(count + 1, false);
    for (int i = first; i <= last; ++i) {
        if (consumed[i - first + 1]) {
            continue;
        }
        const QString& text = log.LogTexts[i];
        if (HasNoLine(text) && text != LogWords::EnterAnEquation) {
            slot(i) = 1 + lastLine();
            continue;
        }
        // The values typed for this action: the "Entry: " entries that follow it, with the
        // refusals of typed equations that may stand between them.
        std::vector<int> entries;
        int j = i + 1;
        while (j <= last) {
            if (IsEntry(log.LogTexts[j])) {
                entries.push_back(j);
            } else if (!(LogWords::Begins(log.LogTexts[j], LogWords::EquationError) && !entries.empty())) {
                // A refusal counts as part of the run only once a value has been typed; otherwise
                // it ends the run and is handled as an entry of its own.
                break;
            }
            ++j;
        }
        const bool equation = text == LogWords::EnterAnEquation;
        if (!entries.empty()) {
            for (int k = i + 1; k < j; ++k) {
                consumed[k - first + 1] = true;
            }
            // With the action at 5, values at 6 and 8 and a refusal at 7, the first line covers
            // the time from 4 to 6 and shows entries 5 and 6; the second covers 6 to 8 and shows 7
            // and 8.
            int from = i - 1;
            for (std::size_t n = 0; n < entries.size(); ++n) {
                const int entry = entries[n];
                const QString value = log.LogTexts[entry].mid(LogWords::Entry.size());
                const QString action = equation ? QStringLiteral(">> ") + value
                                                : text + QStringLiteral(": ") + value;
                const int line = addLine(seconds(from, entry), action);
                if (n == 0) {
                    slot(i) = 1 + line;
                }
                for (int k = (n == 0 ? i + 1 : entries[n - 1] + 1); k <= entry; ++k) {
                    slot(k) = 1 + line;
                }
                from = entry;
            }
            for (int k = entries.back() + 1; k < j; ++k) {
                slot(k) = script.scriptLine[entries.back() - first + 1];
            }
            continue;
        }
        if (equation) {
            slot(i) = 1 + lastLine();
            continue;
        }
        // The Escape entry comes up next in the loop, has no line of its own and so points at this
        // one.
        if (i + 1 <= last && log.LogTexts[i + 1] == LogWords::Escape) {
            slot(i) = 1 + addLine(seconds(i - 1, i + 1), text + QStringLiteral(": ESC"));
            continue;
        }
        const QString action =
            LogWords::Begins(text, LogWords::Puzzle) ? text.mid(LogWords::Puzzle.size()) : text;
        slot(i) = 1 + addLine(seconds(i - 1, i), action);
    }
    return script;
}

}  // namespace tarvelon
