// A replayed log summed up section by section.
#include "log/sectionreport.h"

#include "session/logwords.h"
#include "platform/numbers.h"

#include <QCoreApplication>
#include <QEvent>

namespace tarvelon {

std::vector<SectionRow> ReplaySections(ReplayModel& replay, Session& session)
{
    std::vector<SectionRow> rows;
    const SectionIndex& sections = replay.Sections;
    const int count = sections.SectionCount;
    if (replay.EntryCount == 0 || count == 0) {
        return rows;
    }
    replay.ResetReplay();
    rows.resize(count);
    const LogBuffer& log = session.Log;
    for (int s = 1; s <= count; ++s) {
        SectionRow& row = rows[s - 1];
        row.section = s;
        row.level = sections.SectionLevel[s];
        row.puzzle = sections.SectionPuzzle[s];
        row.outcome = QStringLiteral("none");
        const double units = double(log.LogTimes[sections.SectionStart[s + 1]]) -
                             double(log.LogTimes[sections.SectionStart[s]]);
        row.seconds = static_cast<int>(RoundHalfEven(std::max(0.0, units) * 86400.0 / 1e7));
    }
    auto finish = [&](int s) {
        if (s >= 1 && s <= count) {
            rows[s - 1].score = session.Score;
            rows[s - 1].levelAfter = session.Level;
        }
        // Windows closed in the section are freed before the next one opens its own.
        if (QCoreApplication::instance()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    const auto sectionDone = replay.SectionDone;
    const auto stepDone = replay.StepDone;
    replay.SectionDone = finish;
    replay.StepDone = [&](int entry, bool costlyTry) {
        SectionRow& row = rows[std::clamp(replay.PuzzleNum, 1, count) - 1];
        const QString& text = log.LogTexts[entry];
        if (costlyTry) {
            ++row.tries;
            if (session.PuzzleSolved) {
                row.outcome = QStringLiteral("solved");
            }
        }
        if (text.compare(LogWords::AlgebraGiveUp, Qt::CaseInsensitive) == 0 &&
            row.outcome != QLatin1String("solved")) {
            row.outcome = QStringLiteral("gave up");
        }
    };
    while (replay.NextEntry < replay.EntryCount) {
        replay.RStepButton_Click();
    }
    finish(replay.PuzzleNum);
    replay.SectionDone = sectionDone;
    replay.StepDone = stepDone;
    return rows;
}

}  // namespace tarvelon
