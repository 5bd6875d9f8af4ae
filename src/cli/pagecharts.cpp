/*
 * Draws a study's charts by gluing SVG and HTML text into strings, from figures that are already
 * gathered and that it only reads. Bars and ScoreChart first round their range outwards to whole
 * steps with NiceStep, so that the grid ends on a labelled line. ScoreChart and LevelSpark then
 * turn minutes and scores or levels into drawing units through an Axis, and may pass a long line
 * through ThinLine first. Labels and names arrive as plain text and are escaped where they enter
 * the markup. Nothing is kept between calls, so the charts can be made in any order.
 */
#include "cli/pagecharts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tarvelon::cli {

namespace {

// The order matters: SessionColour goes by position, and GiveUpColour takes the fifth entry, which
// is also the colour of a chart's fifth session.
const char* kColours[] = {"#2f6db5", "#d2691e", "#2e8b57", "#8e44ad", "#c0392b",
                          "#16808c", "#7f8c1d", "#b03a7a", "#5d6d7e", "#a0522d"};

// Maps low to from and high to to, in a straight line. Passing from larger than to turns the axis
// over, which the charts need because y grows downwards in SVG. A range of no width gives from
// rather than dividing by zero.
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
    // The floor keeps the step above zero for a span of 0, as callers divide by it. The result is
    // the first of 1, 2, 5 or 10 times a power of ten that reaches a fifth of the span: 37 gives
    // raw 7.4 and step 10, 1.5 gives raw 0.3 and step 0.5.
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

}  // namespace

QString Escape(const QString& text)
{
    // Use it once per text: a second pass would escape the ampersands of the first and show them
    // to the reader.
    return text.toHtmlEscaped();
}

QString Number(double value, int decimals)
{
    // QString::number writes a decimal point whatever the user's locale, which SVG coordinates
    // need.
    return QString::number(value, 'f', decimals);
}

QLatin1String SessionColour(std::size_t s)
{
    // Colours repeat after the tenth line, so session 12 has the colour of session 2.
    return QLatin1String(kColours[s % std::size(kColours)]);
}

QLatin1String GiveUpColour()
{
    return QLatin1String(kColours[4]);
}

QString Bars(const std::vector<std::pair<QString, double>>& bars, const QString& unit,
             const QString& colour, const QStringList& shown)
{
    const int rowHeight = 24;
    const int left = 220, right = 70, width = 900;
    // Three bars give 30 + 72 + 10 = 112: the last bar ends at 94 and the grid lines at 104.
    const int height = 30 + rowHeight * int(bars.size()) + 10;
    double highest = 0;
    for (const auto& bar : bars) {
        highest = std::max(highest, bar.second);
    }
    // Counts step by whole numbers.
    const double step = unit.isEmpty() ? std::max(1.0, NiceStep(highest)) : NiceStep(highest);
    // At least one step, so that bars that are all zero still leave a top to divide by. A highest
    // of 37 has step 10 and top 40, and its bar is 37 / 40 of the 610 units between the margins.
    const double top = std::max(step, std::ceil(highest / step) * step);
    // The chart's words for those who do not see it: every bar's label and value.
    QStringList said;
    // A bar without an entry in shown gets its number and unit, with one decimal only below 10 and
    // when not whole. The drawing loop below chooses its text by the same rule, and the two must
    // stay alike.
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
    // The half step beyond top keeps the last grid line when the repeated additions round slightly
    // upwards.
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
        // The bar is drawn at least one unit wide, so a zero still shows, while the value's text
        // is placed by the true width.
        const double w = value / top * (width - left - right);
        // Cut before escaping, so that no entity is split; 33 characters and the ellipsis make 34.
        // From here to the end of the pass this name hides the list of texts, which is why text is
        // read first.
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

QString ScoreChart(const QString& learner, const std::vector<StudySession>& own)
{
    QString out;
    // Starting from 0 and 1 keeps score 0 in the range and gives a chart without points a scale.
    double maxMinutes = 1, low = 0, high = 1;
    for (const StudySession& session : own) {
        for (const LinePoint& p : session.line) {
            maxMinutes = std::max(maxMinutes, p.minutes);
            low = std::min(low, double(p.score));
            high = std::max(high, double(p.score));
        }
    }
    // Scores from -3 to 12 span 15, so the step is 5 and the scale runs from -5 to 15. Zero is a
    // multiple of the step, so a grid line falls on it.
    const double yStep = NiceStep(high - low);
    low = std::floor(low / yStep) * yStep;
    high = std::ceil(high / yStep) * yStep;
    const double xStep = NiceStep(maxMinutes);
    maxMinutes = std::ceil(maxMinutes / xStep) * xStep;
    const int width = 900, height = 260, left = 60, right = 20, top = 15, bottom = 40;
    const Axis xs{0, maxMinutes}, ys{low, high};
    out += QStringLiteral("<h3>") + Escape(learner) + QStringLiteral("</h3><figure>");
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
    // Both texts go into one arg call, so a "%4" inside a learner's name is not taken for the
    // place of the sessions' words.
    out += QStringLiteral("<svg viewBox=\"0 0 %1 %2\" role=\"img\"><title>Score of %3 over each session. %4</title>")
               .arg(width)
               .arg(height)
               .arg(Escape(learner), Escape(said.join(QStringLiteral("; "))));
    for (double v = low; v <= high + yStep / 2; v += yStep) {
        const double y = ys.Map(v, height - bottom, top);
        out += QStringLiteral("<line class=\"grid\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"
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
        out += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                   .arg(Number(x, 1))
                   .arg(height - bottom + 16)
                   .arg(Number(v, xStep < 1 ? 1 : 0));
    }
    out += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">minutes</text>")
               .arg((left + width - right) / 2)
               .arg(height - 6);
    // The axis stands at score 0, not at the foot of the drawing: with a scale of -5 to 15 it lies
    // at 168.75, above the foot at 220.
    out += QStringLiteral("<line class=\"axis\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>")
               .arg(left)
               .arg(Number(ys.Map(std::max(low, 0.0), height - bottom, top), 1))
               .arg(width - right);
    // One column a unit of the drawing's width: a line with more points than columns keeps
    // at most four a column, drawn as the whole line would be.
    const int columns = width - left - right;
    QString key = QStringLiteral("<div class=\"key\">");
    for (std::size_t s = 0; s < own.size(); ++s) {
        const QString colour = SessionColour(s);
        out += QStringLiteral("<polyline fill=\"none\" stroke=\"") + colour +
                   QStringLiteral("\" stroke-width=\"2\" points=\"");
        // Each session's line sets out from minute 0 and score 0, before its first section's
        // point.
        out += QStringLiteral("%1,%2").arg(left).arg(Number(ys.Map(0, height - bottom, top)));
        const std::vector<LinePoint>& line = own[s].line;
        std::vector<LinePoint> thinned;
        if (line.size() > std::size_t(columns)) {
            // The width comes from the longest session, so one column is one of the 820 units for
            // every line: in a chart of 100 minutes, about 0.12 minutes.
            thinned = ThinLine(line, maxMinutes / columns);
        }
        // Empty means that the line was short enough to draw whole, since thinning a line that has
        // points leaves some.
        for (const LinePoint& p : thinned.empty() ? line : thinned) {
            // Whole units: a unit of the drawing is about a pixel on screen, and a study's page
            // is mostly these points.
            out += QStringLiteral(" %1,%2")
                       .arg(Number(xs.Map(p.minutes, left, width - right)))
                       .arg(Number(ys.Map(p.score, height - bottom, top)));
        }
        out += QLatin1String("\"/>");
        key += QStringLiteral("<span><i style=\"background:%1\"></i>%2</span>")
                   .arg(colour, Escape(SessionName(own[s].started, own[s].log)));
    }
    out += QStringLiteral("</svg>") + key + QStringLiteral("</div></figure>");
    return out;
}

QString LevelSpark(const StudyLearner& learner, int lowest, int highest)
{
    constexpr int width = 160, height = 28, pad = 3;
    // At most kSparkColumns columns: drawn that small, a line with more points a column looks
    // the same, and a study's page holds a line for every learner.
    const double minutes = std::max(learner.figures.minutes, 1e-9);
    std::vector<LinePoint> thinned;
    // A line already thinned while gathered is thinned again even when short, from its own column
    // width upwards, so that old columns merge whole. For 60 minutes SparkWidth doubles 1/64 up to
    // 2, which makes 30 columns.
    if (learner.levelWidth > 0 || learner.levelLine.size() > std::size_t(2 * kSparkColumns)) {
        thinned = ThinLine(learner.levelLine, SparkWidth(minutes, learner.levelWidth));
    }
    const std::vector<LinePoint>& line = thinned.empty() ? learner.levelLine : thinned;
    // When lowest and highest are equal the scale still spans one level, and the line runs along
    // the bottom.
    const Axis xs{0, minutes}, ys{double(lowest), double(std::max(highest, lowest + 1))};
    QString svg = QStringLiteral("<svg class=\"spark\" viewBox=\"0 0 %1 %2\" role=\"img\"><title>"
                                 "Level %3 to %4, highest %5, over %6 minutes</title><path d=\"")
                      .arg(width)
                      .arg(height)
                      .arg(line.empty() ? 0 : line.front().score)
                      .arg(learner.figures.level)
                      .arg(learner.figures.highest)
                      .arg(Number(learner.figures.minutes));
    // A step for each change: across to its minute at the level before, then up or down.
    QString x, y;
    // Level 2 at minute 0 and level 3 at minute 30 of 60, on a scale of 2 to 4, give "M3.0
    // 25.0H80.0V14.0". x and y outlive the loop because the closing dot marks the last point.
    for (std::size_t i = 0; i < line.size(); ++i) {
        x = Number(xs.Map(line[i].minutes, pad, width - pad), 1);
        y = Number(ys.Map(line[i].score, height - pad, pad), 1);
        svg += i == 0 ? QLatin1Char('M') + x + QLatin1Char(' ') + y : QLatin1Char('H') + x + QLatin1Char('V') + y;
    }
    return svg + QStringLiteral("\"/><circle cx=\"%1\" cy=\"%2\" r=\"2\"/></svg>").arg(x, y);
}

}  // namespace tarvelon::cli
