// The study's page, written part by part straight onto its file: the head and style sheet,
// the classes side by side, a section per class (its learners' table with their level lines,
// then each learner's score chart with its table of sessions), the levels, and the puzzles
// most given up. Inline SVG, with a style sheet that also suits paper.
#include "cli/htmlreport.h"

#include <QCollator>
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

// A span of time as "m:ss", or "h:mm:ss" from an hour on.
QString Duration(double seconds)
{
    const qint64 whole = qint64(std::llround(std::max(seconds, 0.0)));
    const QString ss = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (whole < 3600) {
        return QStringLiteral("%1:%2").arg(whole / 60).arg(ss);
    }
    return QStringLiteral("%1:%2:%3").arg(whole / 3600).arg((whole / 60) % 60, 2, 10, QLatin1Char('0')).arg(ss);
}

// The share part / whole as a whole percentage, or a dash when there is no whole.
QString Percent(int part, int whole)
{
    return whole > 0 ? Number(100.0 * part / whole) + QLatin1Char('%') : QStringLiteral("\u2013");
}

// A time to solve as SolveTimes counts it.
int SolveBucket(int seconds)
{
    return seconds < 600 ? seconds : seconds < 3600 ? seconds / 10 * 10 : seconds / 60 * 60;
}

// The median of counted times, or -1 when there are none: the middle one, or halfway between
// the two middle ones.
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
svg.spark { width: 160px; height: 28px; display: inline-block; vertical-align: middle; }
svg.spark polyline { fill: none; stroke: #2f6db5; stroke-width: 1.5; }
svg.spark circle { fill: #2f6db5; }
tr.all td { font-weight: bold; background: #f7f8fa; }
table.learners { width: 100%; }
table.learners td { vertical-align: middle; }
td.none { color: #8a94a3; }
a { color: #2f5d94; }
@media print {
  section.class { break-before: page; }
  a { color: inherit; text-decoration: none; }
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

// A bar chart of one value per label, horizontal bars, each value written beside its bar
// (or the bar's text in shown, where given).
QString Bars(const std::vector<std::pair<QString, double>>& bars, const QString& unit,
             const QString& colour, const QStringList& shown = {})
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
    // The chart's words for those who do not see it: every bar's label and value.
    QStringList said;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double value = bars[i].second;
        said << bars[i].first + QStringLiteral(": ") +
                    (int(i) < shown.size() ? shown[int(i)]
                                           : Number(value, value < 10 && value != std::floor(value) ? 1 : 0) + unit);
    }
    QString svg = QStringLiteral("<svg viewBox=\"0 0 %1 %2\" role=\"img\"><title>%3</title>")
                      .arg(width)
                      .arg(height)
                      .arg(Escape(said.join(QStringLiteral("; "))));
    for (double v = 0; v <= top + step / 2; v += step) {
        const double x = left + v / top * (width - left - right);
        svg += QStringLiteral("<line class=\"grid\" x1=\"%1\" y1=\"20\" x2=\"%1\" y2=\"%2\"/>"
                              "<text x=\"%1\" y=\"14\" text-anchor=\"middle\">%3</text>")
                   .arg(Number(x, 1))
                   .arg(height - 8)
                   .arg(Number(v, step < 1 ? 1 : 0));
    }
    int y = 28;
    int index = 0;
    for (const auto& [label, value] : bars) {
        const QString text = index < shown.size() ? shown[index]
                                                  : Number(value, value < 10 && value != std::floor(value) ? 1 : 0) + unit;
        ++index;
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
                   .arg(Escape(text));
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
    out << QStringLiteral("</style></head><body>\n<main>\n<h1>Research logs: report</h1>\n");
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
    QStringList said;
    for (const StudySession& session : own) {
        if (!session.line.empty()) {
            said << QStringLiteral("%1: score %2 after %3 sections in %4 minutes")
                        .arg(session.started.isEmpty() ? QStringLiteral("start unknown") : session.started)
                        .arg(session.figures.score)
                        .arg(session.figures.sections)
                        .arg(Number(session.figures.minutes));
        }
    }
    out << QStringLiteral("<svg viewBox=\"0 0 %1 %2\" role=\"img\"><title>Score of %3 over each session. %4</title>")
               .arg(width)
               .arg(height)
               .arg(Escape(learner), Escape(said.join(QStringLiteral("; "))));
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
        out << QStringLiteral("%1,%2").arg(left).arg(Number(ys.Map(0, height - bottom, top)));
        const std::vector<LinePoint>& line = own[s].line;
        std::vector<LinePoint> thinned;
        if (line.size() > std::size_t(columns)) {
            thinned = ThinLine(line, maxMinutes / columns);
        }
        for (const LinePoint& p : thinned.empty() ? line : thinned) {
            // Whole units: a unit of the drawing is about a pixel on screen, and a study's page
            // is mostly these points.
            out << QStringLiteral(" %1,%2")
                       .arg(Number(xs.Map(p.minutes, left, width - right)))
                       .arg(Number(ys.Map(p.score, height - bottom, top)));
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

// The levels a learner's sessions went through, one after the other, as a small stepped line
// against the minutes played; levels low to high share one scale over the page.
QString LevelSpark(const StudyLearner& learner, int lowest, int highest)
{
    constexpr int width = 160, height = 28, pad = 3;
    const double minutes = std::max(learner.figures.minutes, 1e-9);
    std::vector<LinePoint> thinned;
    if (learner.levelLine.size() > std::size_t(4 * width)) {
        thinned = ThinLine(learner.levelLine, minutes / width);
    }
    const std::vector<LinePoint>& line = thinned.empty() ? learner.levelLine : thinned;
    const Axis xs{0, minutes}, ys{double(lowest), double(std::max(highest, lowest + 1))};
    QString svg = QStringLiteral("<svg class=\"spark\" viewBox=\"0 0 %1 %2\" role=\"img\"><title>"
                                 "Level %3 to %4, highest %5, over %6 minutes</title><polyline points=\"")
                      .arg(width)
                      .arg(height)
                      .arg(line.empty() ? 0 : line.front().score)
                      .arg(learner.figures.level)
                      .arg(learner.figures.highest)
                      .arg(Number(learner.figures.minutes));
    QString x, y;
    for (std::size_t i = 0; i < line.size(); ++i) {
        x = Number(xs.Map(line[i].minutes, pad, width - pad), 1);
        if (i > 0) {
            svg += QLatin1Char(' ') + x + QLatin1Char(',') + y;
        }
        y = Number(ys.Map(line[i].score, height - pad, pad), 1);
        svg += (i > 0 ? QStringLiteral(" ") : QString()) + x + QLatin1Char(',') + y;
    }
    return svg + QStringLiteral("\"/><circle cx=\"%1\" cy=\"%2\" r=\"2\"/></svg>").arg(x, y);
}

// The classes in the order of their names, numbers by value (5b before 10a).
std::vector<const StudyClass*> Sorted(const std::vector<StudyClass>& classes)
{
    std::vector<const StudyClass*> sorted;
    for (const StudyClass& c : classes) {
        sorted.push_back(&c);
    }
    QCollator order;
    order.setNumericMode(true);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const StudyClass* a, const StudyClass* b) { return order.compare(a->name, b->name) < 0; });
    return sorted;
}

QString ClassName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("(no class)") : name;
}

// A row of figures: puzzles played, solved, the give-up rate and the time spent.
QString FigureCells(const SessionFigures& f)
{
    return QStringLiteral("<td class=\"n\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                          "<td class=\"n\" title=\"%4 minutes\">%5</td>")
        .arg(f.solved + f.gaveUp)
        .arg(f.solved)
        .arg(Percent(f.gaveUp, f.solved + f.gaveUp), Number(f.minutes, 1), Duration(f.minutes * 60));
}

// The classes side by side: learners, sessions, puzzles, solved, give-up rate and time spent,
// and the median time to solve a puzzle at each level.
void StudyTable(PageOut& out, const std::vector<const StudyClass*>& classes)
{
    out << QStringLiteral("<h2>Classes</h2>\n<p class=\"lead\">Puzzles are those played to a "
                          "solution or given up; the give-up rate is the share of them given up; "
                          "time spent is the time in class over every session.</p>\n"
                          "<table><tr><th>Class</th><th class=\"n\">Learners</th>"
                          "<th class=\"n\">Sessions</th><th class=\"n\">Puzzles</th>"
                          "<th class=\"n\">Solved</th><th class=\"n\">Give-up rate</th>"
                          "<th class=\"n\">Time spent</th></tr>");
    SessionFigures all;
    std::size_t learners = 0, sessions = 0;
    std::map<int, LevelFigures> levels;
    for (std::size_t c = 0; c < classes.size(); ++c) {
        SessionFigures sum;
        std::size_t own = 0;
        for (const StudyLearner& learner : classes[c]->learners) {
            AddFigures(sum, learner.figures);
            own += learner.sessions.size();
        }
        AddFigures(all, sum);
        learners += classes[c]->learners.size();
        sessions += own;
        AddLevels(levels, classes[c]->levels);
        out << QStringLiteral("<tr><td><a href=\"#class-%1\">%2</a></td><td class=\"n\">%3</td>"
                              "<td class=\"n\">%4</td>")
                       .arg(c + 1)
                       .arg(Escape(ClassName(classes[c]->name)))
                       .arg(classes[c]->learners.size())
                       .arg(own) +
                   FigureCells(sum) + QStringLiteral("</tr>");
    }
    if (classes.size() > 1) {
        out << QStringLiteral("<tr class=\"all\"><td>All classes</td><td class=\"n\">%1</td>"
                              "<td class=\"n\">%2</td>")
                       .arg(learners)
                       .arg(sessions) +
                   FigureCells(all) + QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>\n");
    std::vector<int> solvedLevels;
    for (const auto& [level, figures] : levels) {
        if (figures.solved > 0) {
            solvedLevels.push_back(level);
        }
    }
    if (solvedLevels.empty()) {
        return;
    }
    // A row per level, a column per class: however many levels were solved, the table grows
    // down, not out of the page.
    out << QStringLiteral("<h3>Median time to solve a puzzle, by level (m:ss)</h3>"
                          "<table id=\"medians\"><tr><th>Level</th>");
    for (const StudyClass* c : classes) {
        out << QStringLiteral("<th class=\"n\">%1</th>").arg(Escape(ClassName(c->name)));
    }
    if (classes.size() > 1) {
        out << QStringLiteral("<th class=\"n\">All classes</th>");
    }
    out << QStringLiteral("</tr>");
    auto cell = [](const std::map<int, LevelFigures>& own, int level) {
        const auto at = own.find(level);
        const double median = at == own.end() ? -1 : Median(at->second.solveTimes);
        return median < 0 ? QStringLiteral("<td class=\"n none\">\u2013</td>")
                          : QStringLiteral("<td class=\"n\" title=\"%1 solved\">%2</td>")
                                .arg(at->second.solved)
                                .arg(Duration(median));
    };
    for (const int level : solvedLevels) {
        QString cells = QStringLiteral("<tr><td>%1</td>").arg(level);
        for (const StudyClass* c : classes) {
            cells += cell(c->levels, level);
        }
        if (classes.size() > 1) {
            cells += cell(levels, level);
        }
        out << cells + QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>\n");
}

// A class: a row per learner, then, folded, each learner's score over each session.
void ClassSection(PageOut& out, const StudyClass& c, std::size_t number, int lowest, int highest)
{
    std::vector<const StudyLearner*> learners;
    for (const StudyLearner& learner : c.learners) {
        learners.push_back(&learner);
    }
    QCollator order;
    order.setNumericMode(true);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(learners.begin(), learners.end(), [&](const StudyLearner* a, const StudyLearner* b) {
        return order.compare(a->name, b->name) < 0;
    });
    out << QStringLiteral("<section class=\"class\" id=\"class-%1\"><h2>Class %2</h2>\n")
               .arg(number)
               .arg(Escape(ClassName(c.name)));
    out << QStringLiteral("<table class=\"learners\"><tr><th>Learner</th><th class=\"n\">Sessions</th>"
                          "<th class=\"n\">Highest level</th><th class=\"n\">Puzzles</th>"
                          "<th class=\"n\">Solved</th><th class=\"n\">Give-up rate</th>"
                          "<th class=\"n\">Time spent</th><th>Level over time</th></tr>");
    for (const StudyLearner* learner : learners) {
        out << QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>")
                       .arg(Escape(learner->name))
                       .arg(learner->sessions.size())
                       .arg(learner->figures.highest) +
                   FigureCells(learner->figures) + QStringLiteral("<td>") +
                   LevelSpark(*learner, lowest, highest) + QStringLiteral("</td></tr>");
    }
    out << QStringLiteral("</table>\n<details><summary>Score over time, session by session</summary>"
                          "<p class=\"lead\">The score after each section against the minutes since "
                          "the session began. Each table gives one row per session; every section's "
                          "row is in <code>report --csv</code> or <code>--json</code>.</p>\n");
    for (const StudyLearner* learner : learners) {
        ScoreChart(out, learner->name, learner->sessions);
    }
    out << QStringLiteral("</details></section>\n");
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

// The fifteen puzzles given up most often for the times they were tried, of those tried at
// least kRankedTries times, as bars and a table with the tries beside each rate.
void MostGivenUp(PageOut& out, const std::map<QString, PuzzleFigures>& puzzles)
{
    std::vector<std::pair<QString, PuzzleFigures>> ranked;
    int unranked = 0;
    for (const auto& entry : puzzles) {
        if (entry.second.gaveUp > 0) {
            if (entry.second.played >= kRankedTries) {
                ranked.emplace_back(entry);
            } else {
                ++unranked;
            }
        }
    }
    // By rate, compared without rounding; an equal rate over more tries says more.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        const long long left = (long long)a.second.gaveUp * b.second.played;
        const long long right = (long long)b.second.gaveUp * a.second.played;
        return left != right ? left > right : a.second.played > b.second.played;
    });
    if (ranked.size() > 15) {
        ranked.resize(15);
    }
    out << QStringLiteral("<h2>Puzzles most given up</h2>\n<p class=\"lead\">Ranked by the share "
                          "of tries given up, of the puzzles tried at least %1 times.")
               .arg(kRankedTries);
    if (unranked > 0) {
        out << QStringLiteral(" %1 %2 given up but tried fewer times.")
                   .arg(unranked)
                   .arg(unranked == 1 ? QStringLiteral("puzzle was") : QStringLiteral("puzzles were"));
    }
    out << QStringLiteral("</p>\n");
    if (ranked.empty()) {
        out << QStringLiteral("<p>No puzzle tried that often was given up.</p>\n");
        return;
    }
    std::vector<std::pair<QString, double>> bars;
    QStringList shown;
    QString table = QStringLiteral("<table><tr><th>Puzzle</th><th class=\"n\">Given up</th>"
                                   "<th class=\"n\">Tries</th><th class=\"n\">Rate</th></tr>");
    for (const auto& [puzzle, counts] : ranked) {
        bars.emplace_back(puzzle, 100.0 * counts.gaveUp / counts.played);
        shown << QStringLiteral("%1 of %2").arg(Percent(counts.gaveUp, counts.played)).arg(counts.played);
        table += QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                                "<td class=\"n\">%4</td></tr>")
                     .arg(Escape(puzzle))
                     .arg(counts.gaveUp)
                     .arg(counts.played)
                     .arg(Percent(counts.gaveUp, counts.played));
    }
    out << QStringLiteral("<figure>%1</figure>").arg(Bars(bars, QStringLiteral("%"), QLatin1String(kColours[4]), shown));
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
    PuzzleFigures& puzzle = part_.puzzles[row.puzzle];
    ++puzzle.played;
    puzzle.gaveUp += GivenUp(row.outcome);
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

void HtmlReport::Add(StudyPart&& part)
{
    logs_ += part.logs;
    for (auto& [session, tally] : part.curves) {
        curves_.Add(std::move(tally));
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
    for (SessionPart& session : part.sessions) {
        sections_ += std::size_t(session.figures.sections);
        solved_ += session.figures.solved;
        gaveUp_ += session.figures.gaveUp;
        const auto [knownClass, newClass] = classIndex_.try_emplace(session.className, classes_.size());
        if (newClass) {
            classes_.push_back(StudyClass{session.className, {}, {}, {}});
        }
        StudyClass& group = classes_[knownClass->second];
        AddLevels(group.levels, session.levels);
        const QString name = session.students.isEmpty() ? session.log : session.students;
        // "Tom & Ana" and "Ana and Tom" are one learner: the id sorts and tidies the names.
        const QString& id = session.learner.isEmpty() ? name : session.learner;
        const auto [known, added] = group.learnerIndex.try_emplace(id, group.learners.size());
        if (added) {
            group.learners.push_back(StudyLearner{name, {}, {}, {}, 0, {}});
        }
        StudyLearner& learner = group.learners[known->second];
        const double before = learner.figures.minutes;
        for (const LinePoint& p : session.levelLine) {
            learner.levelLine.push_back({before + p.minutes, p.score});
        }
        AddFigures(learner.figures, session.figures);
        if (learner.levelLine.size() > kLineRoom) {
            ThinToHalfRoom(learner.levelLine, learner.levelWidth, learner.figures.minutes);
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

bool HtmlReport::Write(QIODevice& device) const
{
    PageOut out(device);
    Head(out);
    std::size_t learners = 0;
    int lowest = 0, highest = 0;
    bool first = true;
    std::map<int, LevelFigures> levels;
    for (const StudyClass& group : classes_) {
        learners += group.learners.size();
        AddLevels(levels, group.levels);
        for (const StudyLearner& learner : group.learners) {
            for (const LinePoint& p : learner.levelLine) {
                lowest = first ? p.score : std::min(lowest, p.score);
                highest = first ? p.score : std::max(highest, p.score);
                first = false;
            }
        }
    }
    out << QStringLiteral("<p class=\"lead\">%1 logs, %2 %3, %4 learners or groups, %5 sections: "
                          "%6 puzzles solved, %7 given up.</p>\n")
               .arg(logs_)
               .arg(classes_.size())
               .arg(classes_.size() == 1 ? QStringLiteral("class") : QStringLiteral("classes"))
               .arg(learners)
               .arg(sections_)
               .arg(solved_)
               .arg(gaveUp_);
    const std::vector<const StudyClass*> sorted = Sorted(classes_);
    StudyTable(out, sorted);
    for (std::size_t c = 0; c < sorted.size(); ++c) {
        ClassSection(out, *sorted[c], c + 1, lowest, highest);
    }
    Levels(out, levels);
    MostGivenUp(out, puzzles_);
    out << curves_.Part();
    out << QStringLiteral("</main>\n</body></html>\n");
    return out.Flush();
}

}  // namespace tarvelon::cli
