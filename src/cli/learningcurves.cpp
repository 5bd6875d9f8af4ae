// Learning curves: gathered per log, added up in log order, drawn as small inline SVG charts.
#include "cli/learningcurves.h"

#include <algorithm>

namespace tarvelon::cli {

void CurveTally::Add(const QString& learner, const StepAttempt& attempt)
{
    // Later attempts at a step are ignored, so a step counts once however often it is retried.
    if (attempt.attempt != 1) {
        return;
    }
    // One run per learner and kind of work; the first step of a pair creates an empty one.
    Run& run = runs_[{learner, attempt.skill}];
    // Counted even when the list below is full, because LearningCurves::Add needs the true number
    // of steps to place those of the next log.
    ++run.steps;
    // Bounds the memory of a long log: outcomes beyond the last opportunity drawn would not be
    // used.
    if (run.wrong.size() < std::size_t(kCurveOpportunities)) {
        // Any result other than Correct counts as wrong.
        run.wrong.push_back(attempt.result != StepAttempt::Result::Correct);
    }
}

// Tallies must come in time order, since a learner's steps in this log are numbered after those of
// the logs added before.
void LearningCurves::Add(CurveTally&& tally)
{
    for (const auto& [who, run] : tally.runs_) {
        int& met = met_[who];
        std::vector<Point>& curve = curves_[who.second];
        for (std::size_t i = 0; i < run.wrong.size(); ++i) {
            // A learner who met 3 steps in earlier logs has this log's third, at i = 2, placed at
            // 3 + 2 = 5, the sixth opportunity.
            const int opportunity = met + int(i);  // 0-based
            if (opportunity >= kCurveOpportunities) {
                break;
            }
            // Grows only as far as some learner got, so a curve may be shorter than
            // kCurveOpportunities.
            if (curve.size() <= std::size_t(opportunity)) {
                curve.resize(std::size_t(opportunity) + 1);
            }
            ++curve[std::size_t(opportunity)].steps;
            curve[std::size_t(opportunity)].wrong += run.wrong[i] ? 1 : 0;
        }
        // Adds all the steps, not just the outcomes kept, so that a learner already past the last
        // opportunity adds no points from later logs.
        met += run.steps;
    }
}

namespace {

// Takes a share from 0 to 1, unlike the function of this name in the page's own code, which takes
// a part and a whole.
QString Percent(double share)
{
    return QString::number(share * 100, 'f', 0) + QLatin1Char('%');
}

// One kind of work's curve: opportunities 1 to kCurveOpportunities across, 0 to 100% up,
// a point for each opportunity some learner reached, its title giving the counts.
QString Chart(const QString& name, const std::vector<LearningCurves::Point>& points)
{
    // The margins leave a plot of 300 - 36 - 8 = 256 by 170 - 22 - 28 = 120 units.
    const int width = 300, height = 170, left = 36, right = 8, top = 22, bottom = 28;
    const double plotWidth = width - left - right, plotHeight = height - top - bottom;
    const auto x = [&](int opportunity) {
        return left + (opportunity - 1) * plotWidth / (kCurveOpportunities - 1);
    };
    // SVG counts downwards, so the share is turned over: 100% lies at 22, 50% at 82 and 0% at 142.
    const auto y = [&](double share) { return top + (1 - share) * plotHeight; };
    QString svg = QStringLiteral("<svg viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%3\">"
                                 "<text x=\"%4\" y=\"13\">%3</text>")
                      .arg(width)
                      .arg(height)
                      .arg(name.toHtmlEscaped())
                      .arg(left);
    for (const int percent : {0, 50, 100}) {
        svg += QStringLiteral("<line class=\"grid\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"
                              "<text x=\"%4\" y=\"%5\" text-anchor=\"end\">%6%</text>")
                   .arg(left)
                   .arg(y(percent / 100.0), 0, 'f', 1)
                   .arg(width - right)
                   .arg(left - 4)
                   .arg(y(percent / 100.0) + 4, 0, 'f', 1)
                   .arg(percent);
    }
    // Fixed labels on a scale set by kCurveOpportunities; if that constant changes, these numbers
    // need to change with it.
    for (const int opportunity : {1, 5, 10, 15, 20}) {
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                   .arg(x(opportunity), 0, 'f', 1)
                   .arg(height - bottom + 14)
                   .arg(opportunity);
    }
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">opportunity</text>")
               .arg(left + plotWidth / 2, 0, 'f', 1)
               .arg(height - 2);
    QString line, dots;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const LearningCurves::Point& p = points[i];
        // Also keeps the division below from having zero steps as its divisor.
        if (p.steps == 0) {
            continue;
        }
        const double share = double(p.wrong) / p.steps;
        // For a first opportunity with 3 of 12 wrong, the share is 0.25 and the point
        // "36.0,112.0". Without an L in the marker, arg writes a decimal point in every locale, as
        // SVG requires.
        const QString at = QStringLiteral("%1,%2").arg(x(int(i) + 1), 0, 'f', 1).arg(y(share), 0, 'f', 1);
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + at;
        dots += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"2.5\" fill=\"#2f6db5\">"
                               "<title>opportunity %3: %4 of %5 wrong (%6)</title></circle>")
                    .arg(x(int(i) + 1), 0, 'f', 1)
                    .arg(y(share), 0, 'f', 1)
                    .arg(i + 1)
                    .arg(p.wrong)
                    .arg(p.steps)
                    .arg(Percent(share));
    }
    // The dots follow the line because SVG paints in document order, which puts them on top.
    svg += QStringLiteral("<polyline fill=\"none\" stroke=\"#2f6db5\" stroke-width=\"1.5\" points=\"") +
           line + QStringLiteral("\"/>") + dots + QStringLiteral("</svg>");
    return QStringLiteral("<figure class=\"curve\">") + svg + QStringLiteral("</figure>");
}

}  // namespace

QString LearningCurves::Part() const
{
    QString part = QStringLiteral(
        "<h2 id=\"curves\">Learning curves</h2>\n<p class=\"lead\">For each kind of work, the share of steps "
        "whose first attempt was wrong or given up, by the learner's opportunity: the first step "
        "of that kind a learner met, the second, and so on up to the %1th. The steps are those "
        "of <code>report --datashop</code>, of the same sessions (those whose start is known), in "
        "time order. A curve that falls shows learning.</p>\n")
                       .arg(kCurveOpportunities);
    // Without any curve the part ends after its introduction, before the div and the table are
    // opened.
    if (curves_.empty()) {
        return part + QStringLiteral("<p>No step was attempted.</p>\n");
    }
    part += QStringLiteral("<style>figure.curve { display: inline-block; width: 19rem; margin: 0 "
                           ".6rem .6rem 0; vertical-align: top; }</style><div>");
    // Filled in the same loop as the charts but kept apart, as it comes after the div that holds
    // them.
    QString table = QStringLiteral("<details><summary>Table</summary><table><tr><th>Kind of work</th>"
                                   "<th class=\"n\">Opportunity</th><th class=\"n\">Steps</th>"
                                   "<th class=\"n\">Wrong at first</th><th class=\"n\">Error rate</th></tr>");
    for (const auto& [skill, points] : curves_) {
        // Left unescaped because Chart escapes it itself; escaping here as well would show the
        // entities as text. The table's cell escapes its own copy.
        const QString name = SkillName(skill);
        part += Chart(name, points);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The same rule as in Chart, so each row of the table has its dot.
            if (points[i].steps == 0) {
                continue;
            }
            table += QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                                    "<td class=\"n\">%4</td><td class=\"n\">%5</td></tr>")
                         .arg(name.toHtmlEscaped())
                         .arg(i + 1)
                         .arg(points[i].steps)
                         .arg(points[i].wrong)
                         .arg(Percent(double(points[i].wrong) / points[i].steps));
        }
    }
    return part + QStringLiteral("</div>") + table + QStringLiteral("</table></details>\n");
}

}  // namespace tarvelon::cli
