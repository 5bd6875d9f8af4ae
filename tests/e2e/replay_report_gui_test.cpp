// tarvelon report as a command: its three output forms, usage errors, unreadable logs and
// logs with lines that cannot be read.
#include "guisession.h"

#include <QFile>
#include <QProcess>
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
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const char* kLog =
    "0,\"Start: 15/12/2026, 09:00:00\"\r\n"
    "100,\"Students: Ann\"\r\n"
    "300,\"=====================\"\r\n"
    "400,\"Level: 15\"\r\n"
    "500,\"Solve\"\r\n"
    "600,\"Puzzle: At a fair, 3 rides cost 12. What does one cost?\"\r\n"
    "650,\"Answer: 4\"\r\n"
    "1500,\"Guess\"\r\n"
    "2000,\"Entry: 4\"\r\n"
    "3500,\"Continue\"\r\n"
    "3600,\"=====================\"\r\n"
    "3700,\"Quit\"\r\n"
    "3800,\"\"\r\n";

TEST(ReportCommand, PrintsATableCsvOrJsonLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLog);
    file.close();

    const Outcome csv = Report({QStringLiteral("--csv"), path});
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out,
              "section,level,puzzle,outcome,tries,seconds,score,level_after\n"
              "1,15,\"At a fair, 3 rides cost 12. What does one cost?\",solved,1,29,1410,15\n"
              "2,15,End,none,0,2,1410,15\n");

    const Outcome table = Report({path});
    EXPECT_EQ(table.status, 0);
    EXPECT_TRUE(table.out.contains(QStringLiteral("Students: Ann\n")));
    EXPECT_TRUE(table.out.contains(QStringLiteral(
        "      1     15  At a fair, 3 rides cost 12. What does o\u2026  solved")))
        << table.out.toStdString();

    const Outcome json = Report({QStringLiteral("--json"), path});
    EXPECT_TRUE(json.out.startsWith(QStringLiteral("{\"log\": ")));
    EXPECT_TRUE(json.out.contains(QStringLiteral(
        "{\"section\": 2, \"level\": 15, \"puzzle\": \"End\", \"outcome\": \"none\", \"tries\": 0, "
        "\"seconds\": 2, \"score\": 1410, \"level_after\": 15}\n")));

    file.open(QIODevice::Append);
    file.write("garbage\r\n");
    file.close();
    const Outcome skipped = Report({QStringLiteral("--csv"), path});
    EXPECT_EQ(skipped.status, 1);
    EXPECT_TRUE(skipped.err.contains(QStringLiteral("line 14"))) << skipped.err.toStdString();
}

TEST(ReportCommand, UsageErrorsAndUnreadableLogs)
{
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{}, "usage: tarvelon report"},
        {{QStringLiteral("--json"), QStringLiteral("--csv"), QStringLiteral("x")}, "choose one"},
        {{QStringLiteral("--xml"), QStringLiteral("x")}, "unknown option --xml"},
        {{QStringLiteral("a"), QStringLiteral("b")}, "give one log file"},
        {{QStringLiteral("/nonexistent/log.txt")}, "cannot read /nonexistent/log.txt"},
    };
    for (const Case& c : cases) {
        const Outcome run = Report(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

}  // namespace
