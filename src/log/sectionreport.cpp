// A replayed log summed up section by section.
#include "log/sectionreport.h"

#include "session/logwords.h"

#include <QCoreApplication>
#include <QEvent>
#include <limits>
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
    for (int s = player.FirstRow(); s < player.FirstRow() + player.RowCount(); ++s) {
        rows.push_back(player.Row(s));
    }
    return rows;
}

StreamedLog StreamSections(LogStreamReader& reader, EntryPlayer& player, Session& session,
                           QStringList& messages,
                           const std::function<void(const SectionRow&, const LogHeader&)>& onSection,
                           const std::function<void(const StepRow&, const LogHeader&)>& onStep,
                           double idleSeconds)
{
    SectionStream stream(reader);
    StreamSource source(stream);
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
    player.Load(&source);
    if (!player.HasSections()) {
        player.Load(nullptr);
        return finish();
    }
    player.Rewind();
    int current = 0;  // the section the steps belong to
    const Hooked sectionDone(player.SectionDone, std::function<void(int)>([&](int) {
                                 recorder.Flush();
                                 FreeClosedWindows();
                             }));
    int levelBefore = session.Level;
    std::int64_t lastTime = -1;  // the session's entry before, -1 at its start
    bool solvedBefore = false;
    const Hooked stepDone(
        player.StepDone, std::function<void(int, bool)>([&](int entry, bool costly) {
            const QString& text = source.Text(entry);
            const std::int64_t time = source.Time(entry);
            const int section = std::max(player.Section(), 1);
            Times& t = times[section];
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
                if (section != current) {
                    current = section;
                    const SectionSpan* span = source.Section(section);
                    recorder.BeginSection(current, span->session, span->time);
                }
                recorder.Executed(text, time, session, levelBefore, costly, messages);
            }
            messages.clear();
        }));
    while (!player.Done()) {
        if (player.Section() > player.FirstRow()) {
            // The sections left behind are done: their rows go out and their entries are let go.
            player.HandOutRowsBefore(player.Section(), emitRow);
            source.Forget(player.Section());
        }
        levelBefore = session.Level;
        player.Step();
    }
    recorder.Flush();
    FreeClosedWindows();
    player.FinishAll();
    player.HandOutRowsBefore(std::numeric_limits<int>::max(), emitRow);
    player.Load(nullptr);
    return finish();
}

}  // namespace tarvelon
