// The study's page of charts: inline SVG drawn from the section rows, each chart followed by
// its table, with a style sheet that also suits paper.
#include "cli/htmlreport.h"

#include <QMap>
#include <algorithm>
#include <map>
#include <set>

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
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
th { background: #f1f3f6; }
details summary { cursor: pointer; color: #3c5a85; margin-bottom: .2rem; }
.key span { display: inline-block; margin-right: 1rem; font-size: .85rem; }
.key i { display: inline-block; width: .8rem; height: .8rem; margin-right: .3rem; vertical-align: -1px; }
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

}  // namespace

void HtmlReport::Add(const LogIdentity& who, const SectionRow& row, double minutesIntoLog)
{
    Point point;
    point.learner = who.students.isEmpty() ? who.log : who.students;
    if (!who.className.isEmpty()) {
        point.learner = who.className + QStringLiteral(" \u00b7 ") + point.learner;
    }
    point.session = who.started.isEmpty() ? who.log : who.started + QStringLiteral(", ") + who.log;
    point.minutes = minutesIntoLog;
    point.score = row.score;
    point.level = row.level;
    point.puzzle = row.puzzle;
    point.outcome = row.outcome;
    point.seconds = row.seconds;
    points_.push_back(point);
}

QString HtmlReport::Page() const
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                                  "<title>Research logs: report</title><style>");
    page += QLatin1String(kStyle);
    page += QStringLiteral("</style></head><body>\n<h1>Research logs: report</h1>\n");

    // Learners in the order they first appear; their sessions likewise.
    std::vector<QString> learners;
    std::map<QString, std::vector<QString>> sessions;
    std::map<std::pair<QString, QString>, std::vector<const Point*>> series;
    int solved = 0, gaveUp = 0;
    for (const Point& point : points_) {
        auto& list = sessions[point.learner];
        if (list.empty()) {
            learners.push_back(point.learner);
        }
        if (std::find(list.begin(), list.end(), point.session) == list.end()) {
            list.push_back(point.session);
        }
        series[{point.learner, point.session}].push_back(&point);
        solved += point.outcome == QLatin1String("solved");
        gaveUp += point.outcome == QLatin1String("gave up");
    }
    page += QStringLiteral("<p class=\"lead\">%1 logs, %2 learners or groups, %3 sections: "
                           "%4 puzzles solved, %5 given up.</p>\n")
                .arg(logs_)
                .arg(learners.size())
                .arg(points_.size())
                .arg(solved)
                .arg(gaveUp);

    // Score over time, one chart per learner, one line per session.
    page += QStringLiteral("<h2>Score over time</h2>\n<p class=\"lead\">The score after each "
                           "section against the minutes since the session began.</p>\n");
    for (const QString& learner : learners) {
        const auto& own = sessions[learner];
        double maxMinutes = 1, low = 0, high = 1;
        for (const QString& session : own) {
            for (const Point* p : series[{learner, session}]) {
                maxMinutes = std::max(maxMinutes, p->minutes);
                low = std::min(low, double(p->score));
                high = std::max(high, double(p->score));
            }
        }
        const double yStep = NiceStep(high - low);
        low = std::floor(low / yStep) * yStep;
        high = std::ceil(high / yStep) * yStep;
        const double xStep = NiceStep(maxMinutes);
        maxMinutes = std::ceil(maxMinutes / xStep) * xStep;
        const int width = 900, height = 260, left = 60, right = 20, top = 15, bottom = 40;
        const Axis xs{0, maxMinutes}, ys{low, high};
        QString svg = QStringLiteral("<svg viewBox=\"0 0 %1 %2\" role=\"img\">").arg(width).arg(height);
        for (double v = low; v <= high + yStep / 2; v += yStep) {
            const double y = ys.Map(v, height - bottom, top);
            svg += QStringLiteral("<line class=\"grid\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"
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
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                       .arg(Number(x, 1))
                       .arg(height - bottom + 16)
                       .arg(Number(v, xStep < 1 ? 1 : 0));
        }
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">minutes</text>")
                   .arg((left + width - right) / 2)
                   .arg(height - 6);
        svg += QStringLiteral("<line class=\"axis\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>")
                   .arg(left)
                   .arg(Number(ys.Map(std::max(low, 0.0), height - bottom, top), 1))
                   .arg(width - right);
        QString key = QStringLiteral("<div class=\"key\">");
        QString table = QStringLiteral("<details><summary>Table</summary><table><tr><th>Session</th>"
                                       "<th class=\"n\">Section</th><th class=\"n\">Minutes</th>"
                                       "<th>Puzzle</th><th>Outcome</th><th class=\"n\">Score</th></tr>");
        for (std::size_t s = 0; s < own.size(); ++s) {
            const QString colour = QLatin1String(kColours[s % std::size(kColours)]);
            QString points = QStringLiteral("%1,%2").arg(left).arg(Number(ys.Map(0, height - bottom, top), 1));
            int section = 0;
            for (const Point* p : series[{learner, own[s]}]) {
                points += QStringLiteral(" %1,%2")
                              .arg(Number(xs.Map(p->minutes, left, width - right), 1))
                              .arg(Number(ys.Map(p->score, height - bottom, top), 1));
                table += QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                                        "<td>%4</td><td>%5</td><td class=\"n\">%6</td></tr>")
                             .arg(Escape(own[s]))
                             .arg(++section)
                             .arg(Number(p->minutes, 1))
                             .arg(Escape(p->puzzle), Escape(p->outcome))
                             .arg(p->score);
            }
            svg += QStringLiteral("<polyline fill=\"none\" stroke=\"%1\" stroke-width=\"2\" points=\"%2\"/>")
                       .arg(colour, points);
            key += QStringLiteral("<span><i style=\"background:%1\"></i>%2</span>").arg(colour, Escape(own[s]));
        }
        svg += QStringLiteral("</svg>");
        page += QStringLiteral("<h3>%1</h3><figure>%2%3</div></figure>%4</table></details>\n")
                    .arg(Escape(learner), svg, key, table);
    }

    // Per level: time to solve and give-ups.
    struct LevelFigures {
        int played = 0, solved = 0, gaveUp = 0;
        double solveSeconds = 0;
    };
    std::map<int, LevelFigures> levels;
    std::map<QString, std::pair<int, int>> givenUp;  // puzzle -> (given up, played)
    for (const Point& point : points_) {
        if (point.outcome == QLatin1String("none")) {
            continue;
        }
        LevelFigures& level = levels[point.level];
        ++level.played;
        if (point.outcome == QLatin1String("solved")) {
            ++level.solved;
            level.solveSeconds += point.seconds;
        } else if (point.outcome == QLatin1String("gave up")) {
            ++level.gaveUp;
        }
        auto& puzzle = givenUp[point.puzzle];
        ++puzzle.second;
        puzzle.first += point.outcome == QLatin1String("gave up");
    }
    page += QStringLiteral("<h2>Levels</h2>\n<h3>Average time to solve a puzzle</h3>");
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
    page += QStringLiteral("<figure>%1</figure>").arg(Bars(times, QStringLiteral(" s"), QLatin1String(kColours[0])));
    page += QStringLiteral("<h3>Puzzles given up</h3><figure>%1</figure>")
                .arg(Bars(giveUps, QString(), QLatin1String(kColours[1])));
    page += levelTable + QStringLiteral("</table>\n");

    // The puzzles most given up.
    std::vector<std::pair<QString, std::pair<int, int>>> ranked;
    for (const auto& entry : givenUp) {
        if (entry.second.first > 0) {
            ranked.emplace_back(entry);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.first > b.second.first;
    });
    if (ranked.size() > 15) {
        ranked.resize(15);
    }
    page += QStringLiteral("<h2>Puzzles most given up</h2>\n");
    if (ranked.empty()) {
        page += QStringLiteral("<p>No puzzle was given up.</p>\n");
    } else {
        std::vector<std::pair<QString, double>> bars;
        QString table = QStringLiteral("<table><tr><th>Puzzle</th><th class=\"n\">Given up</th>"
                                       "<th class=\"n\">Played</th></tr>");
        for (const auto& [puzzle, counts] : ranked) {
            bars.emplace_back(puzzle, counts.first);
            table += QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td></tr>")
                         .arg(Escape(puzzle))
                         .arg(counts.first)
                         .arg(counts.second);
        }
        page += QStringLiteral("<figure>%1</figure>").arg(Bars(bars, QString(), QLatin1String(kColours[4])));
        page += table + QStringLiteral("</table>\n");
    }
    page += QStringLiteral("</body></html>\n");
    return page;
}

}  // namespace tarvelon::cli
