// The page of charts gathered log by log: one learner's logs make one chart with a line per
// session and a table row per session, figures add up across logs, a long line is thinned to
// the chart's columns, and a page that cannot be written says so.
#include "cli/htmlreport.h"

#include <QBuffer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace tarvelon;
using namespace tarvelon::cli;

using Section = std::tuple<int, const char*, int, int>;  // level, outcome, seconds, score

// One log of a learner, started at 9 on the 2nd of March when started is set.
StudyPart LogOf(const QString& students, const QString& log, const std::vector<Section>& sections,
                bool started = false)
{
    HtmlWriter writer;
    LogSummary summary;
    summary.identity.log = log;
    summary.identity.className = QStringLiteral("4a");
    summary.identity.students = students;
    if (started) {
        summary.identity.started = QStringLiteral("2026-03-02T09:00:00+00:00");
    }
    QString unused;
    int number = 0;
    for (const auto& [level, outcome, seconds, score] : sections) {
        SectionRow row;
        row.section = ++number;
        row.level = level;
        row.levelAfter = level + 1;
        row.puzzle = QStringLiteral("2b = %1").arg(level * 2);
        row.outcome = QString::fromUtf8(outcome);
        row.seconds = seconds;
        row.score = score;
        writer.Section(summary.identity, row, unused);
    }
    writer.End(summary, unused);
    EXPECT_TRUE(unused.isEmpty()) << "the page writes nothing per row";
    return writer.Take();
}

// The points of the page's nth line, as drawn: "x,y" each.
QStringList LinePoints(const QString& page, int n = 0)
{
    static const QRegularExpression line(QStringLiteral("<polyline[^>]* points=\"([^\"]*)\""));
    auto match = line.globalMatch(page);
    for (int i = 0; i < n && match.hasNext(); ++i) {
        match.next();
    }
    return match.hasNext() ? match.next().captured(1).split(u' ') : QStringList();
}

QString PageOf(const HtmlReport& report)
{
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    EXPECT_TRUE(report.Write(page));
    return QString::fromUtf8(page.data());
}

TEST(HtmlReportTest, LogsOfOneLearnerShareAChartAndFiguresAddUp)
{
    HtmlReport report;
    report.Add(LogOf(QStringLiteral("Jo"), QStringLiteral("c.txt"), {{2, "gave up", 20, 0}}));
    report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("a.txt"), {{1, "solved", 30, 10}, {2, "gave up", 60, 9}},
                     true));
    report.Add(StudyPart{});  // a log that could not be read
    report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("b.txt"), {{1, "solved", 90, 10}, {1, "none", 5, 10}}));
    const QString page = PageOf(report);

    EXPECT_TRUE(page.contains(QStringLiteral(
        "4 logs, 2 learners or groups, 5 sections: 2 puzzles solved, 2 given up.")));
    EXPECT_EQ(page.count(QStringLiteral("<h3>4a \u00b7 Cy</h3>")), 1);
    EXPECT_EQ(page.count(QStringLiteral("<h3>4a \u00b7 Jo</h3>")), 1);
    EXPECT_EQ(page.count(QStringLiteral("<polyline")), 3) << "one line per session";
    EXPECT_EQ(page.count(QStringLiteral("<tr><td><i ")), 3) << "one table row per session";
    // Level 1: two solved in 30 and 90 seconds; the section with no outcome is not counted.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<tr><td class=\"n\">1</td><td class=\"n\">2</td><td class=\"n\">2</td>"
        "<td class=\"n\">60.0</td><td class=\"n\">0</td></tr>")));
    // 2b = 4 was given up twice in two plays, by two learners.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<tr><td>2b = 4</td><td class=\"n\">2</td><td class=\"n\">2</td></tr>")));
    // A session's row: its start and log, sections, solved, given up, minutes to its end, and
    // the score and level after its last section.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<td class=\"t\" title=\"2026-03-02T09:00:00+00:00\">2026-03-02 09:00</td>"
        "<td class=\"log\">a.txt</td><td class=\"n\">2</td>"
        "<td class=\"n\">1</td><td class=\"n\">1</td><td class=\"n\">1.5</td>"
        "<td class=\"n\">9</td><td class=\"n\">3</td></tr>")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "</i></td><td></td><td class=\"log\">b.txt</td><td class=\"n\">2</td><td class=\"n\">1</td>"
        "<td class=\"n\">0</td><td class=\"n\">1.6</td><td class=\"n\">10</td>"
        "<td class=\"n\">2</td></tr>")));
    // A short line is drawn point by point: the origin, then each section of a.txt (x: 60 + minutes of
    // 2 in 820 units; y: 220 - score of 10 in 205 units).
    EXPECT_EQ(LinePoints(page, 1).join(u' '), QStringLiteral("60,220.0 265.0,15.0 675.0,35.5"));
}

TEST(HtmlReportTest, ThinningKeepsEachColumnsFirstLastAndExtremesInOrder)
{
    std::vector<LinePoint> line;
    for (int i = 0; i < 100000; ++i) {
        line.push_back({i * 0.001, (i * 7919) % 1000 - 500 + (i == 61234 ? 5000 : 0)});
    }
    const double width = 100.0 / 820;
    const std::vector<LinePoint> thinned = ThinLine(line, width);
    ASSERT_LE(thinned.size(), 4u * 821);
    EXPECT_EQ(thinned.front().minutes, line.front().minutes);
    EXPECT_EQ(thinned.back().minutes, line.back().minutes);
    // Every column keeps its first, last, lowest and highest score, in the line's order.
    std::map<long, std::vector<int>> whole, kept;
    for (const LinePoint& p : line) {
        whole[long(std::floor(p.minutes / width))].push_back(p.score);
    }
    for (std::size_t i = 0; i < thinned.size(); ++i) {
        kept[long(std::floor(thinned[i].minutes / width))].push_back(thinned[i].score);
        if (i > 0) {
            EXPECT_LE(thinned[i - 1].minutes, thinned[i].minutes);
        }
    }
    ASSERT_EQ(kept.size(), whole.size());
    for (const auto& [column, scores] : whole) {
        const std::vector<int>& left = kept[column];
        EXPECT_EQ(left.front(), scores.front()) << column;
        EXPECT_EQ(left.back(), scores.back()) << column;
        EXPECT_EQ(*std::min_element(left.begin(), left.end()), *std::min_element(scores.begin(), scores.end()));
        EXPECT_EQ(*std::max_element(left.begin(), left.end()), *std::max_element(scores.begin(), scores.end()));
    }
}

TEST(HtmlReportTest, ALongLogsLineIsDrawnWithinTheChartsColumns)
{
    // 50,000 sections a minute each, scores 0 to 99 but for a peak of 7000 and a dip of -1000:
    // thinned while gathered and again as drawn.
    std::vector<Section> sections;
    for (int i = 1; i <= 50000; ++i) {
        sections.emplace_back(1, "solved", 60, i == 12345 ? 7000 : i == 40000 ? -1000 : i % 100);
    }
    HtmlReport report;
    report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("a.txt"), sections));
    const QStringList points = LinePoints(PageOf(report));
    EXPECT_LE(points.size(), 1 + 4 * 821);
    // Minutes 0 to 50,000 over 820 units, scores -2000 to 8000 over 205.
    ASSERT_GE(points.size(), 3);
    EXPECT_EQ(points[1], QStringLiteral("60.0,179.0"));
    EXPECT_EQ(points.back(), QStringLiteral("880.0,179.0"));
    EXPECT_TRUE(points.contains(QStringLiteral("262.5,35.5"))) << "the peak";
    EXPECT_TRUE(points.contains(QStringLiteral("716.0,199.5"))) << "the dip";
}

TEST(HtmlReportTest, APageThatCannotBeWrittenFails)
{
    HtmlReport report;
    report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("a.txt"), {{1, "solved", 30, 10}}));
    QBuffer closed;
    EXPECT_FALSE(report.Write(closed));
}

}  // namespace
