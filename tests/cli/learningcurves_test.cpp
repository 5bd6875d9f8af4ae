// Learning curves on the page of charts: per kind of work, the share of first attempts that went
// wrong (or were given up) by the learner's opportunity, carried on across a learner's logs.
#include "cli/htmlreport.h"

#include <QBuffer>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using namespace tarvelon;
using namespace tarvelon::cli;

struct Try {
    int section;
    const char* state;
    const char* action;
    const char* input;
    const char* outcome;
};

// One log of a learner, replayed as step rows through the page's writer.
StudyPart LogOf(const QString& learner, const std::vector<Try>& tries)
{
    HtmlWriter writer;
    LogSummary summary;
    summary.identity.log = learner + QStringLiteral(".txt");
    summary.identity.learner = learner;
    summary.identity.start = QDateTime(QDate(2026, 12, 15), QTime(9, 0), QTimeZone::utc());
    QString unused;
    for (const Try& t : tries) {
        StepRow row;
        row.section = t.section;
        row.state = QString::fromUtf8(t.state);
        row.action = QString::fromUtf8(t.action);
        row.input = QString::fromUtf8(t.input);
        row.outcome = *StepOutcomeOf(QString::fromUtf8(t.outcome));
        writer.Step(summary.identity, row, unused);
    }
    writer.End(summary, unused);
    return writer.Take();
}

TEST(LearningCurvesTest, ErrorRateByOpportunityFromFirstAttemptsAcrossALearnersLogs)
{
    HtmlReport report;
    // ana: numbers taken off wrongly, then rightly at the same equation (one step, two
    // attempts); a give-up is a wrong first attempt at finding the unknown.
    report.Add(LogOf(QStringLiteral("ana"), {
                                                {1, "2x + 5 = 11", "Subtract", "6", "incorrect"},
                                                {1, "2x + 5 = 11", "Subtract", "5", "correct"},
                                                {1, "2x = 6", "Guess", "3", "correct"},
                                                {2, "x + 1 = 4", "Give up", "", "gave up"},
                                            }));
    // ana again in a later log: her second step of each kind.
    report.Add(LogOf(QStringLiteral("ana"), {
                                                {1, "3x + 2 = 8", "Subtract", "2", "correct"},
                                                {1, "3x = 6", "Guess", "2", "correct"},
                                            }));
    // bo: unknowns taken off (another kind of work), and his first step of numbers.
    report.Add(LogOf(QStringLiteral("bo"), {
                                               {1, "5x = 2x + 9", "Subtract", "2x", "correct"},
                                               {1, "3x = 9", "Take off weights", "1", "refused"},
                                               {1, "3x = 9", "ESC", "", ""},
                                           }));
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    ASSERT_TRUE(report.Write(page));
    const QString html = QString::fromUtf8(page.data());

    EXPECT_TRUE(html.contains(QStringLiteral("<h2 id=\"curves\">Learning curves</h2>")));
    const auto row = [](const char* kind, int opportunity, int steps, int wrong, const char* rate) {
        return QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                              "<td class=\"n\">%4</td><td class=\"n\">%5</td></tr>")
            .arg(QString::fromUtf8(kind))
            .arg(opportunity)
            .arg(steps)
            .arg(wrong)
            .arg(QString::fromUtf8(rate));
    };
    for (const QString& expected : {
             row("take numbers off both sides", 1, 2, 2, "100%"),  // ana's wrong first try, bo's refusal
             row("take numbers off both sides", 2, 1, 0, "0%"),    // ana's in her second log
             row("take unknowns off both sides", 1, 1, 0, "0%"),
             row("find the unknown", 1, 1, 0, "0%"),
             row("find the unknown", 2, 1, 1, "100%"),  // the give-up
             row("find the unknown", 3, 1, 0, "0%"),
         }) {
        EXPECT_TRUE(html.contains(expected)) << expected.toStdString();
    }
    EXPECT_EQ(html.count(QStringLiteral("<tr><td>take numbers off")), 2) << "second attempts are no points";
    EXPECT_EQ(html.count(QStringLiteral("<figure class=\"curve\">")), 3) << "one chart per kind of work";
    EXPECT_TRUE(html.contains(QStringLiteral("<title>opportunity 2: 1 of 1 wrong (100%)</title>")));
}

}  // namespace
