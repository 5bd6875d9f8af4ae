// tarvelon report on a small study whose truth is known: a learner's sessions in time order
// whatever the order of the logs, models judged by their solution, damaged logs read on past
// the damage.
#include "guisession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int status;
    QString out;
    QString err;
};

Outcome Report(const QStringList& args)
{
    QProcess process;
    process.start(tarvelon::testing::TarvelonProgram(), QStringList{QStringLiteral("report")} + args);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A session of Fay's on one puzzle, 2b = 10, whose first guess is `first`.
QByteArray FaySession(const char* start, const char* first)
{
    QByteArray log = QByteArray("0,\"Start: ") + start + "\"\n"
                     "0,\"Class: 7b\"\n"
                     "0,\"Students: Fay\"\n"
                     "100,\"=====================\"\n"
                     "100,\"Level: 2\"\n"
                     "200,\"Solve\"\n"
                     "300,\"Puzzle: 2b = 10\"\n"
                     "500,\"Guess\"\n"
                     "500,\"Entry: " + first + "\"\n";
    if (QByteArray(first) != "5") {
        log += "900,\"Guess\"\n"
               "900,\"Entry: 5\"\n";
    }
    log += "1200,\"Continue\"\n"
           "1200,\"=====================\"\n"
           "1300,\"Quit\"\n"
           "1300,\"\"\n";
    return log;
}

// The rows of one learner's first attempts, in the order printed: the puzzle's first guess of
// each session, by its outcome column.
QStringList FirstGuesses(const QString& csv)
{
    QStringList outcomes;
    QString session;
    for (const QString& line : csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() > 12 && fields[10] == QLatin1String("Guess")) {
            const QString key = fields[0] + fields[1];
            if (key != session) {
                outcomes << fields[12];
                session = key;
            }
        }
    }
    return outcomes;
}

}  // namespace

// Fay's homework log sorts before her class log by name but was played a day later: every
// form gives the class session first, for one job or four, and the page's curve shows the
// error at opportunity 1. A log without a start the report reads comes last, named once.
TEST(ReportStudy, ALearnersSessionsComeInTimeOrderWhateverTheOrderOfTheLogs)
{
    QTemporaryDir dir;
    const QString study = dir.filePath(QStringLiteral("study"));
    Write(study + QStringLiteral("/home-fay.txt"), FaySession("16 Dec 2026, 18:00:00 UTC", "5"));
    Write(study + QStringLiteral("/pc12-fay.txt"), FaySession("15 Dec 2026, 09:00:00 UTC", "4"));
    Write(study + QStringLiteral("/a-undated.txt"), FaySession("sometime", "3"));

    for (const QString& jobs : {QStringLiteral("1"), QStringLiteral("4")}) {
        const Outcome steps = Report({QStringLiteral("--steps"), QStringLiteral("--jobs"), jobs, study});
        EXPECT_EQ(FirstGuesses(steps.out), (QStringList{"incorrect", "correct", "incorrect"}))
            << steps.out.toStdString();
        EXPECT_LT(steps.out.indexOf(QStringLiteral("pc12-fay")), steps.out.indexOf(QStringLiteral("home-fay")));
        EXPECT_LT(steps.out.indexOf(QStringLiteral("home-fay")), steps.out.indexOf(QStringLiteral("a-undated")));
        EXPECT_EQ(steps.err.count(QStringLiteral("a-undated.txt")), 1) << steps.err.toStdString();

        // The logs given one by one in the wrong order read the same.
        const Outcome given = Report({QStringLiteral("--steps"), QStringLiteral("--jobs"), jobs,
                                      study + QStringLiteral("/home-fay.txt"), study + QStringLiteral("/pc12-fay.txt")});
        EXPECT_EQ(FirstGuesses(given.out), (QStringList{"incorrect", "correct"}));

        const Outcome csv = Report({QStringLiteral("--csv"), QStringLiteral("--jobs"), jobs, study});
        EXPECT_LT(csv.out.indexOf(QStringLiteral("pc12-fay")), csv.out.indexOf(QStringLiteral("home-fay")));
    }

    // DataShop: the student's rows in time order.
    const Outcome datashop = Report({QStringLiteral("--datashop"), study + QStringLiteral("/home-fay.txt"),
                                     study + QStringLiteral("/pc12-fay.txt")});
    QStringList times;
    for (const QString& row : datashop.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        times << row.split(QLatin1Char('\t')).value(2);
    }
    QStringList sorted = times;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(times, sorted);
    EXPECT_EQ(times.size(), 3);

    // The page: 100% wrong at the first opportunity, 0% at the second.
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const Outcome html = Report({QStringLiteral("--html"), page, study + QStringLiteral("/home-fay.txt"),
                                 study + QStringLiteral("/pc12-fay.txt")});
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression firstPoint(QStringLiteral("opportunity 1: (\\d+) of (\\d+)"));
    const QRegularExpressionMatch match = firstPoint.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(match.captured(1), QStringLiteral("1"));
}
