// DataShop's rows: durations rounded as the fixed format rounds them, fields with tabs or past
// their limit made fit, times in UTC.
#include "cli/reportwriters.h"
#include "log/logreader.h"
#include "session/logwords.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using namespace tarvelon;
using namespace tarvelon::cli;

StepRow Guess(int section, double duration)
{
    StepRow row;
    row.section = section;
    row.step = 1;
    row.level = 3;
    row.puzzle = QStringLiteral("2b + 1 = b + 5");
    row.action = QString(LogWords::Guess);
    row.input = QStringLiteral("4");
    row.outcome = StepOutcome::Correct;
    row.time = StampsPerDay / 24;  // an hour into the session
    row.puzzleTime = StampsPerDay / 48;
    row.duration = duration;
    return row;
}

TEST(DataShopForm, RoundsDurationsAsTheFixedFormatAndWritesUtcTimesAndFittedFields)
{
    LogIdentity who;
    who.log = QStringLiteral("class\t4a.txt");
    who.learner = QString(60, QLatin1Char('x'));
    who.className = QStringLiteral("4a");
    who.start = QDateTime(QDate(2026, 12, 31), QTime(23, 45, 0), Qt::OffsetFromUTC, -3600);
    const std::unique_ptr<RowWriter> writer = MakeRowWriter(Form{Format::DataShop, Rows::Steps});
    int section = 0;
    for (const double duration : {0.0, 0.4, 0.5, 2.5, 86399.5, 1e9 + 0.5, -3.0, 3e9}) {
        QString out;
        writer->Step(who, Guess(++section, duration), out);
        const QStringList fields = out.chopped(1).split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 25) << out.toStdString();
        EXPECT_EQ(fields[18], QString::number(std::max(0.0, duration), 'f', 0)) << duration;
        if (section == 1) {
            // 60 characters cut to the student id's 55, ending in a hash of the whole.
            EXPECT_EQ(fields[0].size(), 55);
            EXPECT_TRUE(fields[0].startsWith(QString(46, QLatin1Char('x')) + QLatin1Char('~')));
            EXPECT_EQ(fields[1], QStringLiteral("class 4a.txt (session 1)"));
            EXPECT_EQ(fields[2], QStringLiteral("2027-01-01 01:45:00"));
            EXPECT_EQ(fields[17], QStringLiteral("2027-01-01 01:15:00"));
            EXPECT_EQ(fields[16], QStringLiteral("4a"));
        }
    }
}

}  // namespace
