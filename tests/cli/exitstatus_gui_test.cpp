// The exit status of every command-line form, run as the program: 0 when every input was
// accepted, 1 when one was rejected or unusable, 2 for a usage error or a file that cannot be
// read, always with the reason on standard error.
#include "guisession.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using tarvelon::testing::TarvelonProgram;

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

Outcome Tarvelon(const QStringList& args)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(TarvelonProgram(), args);
    EXPECT_TRUE(process.waitForFinished(60000)) << args.join(QLatin1Char(' ')).toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ExitStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(TarvelonProgram())) {
            GTEST_SKIP() << "the tarvelon program is not built";
        }
        Write(good, "2b = 10\n3b + 5 = 2b + 9\n");
        Write(skipped, "2b = 10\nhello there\n");
    }

    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.txt"));
    const QString skipped = dir.filePath(QStringLiteral("skipped.txt"));
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    const QString log = QStringLiteral(TARVELON_TEST_DATA "/logs/file_played_in_order.txt");
};

TEST_F(ExitStatusTest, EveryFormForGoodInputRejectedInputBadOptionsAndMissingFiles)
{
    struct Case {
        QStringList args;
        int status;
        const char* err;  // a part of standard error; standard error is empty for status 0
    };
    const Case cases[] = {
        {{"simplify", "2x+3x"}, 0, ""},
        {{"simplify", "2x", "(x+1"}, 1, ""},
        {{"simplify", "--fast", "x"}, 2, "unknown option --fast"},
        {{"simplify"}, 2, "nothing to read"},
        {{"analyse", "3b + 5 = 2b + 9"}, 0, ""},
        {{"analyse", "2b = 10", "b = 3x"}, 1, ""},
        {{"analyze", "--fast", "b = 3"}, 2, "unknown option --fast"},
        {{"generate", "--level", "3", "--seed", "1"}, 0, ""},
        {{"generate", "--level", "19"}, 2, "from 1 to 18"},
        {{"generate", "--colour", "--level", "3"}, 2, "unknown option --colour"},
        {{"check", good}, 0, ""},
        {{"check", skipped}, 1, ""},
        {{"check", missing}, 2, "no such file"},
        {{"check", dir.path()}, 2, "is a directory"},
        {{"check", "--fast", good}, 2, "unknown option --fast"},
        {{"check", good, skipped}, 2, "exactly one file"},
        {{"report", log}, 0, ""},
        {{"report", missing}, 2, "cannot read"},
        {{"report", "--xml", log}, 2, "unknown option --xml"},
        {{"report"}, 2, "usage: tarvelon report"},
        {{"solve", "x"}, 2, "unknown command solve"},
        {{"--colour"}, 2, "--colour"},
        {{"report", "--help"}, 0, ""},
    };
    for (const Case& c : cases) {
        const Outcome run = Tarvelon(c.args);
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString() + "\n" + run.err.toStdString());
        EXPECT_EQ(run.status, c.status);
        if (c.status == 0) {
            EXPECT_TRUE(run.err.isEmpty());
        } else if (c.status == 2) {
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err)));
        }
    }
}

// A missing log among good ones: the others are still reported in full, and the status says
// that a file could not be read, even after a log whose entries were unusable.
TEST_F(ExitStatusTest, AReportWithOneMissingLogPrintsTheOthersAndExitsTwo)
{
    const QString empty = dir.filePath(QStringLiteral("empty.txt"));
    Write(empty, "");
    const Outcome alone = Tarvelon({QStringLiteral("report"), QStringLiteral("--csv"), log});
    ASSERT_EQ(alone.status, 0) << alone.err.toStdString();

    for (const QString& jobs : {QStringLiteral("1"), QStringLiteral("2")}) {
        SCOPED_TRACE("--jobs " + jobs.toStdString());
        const Outcome run = Tarvelon({QStringLiteral("report"), QStringLiteral("--csv"), QStringLiteral("--jobs"),
                                  jobs, empty, missing, log});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, alone.out);
        EXPECT_TRUE(run.err.contains(missing + QStringLiteral(": cannot read"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(empty + QStringLiteral(": the log holds no entries")))
            << run.err.toStdString();
    }
}

}  // namespace
