// The study's page gathered log by log: the classes side by side and a section per class with
// a row per learner, each session of a log apart, figures
// adding up across logs, puzzles ranked by their rate of give-ups, a long line thinned to the
// chart's columns, and a page that cannot be written says so.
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

// A session's rows: its class and students, and its sections, each leaving the level one up.
struct SessionRows {
    QString className;
    QString students;
    std::vector<Section> sections;
    QString started;
    std::vector<QString> puzzles;  // each section's puzzle; by default "2b = " twice the level
};

// One log of one or more sessions, as the report's replay hands its rows to the page.
StudyPart LogOf(const QString& log, const std::vector<SessionRows>& sessions)
{
    HtmlWriter writer;
    LogSummary summary;
    summary.identity.log = log;
    summary.identity.session = 0;
    QString unused;
    int number = 0;
    for (const SessionRows& session : sessions) {
        ++summary.identity.session;
        summary.identity.className = session.className;
        summary.identity.students = session.students;
        summary.identity.started = session.started;
        for (std::size_t i = 0; i < session.sections.size(); ++i) {
            const auto& [level, outcome, seconds, score] = session.sections[i];
            SectionRow row;
            row.section = ++number;
            row.level = level;
            row.levelAfter = level + 1;
            row.puzzle = i < session.puzzles.size() ? session.puzzles[i] : QStringLiteral("2b = %1").arg(level * 2);
            row.outcome = *OutcomeOf(QString::fromUtf8(outcome));
            row.seconds = seconds;
            row.score = score;
            writer.Section(summary.identity, row, unused);
        }
    }
    writer.End(summary, unused);
    EXPECT_TRUE(unused.isEmpty()) << "the page writes nothing per row";
    return writer.Take();
}

// One log of a learner of class 4a, started at 9 on the 2nd of March when started is set.
StudyPart LogOf(const QString& students, const QString& log, const std::vector<Section>& sections,
                bool started = false)
{
    return LogOf(log, {{QStringLiteral("4a"), students, sections,
                        started ? QStringLiteral("2026-03-02T09:00:00+00:00") : QString(), {}}});
}

// The points of the page's nth line, as drawn: "x,y" each.
QStringList LinePoints(const QString& page, int n = 0)
{
    static const QRegularExpression line(QStringLiteral("<polyline fill[^>]* points=\"([^\"]*)\""));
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
        "4 logs, 1 class, 2 learners or groups, 5 sections: 2 puzzles solved, 2 given up.")));
    EXPECT_EQ(page.count(QStringLiteral("<h3>Cy</h3>")), 1);
    EXPECT_EQ(page.count(QStringLiteral("<h3>Jo</h3>")), 1);
    EXPECT_EQ(page.count(QStringLiteral("<polyline fill")), 3) << "one line per session";
    EXPECT_EQ(page.count(QStringLiteral("<tr><td><i ")), 3) << "one table row per session";
    // Level 1: two solved in 30 and 90 seconds; the section with no outcome is not counted.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<tr><td class=\"n\">1</td><td class=\"n\">2</td><td class=\"n\">2</td>"
        "<td class=\"n\">60.0</td><td class=\"n\">0</td></tr>")));
    // 2b = 4 was given up twice in two plays, by two learners: too few tries to be ranked.
    EXPECT_TRUE(page.contains(QStringLiteral("1 puzzle was given up but tried fewer times.")));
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
    EXPECT_EQ(LinePoints(page, 0).join(u' '), QStringLiteral("60,220 265,15 675,36"));
}

// The cells of the table row whose first cell is head, as text: "a|b|c".
QString RowOf(const QString& page, const QString& head)
{
    const QRegularExpression row(QStringLiteral("<tr[^>]*><td>(?:<a [^>]*>)?") + QRegularExpression::escape(head) +
                                 QStringLiteral("(?:</a>)?</td>(.*?)</tr>"));
    const QRegularExpressionMatch match = row.match(page);
    if (!match.hasMatch()) {
        return QStringLiteral("(no row)");
    }
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    QStringList cells;
    for (auto it = cell.globalMatch(match.captured(1)); it.hasNext();) {
        QString text = it.next().captured(1);
        cells << (text.startsWith(QLatin1String("<svg")) ? QStringLiteral("svg") : text);
    }
    return cells.join(u'|');
}

TEST(HtmlReportTest, TheStudyShowsClassesSideBySideAndEachClassItsLearners)
{
    HtmlReport report;
    // One log holds a session of 4a and then one of 5b.
    report.Add(LogOf(QStringLiteral("a.txt"),
                     {{QStringLiteral("4a"), QStringLiteral("Ann"), {{1, "solved", 30, 10}, {2, "solved", 90, 20}, {3, "gave up", 60, 19}},
                       QStringLiteral("2026-03-02T09:00:00+00:00"), {}},
                      {QStringLiteral("5b"), QStringLiteral("Cy"), {{1, "solved", 60, 10}, {1, "none", 5, 10}},
                       QStringLiteral("2026-03-02T10:00:00+00:00"), {}}}));
    report.Add(LogOf(QStringLiteral("Bo"), QStringLiteral("b.txt"), {{1, "solved", 50, 10}, {2, "gave up", 20, 9}}));
    report.Add(LogOf(QStringLiteral("Ann"), QStringLiteral("c.txt"), {{4, "solved", 120, 30}}));
    const QString page = PageOf(report);

    EXPECT_TRUE(page.contains(QStringLiteral(
        "3 logs, 2 classes, 3 learners or groups, 8 sections: 5 puzzles solved, 2 given up.")));
    // Learners, sessions, puzzles, solved, give-up rate, time spent.
    EXPECT_EQ(RowOf(page, QStringLiteral("4a")), QStringLiteral("2|3|6|4|33%|6:10"));
    EXPECT_EQ(RowOf(page, QStringLiteral("5b")), QStringLiteral("1|1|1|1|0%|1:05"));
    EXPECT_EQ(RowOf(page, QStringLiteral("All classes")), QStringLiteral("3|4|7|5|29%|7:15"));
    // Median time to solve at levels 1, 2 and 4 (none solved at 3), a row per level: per
    // class, then over all.
    const qsizetype medians = page.indexOf(QStringLiteral("Median time to solve"));
    ASSERT_GT(medians, 0);
    EXPECT_EQ(RowOf(page.mid(medians), QStringLiteral("1")), QStringLiteral("0:40|1:00|0:50"));
    EXPECT_EQ(RowOf(page.mid(medians), QStringLiteral("2")), QStringLiteral("1:30|\u2013|1:30"));
    EXPECT_EQ(RowOf(page.mid(medians), QStringLiteral("4")), QStringLiteral("2:00|\u2013|2:00"));
    EXPECT_EQ(RowOf(page.mid(medians), QStringLiteral("3")), QStringLiteral("(no row)"));

    // A section per class, in the order of their names, a row per learner: sessions, highest
    // level, puzzles, solved, give-up rate, time spent, the level line.
    const qsizetype first = page.indexOf(QStringLiteral("<h2>Class 4a</h2>"));
    const qsizetype second = page.indexOf(QStringLiteral("<h2>Class 5b</h2>"));
    ASSERT_GT(first, medians);
    ASSERT_GT(second, first);
    EXPECT_EQ(RowOf(page.mid(first), QStringLiteral("Ann")), QStringLiteral("2|5|4|3|25%|5:00|svg"));
    EXPECT_EQ(RowOf(page.mid(first), QStringLiteral("Bo")), QStringLiteral("1|3|2|1|50%|1:10"
                                                                            "|svg"));
    EXPECT_EQ(RowOf(page.mid(second), QStringLiteral("Cy")), QStringLiteral("1|2|1|1|0%|1:05|svg"));
    // Ann's level line runs over both her sessions: level 1 at the start, 2, 3 and 4 after
    // each section of the first, then 4 to 5 in the second, five minutes in all.
    const QRegularExpression spark(QStringLiteral("<td>Ann</td>.*?<svg class=\"spark\"[^>]*><title>([^<]*)</title>"
                                                  "<path d=\"([^\"]*)\""));
    const QRegularExpressionMatch ann = spark.match(page);
    ASSERT_TRUE(ann.hasMatch());
    EXPECT_EQ(ann.captured(1), QStringLiteral("Level 1 to 5, highest 5, over 5 minutes"));
    EXPECT_EQ(ann.captured(2).count(u'V'), 5) << "a step for each change of level";
}

TEST(HtmlReportTest, PuzzlesAreRankedByTheirRateOfGiveUpsWithTheTriesBeside)
{
    HtmlReport report;
    // "often" is given up by 4 of 10, "mostly" by 3 of 4, "twice" by 2 of 2: too few tries.
    std::vector<Section> sections;
    std::vector<QString> puzzles;
    auto tried = [&](const char* puzzle, int times, int gaveUp) {
        for (int i = 0; i < times; ++i) {
            sections.emplace_back(1, i < gaveUp ? "gave up" : "solved", 30, 0);
            puzzles.push_back(QString::fromUtf8(puzzle));
        }
    };
    tried("often", 10, 4);
    tried("mostly", 4, 3);
    tried("twice", 2, 2);
    tried("never", 5, 0);
    report.Add(LogOf(QStringLiteral("a.txt"), {{QStringLiteral("4a"), QStringLiteral("Ann"), sections, {}, puzzles}}));
    const QString page = PageOf(report);
    const QString ranked = page.mid(page.indexOf(QStringLiteral("<h2>Puzzles most given up")));
    EXPECT_EQ(RowOf(ranked, QStringLiteral("mostly")), QStringLiteral("3|4|75%"));
    EXPECT_EQ(RowOf(ranked, QStringLiteral("often")), QStringLiteral("4|10|40%"));
    EXPECT_LT(ranked.indexOf(QStringLiteral("<td>mostly</td>")), ranked.indexOf(QStringLiteral("<td>often</td>")));
    EXPECT_FALSE(ranked.contains(QStringLiteral("<td>twice</td>")));
    EXPECT_FALSE(ranked.contains(QStringLiteral("<td>never</td>")));
    EXPECT_TRUE(ranked.contains(QStringLiteral("1 puzzle was given up but tried fewer times.")));
    EXPECT_TRUE(ranked.contains(QStringLiteral(">75% of 4</text>"))) << "the bar names the tries";
}

// The puzzles counted one by one stay bounded: a puzzle met once the tally is full is left
// out of the ranking, and one whose plays may have gone uncounted in some log is no longer
// ranked, so that every rate shown counts every play.
TEST(HtmlReportTest, PuzzlesBeyondTheTallysRoomAreLeftOutOfTheRankingAndSaidSo)
{
    auto fill = [](PuzzleTally& tally, const QString& prefix) {
        for (std::size_t i = 0; tally.counted.size() < kCountedPuzzles; ++i) {
            tally.Play(prefix + QString::number(i), false);
        }
    };
    PuzzleTally first;
    for (int i = 0; i < 4; ++i) {
        first.Play(QStringLiteral("shared"), i < 3);
        first.Play(QStringLiteral("early"), i < 2);
    }
    fill(first, QStringLiteral("a"));
    first.Play(QStringLiteral("late"), true);
    EXPECT_EQ(first.counted.size(), kCountedPuzzles);
    EXPECT_FALSE(first.counted.contains(QStringLiteral("late")));
    EXPECT_EQ(first.uncounted, 1);

    // A later log, full too: "shared" is in it, "early" is not (it may be among its uncounted
    // plays), and "late", new to the study after a log that had no room, is not counted whole.
    PuzzleTally later;
    later.Play(QStringLiteral("shared"), false);
    later.Play(QStringLiteral("late"), true);
    fill(later, QStringLiteral("b"));
    later.Play(QStringLiteral("early"), true);
    first.Add(std::move(later));
    EXPECT_EQ(first.counted.size(), kCountedPuzzles) << "the study's tally is bounded too";
    const PuzzleFigures& shared = first.counted.at(QStringLiteral("shared"));
    EXPECT_EQ(shared.played, 5);
    EXPECT_EQ(shared.gaveUp, 3);
    EXPECT_TRUE(shared.whole);
    EXPECT_FALSE(first.counted.at(QStringLiteral("early")).whole);
    EXPECT_FALSE(first.counted.contains(QStringLiteral("late")));

    StudyPart part;
    part.puzzles = std::move(first);
    HtmlReport report;
    report.Add(std::move(part));
    const QString page = PageOf(report);
    const QString ranked = page.mid(page.indexOf(QStringLiteral("<h2>Puzzles most given up")));
    EXPECT_EQ(RowOf(ranked, QStringLiteral("shared")), QStringLiteral("3|5|60%"));
    EXPECT_FALSE(ranked.contains(QStringLiteral("<td>early</td>")));
    EXPECT_TRUE(ranked.contains(QStringLiteral("The page counts the first 20000 different puzzles one by one")));
    EXPECT_TRUE(ranked.contains(QStringLiteral("nor 1 given-up puzzle of which some plays may have found no room")));
}

// A class of many learners lists their sessions in one table, with no score chart each.
TEST(HtmlReportTest, AClassOfManyLearnersListsItsSessionsInOneTable)
{
    HtmlReport report;
    for (int i = 1; i <= 41; ++i) {
        report.Add(LogOf(QStringLiteral("Learner %1").arg(i), QStringLiteral("log%1.txt").arg(i),
                         {{1, "solved", 60, 5}, {2, "gave up", 30, 4}}, true));
    }
    const QString page = PageOf(report);
    EXPECT_EQ(page.count(QStringLiteral("<polyline fill")), 0);
    EXPECT_EQ(page.count(QStringLiteral("<svg class=\"spark\"")), 41) << "each learner keeps a level line";
    EXPECT_TRUE(page.contains(QStringLiteral("<summary>Sessions (41)</summary>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>Learner 7</td><td>2026-03-02 09:00</td><td>log7.txt</td>"
                                             "<td>2</td><td>1</td><td>1</td><td>1.5</td><td>4</td><td>3</td></tr>")));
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
    EXPECT_EQ(points[1], QStringLiteral("60,179"));
    EXPECT_EQ(points.back(), QStringLiteral("880,179"));
    EXPECT_TRUE(points.contains(QStringLiteral("262,36"))) << "the peak";
    EXPECT_TRUE(points.contains(QStringLiteral("716,200"))) << "the dip";
}

// A learner of many sessions keeps a bounded level line, and its small chart still reaches
// the highest level played.
TEST(HtmlReportTest, ALearnersLevelLineOfManySessionsStaysBoundedAndKeepsItsPeak)
{
    HtmlReport report;
    for (int log = 0; log < 200; ++log) {
        std::vector<Section> sections;
        for (int i = 0; i < 20; ++i) {
            // Up a level after every section; once, at level 17, up to 18, the highest.
            sections.emplace_back(log == 123 && i == 7 ? 17 : 1 + i % 5, "solved", 60, i);
        }
        report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("log%1.txt").arg(log), sections));
    }
    const QString page = PageOf(report);
    const QRegularExpression spark(QStringLiteral("<svg class=\"spark\"[^>]*><title>([^<]*)</title><path d=\"([^\"]*)\""));
    const QRegularExpressionMatch cy = spark.match(page);
    ASSERT_TRUE(cy.hasMatch());
    EXPECT_EQ(cy.captured(1), QStringLiteral("Level 1 to 6, highest 18, over 4000 minutes"));
    EXPECT_LE(cy.captured(2).count(u'V'), 4 * kSparkColumns) << "at most four points a column";
    EXPECT_TRUE(cy.captured(2).contains(QStringLiteral("V3.0"))) << "the line reaches the top, level 18";
}

TEST(HtmlReportTest, APageThatCannotBeWrittenFails)
{
    HtmlReport report;
    report.Add(LogOf(QStringLiteral("Cy"), QStringLiteral("a.txt"), {{1, "solved", 30, 10}}));
    QBuffer closed;
    EXPECT_FALSE(report.Write(closed));
}

}  // namespace
