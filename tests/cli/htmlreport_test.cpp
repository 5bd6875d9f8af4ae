// The page of charts gathered log by log: one learner's logs make one chart with a line per
// session, figures add up across logs, and a page that cannot be written says so.
#include "cli/htmlreport.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using namespace tarvelon;
using namespace tarvelon::cli;

// One log of a learner, its sections given as (level, outcome, seconds, score).
StudyPart LogOf(const QString& students, const QString& log,
                std::initializer_list<std::tuple<int, const char*, int, int>> sections)
{
    HtmlWriter writer;
    LogSummary summary;
    summary.identity.log = log;
    summary.identity.className = QStringLiteral("4a");
    summary.identity.students = students;
    QString unused;
    int number = 0;
    for (const auto& [level, outcome, seconds, score] : sections) {
        SectionRow row;
        row.section = ++number;
        row.level = level;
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
    report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("a.txt"), {{1, "solved", 30, 10}, {2, "gave up", 60, 9}}));
    report.Add(StudyPart{});  // a log that could not be read
    report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("b.txt"), {{1, "solved", 90, 10}, {1, "none", 5, 10}}));
    report.Add(LogOf(QStringLiteral("Jo"), QStringLiteral("c.txt"), {{2, "gave up", 20, 0}}));
    const QString page = PageOf(report);

    EXPECT_TRUE(page.contains(QStringLiteral(
        "4 logs, 2 learners or groups, 5 sections: 2 puzzles solved, 2 given up.")));
    EXPECT_EQ(page.count(QStringLiteral("<h3>4a \u00b7 Cy</h3>")), 1);
    EXPECT_EQ(page.count(QStringLiteral("<h3>4a \u00b7 Jo</h3>")), 1);
    EXPECT_EQ(page.count(QStringLiteral("<polyline")), 3) << "one line per session";
    // Level 1: two solved in 30 and 90 seconds; the section with no outcome is not counted.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<tr><td class=\"n\">1</td><td class=\"n\">2</td><td class=\"n\">2</td>"
        "<td class=\"n\">60.0</td><td class=\"n\">0</td></tr>")));
    // 2b = 4 was given up twice in two plays, by two learners.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<tr><td>2b = 4</td><td class=\"n\">2</td><td class=\"n\">2</td></tr>")));
    // Minutes run on within a log: the second section of a.txt ends 1.5 minutes in.
    EXPECT_TRUE(page.contains(QStringLiteral("<td class=\"n\">2</td><td class=\"n\">1.5</td>")));
}

TEST(HtmlReportTest, APageThatCannotBeWrittenFails)
{
    HtmlReport report;
    report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("a.txt"), {{1, "solved", 30, 10}}));
    QBuffer closed;
    EXPECT_FALSE(report.Write(closed));
}

}  // namespace
