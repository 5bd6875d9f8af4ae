// A replayed log summed up section by section.
#include "log/sectionreport.h"

#include "session/logwords.h"
#include "platform/numbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <deque>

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

namespace {

void FreeClosedWindows()
{
    if (QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The replay over a window of the log: the sections held are numbered 1.. in the replay,
// first_ is the number of the first of them in the log.
class SectionWindow {
public:
    SectionWindow(SectionStream& stream, ReplayModel& replay, Session& session)
        : stream_(stream), replay_(replay), session_(session) {}

    // Tops the window up to three sections (fewer at the log's end) and lays them out in the
    // log buffer; false when the log holds none.
    bool Fill()
    {
        bool changed = false;
        while (held_.size() < 3) {
            StreamedSection section;
            if (!stream_.Next(section)) {
                break;
            }
            held_.push_back(std::move(section));
            Row fresh;
            fresh.row.section = held_.back().number;
            fresh.row.level = held_.back().level;
            fresh.row.puzzle = held_.back().puzzle;
            fresh.row.outcome = QStringLiteral("none");
            const double units = double(held_.back().endTime - held_.back().entries.front().time);
            fresh.row.seconds =
                static_cast<int>(RoundHalfEven(std::max(0.0, units) * 86400.0 / 1e7));
            rows_.push_back(fresh);
            changed = true;
        }
        if (changed) {
            LayOut();
        }
        return !held_.empty();
    }

    // Hands out the sections the replay has left and moves the rest to the front.
    void Drop(int count, const std::function<void(const SectionRow&)>& hand)
    {
        int entries = 0;
        for (int i = 0; i < count; ++i) {
            hand(rows_.front().row);
            rows_.pop_front();
            entries += int(held_.front().entries.size());
            held_.pop_front();
        }
        first_ += count;
        replay_.NextEntry -= entries;
        replay_.PuzzleNum -= count;
        LayOut();
    }

    // Hands out every row held; sections the replay never finished get the score and level
    // it ended with.
    void EmitAll(const std::function<void(const SectionRow&)>& hand)
    {
        for (Row& row : rows_) {
            if (!row.finished) {
                row.row.score = session_.Score;
                row.row.levelAfter = session_.Level;
            }
            hand(row.row);
        }
        rows_.clear();
    }

    struct Row {
        SectionRow row;
        bool finished = false;
    };
    Row& RowOf(int local) { return rows_[std::clamp(local, 1, int(rows_.size())) - 1]; }
    int First() const { return first_; }
    std::int64_t TimeOf(int entry) const { return times_[entry]; }
    std::int64_t SectionTime(int local) const
    {
        return held_[std::clamp(local, 1, int(held_.size())) - 1].entries.front().time;
    }

private:
    void LayOut()
    {
        LogBuffer& log = session_.Log;
        std::size_t need = 3;
        for (const StreamedSection& section : held_) {
            need += section.entries.size();
        }
        if (log.LogTexts.size() < need) {
            log.LogTexts.resize(need);
            log.LogTimes.resize(need);
        }
        times_.resize(std::max(times_.size(), need));
        SectionIndex& index = replay_.Sections;
        const int count = int(held_.size());
        int at = 1;
        for (int j = 1; j <= count; ++j) {
            const StreamedSection& section = held_[j - 1];
            index.SectionStart[j] = at;
            index.SectionLevel[j] = section.level;
            index.SectionPuzzle[j] = section.puzzle;
            index.SectionBaseTime[j] = section.baseTime;
            for (const LogEntry& entry : section.entries) {
                log.LogTexts[at] = entry.text;
                log.LogTimes[at] = entry.stamp;
                times_[at] = entry.time;
                ++at;
            }
        }
        index.SectionCount = count;
        index.SectionStart[count + 1] = at;
        index.SectionLevel[count + 1] = index.SectionLevel[count];
        index.SectionBaseTime[count + 1] = index.SectionBaseTime[count];
        log.LogTimes[0] = log.LogTimes[1];
        log.LogTexts[at].clear();
        log.LogTimes[at] = log.LogTimes[at - 1];
        if (stream_.AtEnd()) {
            replay_.EntryCount = at - 1;
        } else {
            // More sections follow: every entry held is executed and the replay never
            // reaches past them before the window moves on.
            log.LogTexts[at + 1].clear();
            log.LogTimes[at + 1] = log.LogTimes[at];
            replay_.EntryCount = at + 1;
        }
    }

    SectionStream& stream_;
    ReplayModel& replay_;
    Session& session_;
    std::deque<StreamedSection> held_;
    std::deque<Row> rows_;
    std::vector<std::int64_t> times_;
    int first_ = 1;
};

}  // namespace

StreamedLog StreamSections(LogStreamReader& reader, ReplayModel& replay, Session& session,
                           QStringList& messages,
                           const std::function<void(const SectionRow&, const LogHeader&)>& onSection,
                           const std::function<void(const StepRow&, const LogHeader&)>& onStep)
{
    SectionStream stream(reader);
    SectionWindow window(stream, replay, session);
    StreamedLog result;
    auto emitRow = [&](const SectionRow& row) { onSection(row, stream.Header()); };
    StepRecorder recorder([&](const StepRow& row) {
        if (onStep) {
            onStep(row, stream.Header());
        }
    });
    if (!window.Fill()) {
        result.entries = stream.Entries();
        result.header = stream.Header();
        return result;
    }
    replay.ResetReplay();
    int current = 0;  // the section the steps belong to, numbered in the log
    const auto sectionDone = replay.SectionDone;
    const auto stepDone = replay.StepDone;
    replay.SectionDone = [&](int local) {
        recorder.Flush();
        auto& row = window.RowOf(local);
        row.row.score = session.Score;
        row.row.levelAfter = session.Level;
        row.finished = true;
        FreeClosedWindows();
    };
    int levelBefore = session.Level;
    replay.StepDone = [&](int entry, bool costly) {
        const int local = std::max(replay.PuzzleNum, 1);
        const int section = window.First() + local - 1;
        if (section != current) {
            // A section that held nothing but its separator ends here without being done.
            for (int s = std::max(current - window.First() + 1, 1); s < local; ++s) {
                auto& skipped = window.RowOf(s);
                if (!skipped.finished) {
                    skipped.row.score = session.Score;
                    skipped.row.levelAfter = session.Level;
                    skipped.finished = true;
                }
            }
            current = section;
            recorder.BeginSection(section, window.SectionTime(local));
        }
        SectionRow& row = window.RowOf(local).row;
        const QString& text = session.Log.LogTexts[entry];
        if (costly) {
            ++row.tries;
            if (session.PuzzleSolved) {
                row.outcome = QStringLiteral("solved");
            }
        }
        if (text.compare(LogWords::AlgebraGiveUp, Qt::CaseInsensitive) == 0 &&
            row.outcome != QLatin1String("solved")) {
            row.outcome = QStringLiteral("gave up");
        }
        if (onStep) {
            recorder.Executed(text, window.TimeOf(entry), session, levelBefore, costly, messages);
        }
        messages.clear();
    };
    while (replay.NextEntry < replay.EntryCount) {
        if (replay.PuzzleNum > 1) {
            window.Drop(replay.PuzzleNum - 1, emitRow);
            window.Fill();
        }
        levelBefore = session.Level;
        replay.RStepButton_Click();
    }
    recorder.Flush();
    FreeClosedWindows();
    window.EmitAll(emitRow);
    replay.SectionDone = sectionDone;
    replay.StepDone = stepDone;
    result.entries = stream.Entries();
    result.sections = stream.Sections();
    result.header = stream.Header();
    return result;
}

}  // namespace tarvelon
