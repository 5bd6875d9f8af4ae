// A replayed log summed up section by section.
#include "log/sectionreport.h"

#include "session/logwords.h"

#include <QCoreApplication>
#include <QEvent>
#include <deque>
#include <map>

namespace tarvelon {

namespace {

// Windows closed in a section are freed before the next one opens its own.
void FreeClosedWindows()
{
    if (QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Sets a callback of the player for the time the object lives and puts the old one back.
template <typename Callback> class Hooked {
public:
    Hooked(Callback& slot, Callback hook) : slot_(slot), saved_(std::move(slot))
    {
        slot_ = std::move(hook);
    }
    ~Hooked() { slot_ = std::move(saved_); }
    Hooked(const Hooked&) = delete;
    Hooked& operator=(const Hooked&) = delete;

private:
    Callback& slot_;
    Callback saved_;
};

}  // namespace

std::vector<SectionRow> ReplaySections(EntryPlayer& player)
{
    std::vector<SectionRow> rows;
    if (!player.HasSections()) {
        return rows;
    }
    const Hooked sectionDone(player.SectionDone,
                             std::function<void(int)>([](int) { FreeClosedWindows(); }));
    player.Rewind();
    while (!player.Done()) {
        player.Step();
    }
    FreeClosedWindows();
    player.FinishAll();
    for (int s = 1; s <= player.RowCount(); ++s) {
        rows.push_back(player.Row(s));
    }
    return rows;
}

namespace {

// The replay over a window of the log: the sections held are numbered 1.. in the player.
// Each entry is moved into the log buffer once, after those held; the buffer is compacted
// only when it is full, so that a section left behind costs nothing to drop.
class SectionWindow {
public:
    SectionWindow(SectionStream& stream, EntryPlayer& player, Session& session)
        : stream_(stream), player_(player), session_(session) {}

    // Tops the window up to three sections (fewer at the log's end) and lays them out for
    // the player; false when the log holds none.
    bool Fill()
    {
        while (held_.size() < 3 && stream_.Next(section_)) {
            Append(section_);
        }
        if (!held_.empty()) {
            LayOut();
        }
        return !held_.empty();
    }

    // Hands out the sections the player has left.
    void Drop(int count, const std::function<void(const SectionRow&)>& hand)
    {
        for (int i = 0; i < count; ++i) {
            start_ += held_.front().size;
            held_.pop_front();
        }
        player_.DropSections(count, hand);
    }

    std::int64_t TimeOf(int entry) const { return times_[entry]; }
    std::int64_t SectionTime(int local) const { return HeldAt(local).time; }
    int SectionSession(int local) const { return HeldAt(local).session; }

private:
    // What the window keeps of a section once its entries are in the log buffer.
    struct Held {
        int size = 0;
        int session = 0;
        int level = 1;
        QString puzzle;
        double baseTime = 0;
        int seconds = 0;
        std::int64_t time = 0;  // the separator's
    };

    const Held& HeldAt(int local) const { return held_[std::clamp(local, 1, int(held_.size())) - 1]; }

    void Append(StreamedSection& section)
    {
        LogBuffer& log = session_.Log;
        const int size = int(section.entries.size());
        // Room for the section and the two sentinels after it.
        if (end_ + size + 2 > int(log.LogTexts.size())) {
            Compact();
            const std::size_t need = std::size_t(end_ + size + 2);
            if (need > log.LogTexts.size()) {
                log.LogTexts.resize(need);
                log.LogTimes.resize(need);
            }
        }
        times_.resize(log.LogTexts.size());
        Held held;
        held.size = size;
        held.session = section.session;
        held.level = section.level;
        held.puzzle = std::move(section.puzzle);
        held.baseTime = section.baseTime;
        held.time = section.entries.front().time;
        held.seconds = SectionSeconds(double(section.endTime - held.time));
        for (LogEntry& entry : section.entries) {
            log.LogTexts[end_] = std::move(entry.text);
            log.LogTimes[end_] = entry.stamp;
            times_[end_] = entry.time;
            ++end_;
        }
        held_.push_back(std::move(held));
    }

    // Moves the entries held to the front of the buffer.
    void Compact()
    {
        const int shift = start_ - 1;
        if (shift <= 0) {
            return;
        }
        LogBuffer& log = session_.Log;
        for (int i = start_; i < end_; ++i) {
            std::swap(log.LogTexts[i - shift], log.LogTexts[i]);
            log.LogTimes[i - shift] = log.LogTimes[i];
            times_[i - shift] = times_[i];
        }
        start_ = 1;
        end_ -= shift;
        player_.SetNextEntry(player_.NextEntry() - shift);
    }

    void LayOut()
    {
        LogBuffer& log = session_.Log;
        SectionIndex& index = player_.LaidOutSections();
        const int count = int(held_.size());
        int at = start_;
        for (int j = 1; j <= count; ++j) {
            const Held& held = held_[j - 1];
            index.SectionStart[j] = at;
            index.SectionLevel[j] = held.level;
            index.SectionPuzzle[j] = held.puzzle;
            index.SectionBaseTime[j] = held.baseTime;
            index.SectionSeconds[j] = held.seconds;
            index.SectionSession[j] = held.session;
            at += held.size;
        }
        index.SectionCount = count;
        index.SectionStart[count + 1] = at;
        index.SectionLevel[count + 1] = index.SectionLevel[count];
        index.SectionBaseTime[count + 1] = index.SectionBaseTime[count];
        index.SectionSession[count + 1] = index.SectionSession[count];
        log.LogTimes[0] = log.LogTimes[start_];
        log.LogTexts[at].clear();
        log.LogTimes[at] = log.LogTimes[at - 1];
        if (stream_.AtEnd()) {
            player_.Relaid(at - 1);
        } else {
            // More sections follow: every entry held is executed and the player never
            // reaches past them before the window moves on.
            log.LogTexts[at + 1].clear();
            log.LogTimes[at + 1] = log.LogTimes[at];
            player_.Relaid(at + 1);
        }
    }

    SectionStream& stream_;
    EntryPlayer& player_;
    Session& session_;
    std::deque<Held> held_;
    StreamedSection section_;  // the section read last, kept for its room
    std::vector<std::int64_t> times_;
    int start_ = 1;  // the buffer's entry of the first section held
    int end_ = 1;    // one past the last entry held
};

}  // namespace

StreamedLog StreamSections(LogStreamReader& reader, EntryPlayer& player, Session& session,
                           QStringList& messages,
                           const std::function<void(const SectionRow&, const LogHeader&)>& onSection,
                           const std::function<void(const StepRow&, const LogHeader&)>& onStep,
                           double idleSeconds)
{
    SectionStream stream(reader);
    SectionWindow window(stream, player, session);
    StreamedLog result;
    // Each section's times in class, by its number in the log, until its row is handed out.
    struct Times {
        std::int64_t puzzle = -1;  // when the puzzle appeared
        std::int64_t idle = 0;     // pauses longer than the threshold
        std::int64_t idleToSolve = 0;  // of them, between the puzzle and its right answer
        std::int64_t solved = -1;  // when the right answer was given
    };
    std::map<int, Times> times;
    const std::int64_t idleUnits = std::int64_t(idleSeconds * double(StampsPerDay) / 86400.0);
    auto emitRow = [&](const SectionRow& given) {
        SectionRow row = given;
        if (const auto found = times.find(row.section); found != times.end()) {
            const Times& t = found->second;
            row.idle = SectionSeconds(double(t.idle));
            if (t.solved >= 0 && t.puzzle >= 0 && row.outcome == Outcome::Solved) {
                row.secondsToSolve = SectionSeconds(double(t.solved - t.puzzle - t.idleToSolve));
            }
            times.erase(found);
        }
        onSection(row, stream.SessionHeader(row.session));
    };
    StepRecorder recorder([&](const StepRow& row) { onStep(row, stream.SessionHeader(row.session)); },
                          idleSeconds);
    auto finish = [&] {
        result.entries = stream.Entries();
        result.sections = stream.Sections();
        result.sessions = stream.Sessions();
        result.header = stream.SessionHeader(1);
        result.unknownEntries = stream.UnknownEntries();
        result.firstUnknownLine = stream.FirstUnknownLine();
        result.firstUnknownText = stream.FirstUnknownText();
        return result;
    };
    player.Load(0, SectionIndex{});
    if (!window.Fill()) {
        return finish();
    }
    player.Rewind();
    int current = 0;  // the section the steps belong to, numbered in the log
    int first = 1;    // the number in the log of the player's section 1
    const Hooked sectionDone(player.SectionDone, std::function<void(int)>([&](int) {
                                 recorder.Flush();
                                 FreeClosedWindows();
                             }));
    int levelBefore = session.Level;
    std::int64_t lastTime = -1;  // the session's entry before, -1 at its start
    bool solvedBefore = false;
    const Hooked stepDone(
        player.StepDone, std::function<void(int, bool)>([&](int entry, bool costly) {
            const QString& text = session.Log.LogTexts[entry];
            const std::int64_t time = window.TimeOf(entry);
            const int local = std::max(player.Section(), 1);
            Times& t = times[first + local - 1];
            if (LogWords::Begins(text, LogWords::Start)) {
                lastTime = time;
            } else {
                if (lastTime >= 0 && time - lastTime > idleUnits) {
                    t.idle += time - lastTime;
                    if (t.puzzle >= 0 && t.solved < 0) {
                        t.idleToSolve += time - lastTime;
                    }
                }
                lastTime = time;
            }
            if (LogWords::Begins(text, LogWords::Puzzle) && t.puzzle < 0) {
                t.puzzle = time;
            }
            if (!solvedBefore && session.PuzzleSolved && t.solved < 0) {
                t.solved = time;
            }
            solvedBefore = session.PuzzleSolved;
            if (onStep) {
                if (first + local - 1 != current) {
                    current = first + local - 1;
                    recorder.BeginSection(current, window.SectionSession(local), window.SectionTime(local));
                }
                recorder.Executed(text, time, session, levelBefore, costly, messages);
            }
            messages.clear();
        }));
    while (!player.Done()) {
        if (player.Section() > 1) {
            const int count = player.Section() - 1;
            window.Drop(count, emitRow);
            first += count;
            window.Fill();
        }
        levelBefore = session.Level;
        player.Step();
    }
    recorder.Flush();
    FreeClosedWindows();
    player.FinishAll();
    for (int s = 1; s <= player.RowCount(); ++s) {
        emitRow(player.Row(s));
    }
    return finish();
}

}  // namespace tarvelon
