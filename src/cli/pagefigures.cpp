// The page's figures gathered from the rows and merged by class and learner.
#include "cli/pagefigures.h"

#include <algorithm>
#include <cmath>

namespace tarvelon::cli {

namespace {


// A log's line is kept whole up to this many points; beyond, it is thinned to columns of at
// most a 2048th of its minutes so far, far narrower than a unit of the chart (whose minutes
// reach at least as far), and each time it outgrows its room again the columns double.
constexpr std::size_t kLineColumns = 2048;
constexpr std::size_t kLineRoom = 8 * (kLineColumns + 1);

void ThinToHalfRoom(std::vector<LinePoint>& line, double& width, double minutes)
{
    if (width == 0) {
        width = minutes > 0 ? minutes / kLineColumns : 1;
        line = ThinLine(line, width);
    }
    while (line.size() > kLineRoom / 2) {
        width *= 2;
        line = ThinLine(line, width);
    }
}

}  // namespace

int SolveBucket(int seconds)
{
    return seconds < 600 ? seconds : seconds < 3600 ? seconds / 10 * 10 : seconds / 60 * 60;
}

double Median(const SolveTimes& times)
{
    long long count = 0;
    for (const auto& entry : times) {
        count += entry.second;
    }
    if (count == 0) {
        return -1;
    }
    const long long low = (count - 1) / 2, high = count / 2;
    long long seen = 0;
    double lowValue = 0;
    for (const auto& [seconds, n] : times) {
        if (low >= seen && low < seen + n) {
            lowValue = seconds;
        }
        if (high >= seen && high < seen + n) {
            return (lowValue + seconds) / 2;
        }
        seen += n;
    }
    return lowValue;
}

void AddFigures(SessionFigures& sum, const SessionFigures& more)
{
    sum.sections += more.sections;
    sum.solved += more.solved;
    sum.gaveUp += more.gaveUp;
    sum.minutes += more.minutes;
    sum.score = more.score;
    sum.level = more.level;
    sum.highest = std::max(sum.highest, more.highest);
}

void AddLevels(std::map<int, LevelFigures>& into, const std::map<int, LevelFigures>& levels)
{
    for (const auto& [level, figures] : levels) {
        LevelFigures& sum = into[level];
        sum.played += figures.played;
        sum.solved += figures.solved;
        sum.gaveUp += figures.gaveUp;
        sum.solveSeconds += figures.solveSeconds;
        for (const auto& [seconds, n] : figures.solveTimes) {
            sum.solveTimes[seconds] += n;
        }
    }
}

QString SessionName(const QString& started, const QString& log)
{
    return started.isEmpty() ? log : started + QStringLiteral(", ") + log;
}

double SparkWidth(double minutes, double thinnedTo)
{
    double width = thinnedTo > 0 ? thinnedTo : 1.0 / 64;
    while (width * kSparkColumns < minutes) {
        width *= 2;
    }
    return width;
}

void PuzzleTally::Play(const QString& puzzle, bool gaveUp)
{
    auto at = counted.find(puzzle);
    if (at == counted.end()) {
        if (counted.size() >= kCountedPuzzles) {
            ++uncounted;
            full = true;
            return;
        }
        at = counted.emplace(puzzle, PuzzleFigures{}).first;
    }
    ++at->second.played;
    at->second.gaveUp += gaveUp;
}

void PuzzleTally::Add(PuzzleTally&& later)
{
    if (later.full) {
        for (auto& [puzzle, figures] : counted) {
            if (!later.counted.contains(puzzle)) {
                figures.whole = false;
            }
        }
    }
    // A puzzle new here may have had plays in an earlier log that found no room for it.
    const bool fullBefore = full;
    for (auto& [puzzle, figures] : later.counted) {
        auto at = counted.find(puzzle);
        if (at == counted.end()) {
            if (counted.size() >= kCountedPuzzles) {
                uncounted += figures.played;
                full = true;
                continue;
            }
            figures.whole = figures.whole && !fullBefore;
            counted.emplace(puzzle, figures);
            continue;
        }
        at->second.played += figures.played;
        at->second.gaveUp += figures.gaveUp;
        at->second.whole = at->second.whole && figures.whole;
    }
    uncounted += later.uncounted;
    full = full || later.full;
}

std::vector<LinePoint> ThinLine(const std::vector<LinePoint>& points, double width)
{
    std::vector<LinePoint> kept;
    std::size_t first = 0;
    while (first < points.size()) {
        const double column = std::floor(points[first].minutes / width);
        std::size_t end = first + 1, lowest = first, highest = first;
        for (; end < points.size() && std::floor(points[end].minutes / width) == column; ++end) {
            lowest = points[end].score < points[lowest].score ? end : lowest;
            highest = points[end].score > points[highest].score ? end : highest;
        }
        const std::size_t picks[] = {first, std::min(lowest, highest), std::max(lowest, highest),
                                     end - 1};
        std::size_t previous = points.size();
        for (const std::size_t i : picks) {
            if (i != previous) {
                kept.push_back(points[i]);
                previous = i;
            }
        }
        first = end;
    }
    return kept;
}

void HtmlWriter::Section(const LogIdentity& who, const SectionRow& row, QString&)
{
    // Every session of a log (each "Start: " entry) is a part of its own.
    if (part_.sessions.empty() || part_.sessions.back().session != who.session) {
        Settle();
        part_.sessions.push_back(SessionPart{who.className, who.students, who.started, who.log, who.session,
                                             who.learner, {}, {}, {}, {}});
        minutes_ = 0;
        columnWidth_ = 0;
        levelWidth_ = 0;
    }
    SessionPart& part = part_.sessions.back();
    // Time spent leaves the idle pauses out.
    minutes_ += std::max(0, row.seconds - row.idle) / 60.0;
    part.line.push_back({minutes_, row.score});
    if (part.line.size() > kLineRoom) {
        ThinToHalfRoom(part.line, columnWidth_, minutes_);
    }
    if (part.levelLine.empty()) {
        part.levelLine.push_back({0, row.level});
    }
    if (part.levelLine.back().score != row.levelAfter) {
        part.levelLine.push_back({minutes_, row.levelAfter});
        if (part.levelLine.size() > kLineRoom) {
            ThinToHalfRoom(part.levelLine, levelWidth_, minutes_);
        }
    }
    SessionFigures& session = part.figures;
    ++session.sections;
    session.minutes = minutes_;
    session.score = row.score;
    session.level = row.levelAfter;
    session.highest = std::max({session.highest, row.level, row.levelAfter});
    session.solved += row.outcome == Outcome::Solved;
    session.gaveUp += GivenUp(row.outcome);
    // A puzzle still open when the program was ended from outside was neither solved nor
    // given up: it counts for no level's or puzzle's figures.
    if (row.outcome == Outcome::None || row.outcome == Outcome::Ended) {
        return;
    }
    LevelFigures& level = part.levels[row.level];
    ++level.played;
    if (row.outcome == Outcome::Solved) {
        // From the puzzle shown to its right answer, idle pauses left out.
        const int toSolve = row.secondsToSolve >= 0 ? row.secondsToSolve : std::max(0, row.seconds - row.idle);
        ++level.solved;
        level.solveSeconds += toSolve;
        ++level.solveTimes[SolveBucket(toSolve)];
    } else if (GivenUp(row.outcome)) {
        ++level.gaveUp;
    }
    part_.puzzles.Play(row.puzzle, GivenUp(row.outcome));
}

void HtmlWriter::Step(const LogIdentity& who, const StepRow& row, QString&)
{
    // The curves count DataShop's steps: a session whose start is unknown has none there.
    if (!who.start.isValid()) {
        return;
    }
    if (const std::optional<StepAttempt> attempt = attempts_.Take(row)) {
        part_.curves[who.session].Add(who.learner.isEmpty() ? who.log : who.learner, *attempt);
    }
}

// The session gathered last is complete: its level line runs on to its end, and a thinned
// line is kept in half its room until the page is written.
void HtmlWriter::Settle()
{
    if (part_.sessions.empty()) {
        return;
    }
    SessionPart& part = part_.sessions.back();
    if (!part.levelLine.empty() && part.levelLine.back().minutes < minutes_) {
        part.levelLine.push_back({minutes_, part.levelLine.back().score});
    }
    if (columnWidth_ > 0) {
        ThinToHalfRoom(part.line, columnWidth_, minutes_);
    }
    if (levelWidth_ > 0) {
        ThinToHalfRoom(part.levelLine, levelWidth_, minutes_);
    }
}

void HtmlWriter::End(const LogSummary&, QString&)
{
    Settle();
}

void StudyFigures::Add(StudyPart&& part)
{
    logs += part.logs;
    for (auto& [session, tally] : part.curves) {
        curves.Add(std::move(tally));
    }
    puzzles.Add(std::move(part.puzzles));
    for (SessionPart& session : part.sessions) {
        sections += std::size_t(session.figures.sections);
        solved += session.figures.solved;
        gaveUp += session.figures.gaveUp;
        const auto [knownClass, newClass] = classIndex.try_emplace(session.className, classes.size());
        if (newClass) {
            classes.push_back(StudyClass{session.className, {}, {}, {}});
        }
        StudyClass& group = classes[knownClass->second];
        AddLevels(group.levels, session.levels);
        const QString name = session.students.isEmpty() ? session.log : session.students;
        // "Tom & Ana" and "Ana and Tom" are one learner: the id sorts and tidies the names.
        const QString& id = session.learner.isEmpty() ? name : session.learner;
        const auto [known, added] = group.learnerIndex.try_emplace(id, group.learners.size());
        if (added) {
            group.learners.push_back(StudyLearner{name, {}, {}, {}, 0, {}});
        }
        if (added && group.learners.size() == kChartedLearners + 1) {
            for (StudyLearner& other : group.learners) {
                for (StudySession& kept : other.sessions) {
                    kept.line = std::vector<LinePoint>();
                }
            }
        }
        if (group.learners.size() > kChartedLearners) {
            session.line = std::vector<LinePoint>();
        }
        StudyLearner& learner = group.learners[known->second];
        const double before = learner.figures.minutes;
        for (const LinePoint& p : session.levelLine) {
            learner.levelLine.push_back({before + p.minutes, p.score});
        }
        AddFigures(learner.figures, session.figures);
        // A line of many sessions is kept at twice the columns it is drawn in.
        if (learner.levelLine.size() > std::size_t(8 * kSparkColumns)) {
            learner.levelWidth = SparkWidth(learner.figures.minutes / 2, learner.levelWidth);
            learner.levelLine = ThinLine(learner.levelLine, learner.levelWidth);
        }
        const auto [at, fresh] = learner.sessionIndex.try_emplace(SessionName(session.started, session.log) +
                                                                      QStringLiteral(" #%1").arg(session.session),
                                                                  learner.sessions.size());
        if (fresh) {
            learner.sessions.push_back(StudySession{std::move(session.started), std::move(session.log),
                                                    std::move(session.line), session.figures});
            continue;
        }
        // The same session given twice runs on in one line and one row.
        StudySession& same = learner.sessions[at->second];
        same.line.insert(same.line.end(), session.line.begin(), session.line.end());
        AddFigures(same.figures, session.figures);
    }
}

}  // namespace tarvelon::cli
