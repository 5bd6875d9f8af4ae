// The study's page of charts, written part by part straight onto its file: the head and
// style sheet, the study's summary, each learner's score chart with its table of sessions,
// the levels, and the puzzles most given up. Inline SVG, with a style sheet that also suits
// paper.
#include "cli/htmlreport.h"

#include <algorithm>
#include <cmath>

namespace tarvelon::cli {

namespace {

QString Escape(const QString& text)
{
    return text.toHtmlEscaped();
}

QString Number(double value, int decimals = 0)
{
    return QString::number(value, 'f', decimals);
}

// A session as the chart's key names it: its start and its log.
QString SessionName(const QString& started, const QString& log)
{
    return started.isEmpty() ? log : started + QStringLiteral(", ") + log;
}

// A start as a table shows it, to the minute in the class's own time ("2025-12-09 09:00"); the
// whole ISO 8601 time is the cell's title.
QString StartedCell(const QString& started)
{
    if (started.size() < 16 || started[10] != QLatin1Char('T')) {
        return QStringLiteral("<td>") + Escape(started) + QStringLiteral("</td>");
    }
    return QStringLiteral("<td class=\"t\" title=\"%1\">%2 %3</td>")
        .arg(Escape(started), started.left(10), Escape(started.mid(11, 5)));
}

const char* kStyle = R"(
body { font: 15px/1.45 "DejaVu Sans", "Liberation Sans", Arial, sans-serif; color: #1d232b;
       margin: 2rem auto; max-width: 60rem; padding: 0 1.5rem; }
h1 { font-size: 1.7rem; margin-bottom: .2rem; }
h2 { font-size: 1.25rem; margin-top: 2.2rem; border-bottom: 2px solid #d9dee5; padding-bottom: .2rem; }
h3 { font-size: 1.02rem; margin: 1.2rem 0 .3rem; }
p.lead { color: #4a5563; margin-top: 0; }
figure { margin: .4rem 0 1rem; break-inside: avoid; }
svg { width: 100%; height: auto; display: block; }
svg text { font: 11px "DejaVu Sans", Arial, sans-serif; fill: #333c48; }
svg .axis { stroke: #8a94a3; stroke-width: 1; }
svg .grid { stroke: #e6e9ee; stroke-width: 1; }
table { border-collapse: collapse; margin: .3rem 0 1rem; font-size: .88rem; break-inside: auto; }
th, td { border: 1px solid #d4d9e0; padding: .2rem .55rem; text-align: left; vertical-align: top; }
td.t { white-space: nowrap; }
td.log { overflow-wrap: anywhere; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
th { background: #f1f3f6; }
details summary { cursor: pointer; color: #3c5a85; margin-bottom: .2rem; }
.key span { display: inline-block; margin-right: 1rem; font-size: .85rem; }
.key i, td i { display: inline-block; width: .8rem; height: .8rem; margin-right: .3rem; vertical-align: -1px; }
@media print {
  body { margin: 0; max-width: none; font-size: 11pt; }
  details { display: block; }
  details > summary { display: none; }
  h2 { break-after: avoid; }
  tr { break-inside: avoid; }
}
)";

const char* kColours[] = {"#2f6db5", "#d2691e", "#2e8b57", "#8e44ad", "#c0392b",
                          "#16808c", "#7f8c1d", "#b03a7a", "#5d6d7e", "#a0522d"};

struct Axis {
    double low = 0;
    double high = 1;
    double Map(double value, double from, double to) const
    {
        return high == low ? from : from + (value - low) / (high - low) * (to - from);
    }
};

// A round step for about five grid lines over span.
double NiceStep(double span)
{
    const double raw = std::max(span, 1e-9) / 5;
    double step = 1;
    while (step * 10 <= raw) {
        step *= 10;
    }
    while (step > raw * 2 && step > 1e-9) {
        step /= 10;
    }
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (step * factor >= raw) {
            return step * factor;
        }
    }
    return step * 10;
}

// A bar chart of one value per label, horizontal bars.
QString Bars(const std::vector<std::pair<QString, double>>& bars, const QString& unit,
             const QString& colour)
{
    const int rowHeight = 24;
    const int left = 220, right = 70, width = 900;
    const int height = 30 + rowHeight * int(bars.size()) + 10;
    double highest = 0;
    for (const auto& bar : bars) {
        highest = std::max(highest, bar.second);
    }
    // Counts step by whole numbers.
    const double step = unit.isEmpty() ? std::max(1.0, NiceStep(highest)) : NiceStep(highest);
    const double top = std::max(step, std::ceil(highest / step) * step);
    QString svg = QStringLiteral("<svg viewBox=\"0 0 %1 %2\" role=\"img\">").arg(width).arg(height);
    for (double v = 0; v <= top + step / 2; v += step) {
        const double x = left + v / top * (width - left - right);
        svg += QStringLiteral("<line class=\"grid\" x1=\"%1\" y1=\"20\" x2=\"%1\" y2=\"%2\"/>"
                              "<text x=\"%1\" y=\"14\" text-anchor=\"middle\">%3</text>")
                   .arg(Number(x, 1))
                   .arg(height - 8)
                   .arg(Number(v, step < 1 ? 1 : 0));
    }
    int y = 28;
    for (const auto& [label, value] : bars) {
        const double w = value / top * (width - left - right);
        QString shown = label.size() > 34 ? label.left(33) + QChar(0x2026) : label;
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>"
                              "<rect x=\"%4\" y=\"%5\" width=\"%6\" height=\"%7\" fill=\"%8\"/>"
                              "<text x=\"%9\" y=\"%2\">%10</text>")
                   .arg(left - 8)
                   .arg(y + 12)
                   .arg(Escape(shown))
                   .arg(left)
                   .arg(y + 2)
                   .arg(Number(std::max(w, 1.0), 1))
                   .arg(rowHeight - 8)
                   .arg(colour)
                   .arg(Number(left + w + 6, 1))
                   .arg(Number(value, value < 10 && value != std::floor(value) ? 1 : 0) + unit);
        y += rowHeight;
    }
    svg += QStringLiteral("<line class=\"axis\" x1=\"%1\" y1=\"20\" x2=\"%1\" y2=\"%2\"/></svg>")
               .arg(left)
               .arg(height - 8);
    return svg;
}

// The page's text on its way to the file, passed on a block at a time, so that the page is
// never held whole.
class PageOut {
public:
    explicit PageOut(QIODevice& device) : device_(device) {}

    PageOut& operator<<(const QString& text)
    {
        text_ += text;
        if (text_.size() > kBlock) {
            Flush();
        }
        return *this;
    }

    PageOut& operator<<(QLatin1String text)
    {
        text_ += text;
        return *this;
    }

    bool Flush()
    {
        if (!text_.isEmpty()) {
            ok_ = ok_ && device_.write(text_.toUtf8()) >= 0;
            text_.resize(0);
        }
        return ok_;
    }

private:
    static constexpr qsizetype kBlock = 64 * 1024;
    QIODevice& device_;
    QString text_;
    bool ok_ = true;
};

void Head(PageOut& out)
{
    out << QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>Research logs: report</title><style>");
    out << QLatin1String(kStyle);
    out << QStringLiteral("</style></head><body>\n<h1>Research logs: report</h1>\n");
}

// One learner's score after each section against the minutes since the session began, one
// line per session, each thinned to the chart's columns, and the table of those sessions.
void ScoreChart(PageOut& out, const QString& learner, const std::vector<StudySession>& own)
{
    double maxMinutes = 1, low = 0, high = 1;
    for (const StudySession& session : own) {
        for (const LinePoint& p : session.line) {
            maxMinutes = std::max(maxMinutes, p.minutes);
            low = std::min(low, double(p.score));
            high = std::max(high, double(p.score));
        }
    }
    const double yStep = NiceStep(high - low);
    low = std::floor(low / yStep) * yStep;
    high = std::ceil(high / yStep) * yStep;
    const double xStep = NiceStep(maxMinutes);
    maxMinutes = std::ceil(maxMinutes / xStep) * xStep;
    const int width = 900, height = 260, left = 60, right = 20, top = 15, bottom = 40;
    const Axis xs{0, maxMinutes}, ys{low, high};
    out << QStringLiteral("<h3>") + Escape(learner) + QStringLiteral("</h3><figure>");
    out << QStringLiteral("<svg viewBox=\"0 0 %1 %2\" role=\"img\">").arg(width).arg(height);
    for (double v = low; v <= high + yStep / 2; v += yStep) {
        const double y = ys.Map(v, height - bottom, top);
        out << QStringLiteral("<line class=\"grid\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"
                              "<text x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>")
                   .arg(left)
                   .arg(Number(y, 1))
                   .arg(width - right)
                   .arg(left - 6)
                   .arg(Number(y + 4, 1))
                   .arg(Number(v));
    }
    for (double v = 0; v <= maxMinutes + xStep / 2; v += xStep) {
        const double x = xs.Map(v, left, width - right);
        out << QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                   .arg(Number(x, 1))
                   .arg(height - bottom + 16)
                   .arg(Number(v, xStep < 1 ? 1 : 0));
    }
    out << QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">minutes</text>")
               .arg((left + width - right) / 2)
               .arg(height - 6);
    out << QStringLiteral("<line class=\"axis\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>")
               .arg(left)
               .arg(Number(ys.Map(std::max(low, 0.0), height - bottom, top), 1))
               .arg(width - right);
    // One column a unit of the drawing's width: a line with more points than columns keeps
    // at most four a column, drawn as the whole line would be.
    const int columns = width - left - right;
    QString key = QStringLiteral("<div class=\"key\">");
    for (std::size_t s = 0; s < own.size(); ++s) {
        const QString colour = QLatin1String(kColours[s % std::size(kColours)]);
        out << QStringLiteral("<polyline fill=\"none\" stroke=\"") + colour +
                   QStringLiteral("\" stroke-width=\"2\" points=\"");
        out << QStringLiteral("%1,%2").arg(left).arg(Number(ys.Map(0, height - bottom, top), 1));
        const std::vector<LinePoint>& line = own[s].line;
        std::vector<LinePoint> thinned;
        if (line.size() > std::size_t(columns)) {
            thinned = ThinLine(line, maxMinutes / columns);
        }
        for (const LinePoint& p : thinned.empty() ? line : thinned) {
            out << QStringLiteral(" %1,%2")
                       .arg(Number(xs.Map(p.minutes, left, width - right), 1))
                       .arg(Number(ys.Map(p.score, height - bottom, top), 1));
        }
        out << QLatin1String("\"/>");
        key += QStringLiteral("<span><i style=\"background:%1\"></i>%2</span>")
                   .arg(colour, Escape(SessionName(own[s].started, own[s].log)));
    }
    out << QStringLiteral("</svg>") + key + QStringLiteral("</div></figure>");
    out << QStringLiteral("<details><summary>Table</summary><table><tr><th></th><th>Started</th>"
                          "<th>Log</th><th class=\"n\">Sections</th><th class=\"n\">Solved</th>"
                          "<th class=\"n\">Given up</th><th class=\"n\">Minutes</th>"
                          "<th class=\"n\">Final score</th><th class=\"n\">Final level</th></tr>");
    for (std::size_t s = 0; s < own.size(); ++s) {
        const StudySession& session = own[s];
        const SessionFigures& f = session.figures;
        out << QStringLiteral("<tr><td><i style=\"background:%1\"></i></td>%2<td class=\"log\">%3</td>"
                              "<td class=\"n\">%4</td><td class=\"n\">%5</td><td class=\"n\">%6</td>"
                              "<td class=\"n\">%7</td><td class=\"n\">%8</td><td class=\"n\">%9</td></tr>")
                   .arg(QLatin1String(kColours[s % std::size(kColours)]), StartedCell(session.started),
                        Escape(session.log))
                   .arg(f.sections)
                   .arg(f.solved)
                   .arg(f.gaveUp)
                   .arg(Number(f.minutes, 1))
                   .arg(f.score)
                   .arg(f.level);
    }
    out << QStringLiteral("</table></details>\n");
}

void ScoreOverTime(PageOut& out, const std::vector<StudyLearner>& learners)
{
    out << QStringLiteral("<h2>Score over time</h2>\n<p class=\"lead\">The score after each "
                          "section against the minutes since the session began. Each table gives "
                          "one row per session; every section's row is in <code>report "
                          "--csv</code> or <code>--json</code>.</p>\n");
    for (const StudyLearner& learner : learners) {
        ScoreChart(out, learner.name, learner.sessions);
    }
}

// Per level: the average time to solve a puzzle and the give-ups, as bars and a table.
void Levels(PageOut& out, const std::map<int, LevelFigures>& levels)
{
    out << QStringLiteral("<h2>Levels</h2>\n<h3>Average time to solve a puzzle</h3>");
    std::vector<std::pair<QString, double>> times, giveUps;
    QString levelTable = QStringLiteral("<table><tr><th class=\"n\">Level</th><th class=\"n\">Puzzles</th>"
                                        "<th class=\"n\">Solved</th><th class=\"n\">Average seconds to solve</th>"
                                        "<th class=\"n\">Given up</th></tr>");
    for (const auto& [level, figures] : levels) {
        const double average = figures.solved ? figures.solveSeconds / figures.solved : 0;
        times.emplace_back(QStringLiteral("Level %1").arg(level), average);
        giveUps.emplace_back(QStringLiteral("Level %1").arg(level), figures.gaveUp);
        levelTable += QStringLiteral("<tr><td class=\"n\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                                     "<td class=\"n\">%4</td><td class=\"n\">%5</td></tr>")
                          .arg(level)
                          .arg(figures.played)
                          .arg(figures.solved)
                          .arg(Number(average, 1))
                          .arg(figures.gaveUp);
    }
    out << QStringLiteral("<figure>%1</figure>").arg(Bars(times, QStringLiteral(" s"), QLatin1String(kColours[0])));
    out << QStringLiteral("<h3>Puzzles given up</h3><figure>%1</figure>")
               .arg(Bars(giveUps, QString(), QLatin1String(kColours[1])));
    out << levelTable + QStringLiteral("</table>\n");
}

// The fifteen puzzles given up most often, as bars and a table.
void MostGivenUp(PageOut& out, const std::map<QString, PuzzleFigures>& puzzles)
{
    std::vector<std::pair<QString, PuzzleFigures>> ranked;
    for (const auto& entry : puzzles) {
        if (entry.second.gaveUp > 0) {
            ranked.emplace_back(entry);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.gaveUp > b.second.gaveUp;
    });
    if (ranked.size() > 15) {
        ranked.resize(15);
    }
    out << QStringLiteral("<h2>Puzzles most given up</h2>\n");
    if (ranked.empty()) {
        out << QStringLiteral("<p>No puzzle was given up.</p>\n");
        return;
    }
    std::vector<std::pair<QString, double>> bars;
    QString table = QStringLiteral("<table><tr><th>Puzzle</th><th class=\"n\">Given up</th>"
                                   "<th class=\"n\">Played</th></tr>");
    for (const auto& [puzzle, counts] : ranked) {
        bars.emplace_back(puzzle, counts.gaveUp);
        table += QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td></tr>")
                     .arg(Escape(puzzle))
                     .arg(counts.gaveUp)
                     .arg(counts.played);
    }
    out << QStringLiteral("<figure>%1</figure>").arg(Bars(bars, QString(), QLatin1String(kColours[4])));
    out << table + QStringLiteral("</table>\n");
}

}  // namespace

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

void HtmlWriter::Section(const LogIdentity&, const SectionRow& row, QString&)
{
    minutes_ += row.seconds / 60.0;
    part_.line.push_back({minutes_, row.score});
    if (part_.line.size() > kLineRoom) {
        ThinToHalfRoom(part_.line, columnWidth_, minutes_);
    }
    SessionFigures& session = part_.figures;
    ++session.sections;
    session.minutes = minutes_;
    session.score = row.score;
    session.level = row.levelAfter;
    session.solved += row.outcome == QLatin1String("solved");
    session.gaveUp += row.outcome == QLatin1String("gave up");
    if (row.outcome == QLatin1String("none")) {
        return;
    }
    LevelFigures& level = part_.levels[row.level];
    ++level.played;
    if (row.outcome == QLatin1String("solved")) {
        ++level.solved;
        level.solveSeconds += row.seconds;
    } else if (row.outcome == QLatin1String("gave up")) {
        ++level.gaveUp;
    }
    PuzzleFigures& puzzle = part_.puzzles[row.puzzle];
    ++puzzle.played;
    puzzle.gaveUp += row.outcome == QLatin1String("gave up");
}

void HtmlWriter::Step(const LogIdentity& who, const StepRow& row, QString&)
{
    if (const std::optional<StepAttempt> attempt = attempts_.Take(row)) {
        part_.curves.Add(who.learner.isEmpty() ? who.log : who.learner, *attempt);
    }
}

void HtmlWriter::End(const LogSummary& summary, QString&)
{
    const LogIdentity& who = summary.identity;
    part_.learner = who.students.isEmpty() ? who.log : who.students;
    if (!who.className.isEmpty()) {
        part_.learner = who.className + QStringLiteral(" \u00b7 ") + part_.learner;
    }
    part_.started = who.started;
    part_.log = who.log;
    // A thinned line is kept in half its room until the page is written.
    if (columnWidth_ > 0) {
        ThinToHalfRoom(part_.line, columnWidth_, minutes_);
    }
}

void HtmlReport::Add(StudyPart&& part)
{
    ++logs_;
    curves_.Add(std::move(part.curves));
    sections_ += std::size_t(part.figures.sections);
    solved_ += part.figures.solved;
    gaveUp_ += part.figures.gaveUp;
    for (const auto& [level, figures] : part.levels) {
        LevelFigures& sum = levels_[level];
        sum.played += figures.played;
        sum.solved += figures.solved;
        sum.gaveUp += figures.gaveUp;
        sum.solveSeconds += figures.solveSeconds;
    }
    // The smaller tally is added into the larger, so that a long log's puzzles are not held
    // twice.
    if (part.puzzles.size() > puzzles_.size()) {
        std::swap(part.puzzles, puzzles_);
    }
    for (const auto& [puzzle, figures] : part.puzzles) {
        PuzzleFigures& sum = puzzles_[puzzle];
        sum.gaveUp += figures.gaveUp;
        sum.played += figures.played;
    }
    if (part.figures.sections == 0) {
        return;
    }
    const auto [known, added] = learnerIndex_.try_emplace(part.learner, learners_.size());
    if (added) {
        learners_.push_back(StudyLearner{part.learner, {}, {}});
    }
    StudyLearner& learner = learners_[known->second];
    const auto [session, fresh] =
        learner.sessionIndex.try_emplace(SessionName(part.started, part.log), learner.sessions.size());
    if (fresh) {
        learner.sessions.push_back(StudySession{std::move(part.started), std::move(part.log),
                                                std::move(part.line), part.figures});
        return;
    }
    // The same session given twice runs on in one line and one row.
    StudySession& same = learner.sessions[session->second];
    same.line.insert(same.line.end(), part.line.begin(), part.line.end());
    SessionFigures& sum = same.figures;
    sum.sections += part.figures.sections;
    sum.solved += part.figures.solved;
    sum.gaveUp += part.figures.gaveUp;
    sum.minutes += part.figures.minutes;
    sum.score = part.figures.score;
    sum.level = part.figures.level;
}

bool HtmlReport::Write(QIODevice& device) const
{
    PageOut out(device);
    Head(out);
    out << QStringLiteral("<p class=\"lead\">%1 logs, %2 learners or groups, %3 sections: "
                          "%4 puzzles solved, %5 given up.</p>\n")
               .arg(logs_)
               .arg(learners_.size())
               .arg(sections_)
               .arg(solved_)
               .arg(gaveUp_);
    ScoreOverTime(out, learners_);
    Levels(out, levels_);
    MostGivenUp(out, puzzles_);
    out << curves_.Part();
    out << QStringLiteral("</body></html>\n");
    return out.Flush();
}

}  // namespace tarvelon::cli
