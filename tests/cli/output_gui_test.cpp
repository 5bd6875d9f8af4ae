// The tarvelon program's command-line forms as processes: output that cannot be written ends
// with status 2 and says why; generate prints as it draws, in constant memory.
#include "guisession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using tarvelon::testing::TarvelonProgram;

// Runs the built program as a child process and judges it from outside, by exit status, bytes on
// its output channels and its /proc entry. The fixture keeps no state and only skips a test when
// the binary is absent; each test starts its own QProcess. Redirections are set before start,
// because QProcess applies them when it launches the child. Waits carry time limits, so a child
// that hangs shows up as a failed check.
class ProgramOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(TarvelonProgram())) {
            GTEST_SKIP() << "the tarvelon program is not built";
        }
    }
};

TEST_F(ProgramOutputTest, EveryCommandFailsWithStatusTwoWhenStandardOutputIsFull)
{
    // /dev/full opens normally but fails each write with ENOSPC, whose text is the "No space left
    // on device" expected below.
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full";
    }
    QTemporaryDir dir;
    const QString equations = dir.filePath(QStringLiteral("equations.txt"));
    QFile file(equations);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2b = 10\nb = 3\n");
    // QFile buffers writes, so the file must be closed before a child process can read both
    // equations.
    file.close();
    // The list mixes short outputs, which can sit in a buffer until a final flush, with a billion
    // puzzles, which can end within the limit only if generate stops once writing fails.
    const QList<QStringList> commands = {
        {QStringLiteral("simplify"), QStringLiteral("2x+3x")},
        {QStringLiteral("analyse"), QStringLiteral("--json"), QStringLiteral("2b = 10")},
        {QStringLiteral("generate"), QStringLiteral("--level"), QStringLiteral("3")},
        {QStringLiteral("generate"), QStringLiteral("--level"), QStringLiteral("3"), QStringLiteral("--count"),
         QStringLiteral("1000000000")},
        {QStringLiteral("check"), equations},
        {QStringLiteral("report"), QStringLiteral(TARVELON_TEST_DATA "/logs/class_4a_every_screen.txt")},
        {QStringLiteral("check"), QStringLiteral("--help")},
        {QStringLiteral("--help")},
        {QStringLiteral("--version")},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        QElapsedTimer took;
        took.start();
        process.start(TarvelonProgram(), args);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 2);
        // Exactly one message is wanted: zero would mean a silent failure, more than one that each
        // failed write reports itself.
        EXPECT_EQ(process.readAllStandardError().count("tarvelon: write error: No space left on device"), 1);
        EXPECT_LT(took.elapsed(), 10000);
    }
}

// A billion puzzles: the first lines come at once and the memory stays small.
TEST_F(ProgramOutputTest, GenerateStreamsInConstantMemory)
{
    QProcess process;
    QElapsedTimer took;
    took.start();
    process.start(TarvelonProgram(), {QStringLiteral("generate"), QStringLiteral("--level"), QStringLiteral("5"),
                                      QStringLiteral("--count"), QStringLiteral("1000000000"),
                                      QStringLiteral("--seed"), QStringLiteral("4")});
    ASSERT_TRUE(process.waitForStarted(10000));
    qint64 read = 0;
    // The byte count and the clock end the loop, so the result of waitForReadyRead is not needed:
    // a wait that times out after one second just leads to another try. Taking the output out on
    // each pass also keeps it from piling up in this process.
    while (read < 4 * 1024 * 1024 && took.elapsed() < 20000) {
        process.waitForReadyRead(1000);
        read += process.readAllStandardOutput().size();
    }
    EXPECT_GE(read, 4 * 1024 * 1024);
    // This must be read while the child still runs, since its /proc entry and the process id are
    // gone once it has been killed and waited for.
    QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
    // Stays 0 if the status file or its line cannot be read. The check for more than 0 then fails,
    // where the upper bound alone would pass without having measured anything.
    qint64 peakKb = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                // VmHWM is the peak resident memory. For example "VmHWM:    5120 kB" loses its
                // six-character label, is trimmed to "5120 kB" and gives 5120.
                peakKb = line.mid(6).trimmed().split(' ').first().toLongLong();
            }
        }
    }
    process.kill();
    process.waitForFinished(5000);
    EXPECT_GT(peakKb, 0);
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer's own bookkeeping grows with the run
    // The figure is in kB, so 64 * 1024 is a ceiling of 64 MB.
    EXPECT_LT(peakKb, 64 * 1024) << "peak memory " << peakKb << " kB";
#endif
}

}  // namespace

namespace {

// check reads standard input given as "-", and a named pipe, each opened once.
TEST_F(ProgramOutputTest, CheckReadsStandardInputAndANamedPipe)
{
    // The first equation ends in a lone carriage return and the second in a newline. The two lines
    // of output expected below therefore also show that "\r" alone ends a line.
    const QByteArray equations = "2b = 10\rb = 3\n";
    QProcess fromInput;
    fromInput.start(TarvelonProgram(), {QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("-")});
    ASSERT_TRUE(fromInput.waitForStarted(10000));
    fromInput.write(equations);
    // Closing the channel gives the child its end of input; without it check would wait for more.
    fromInput.closeWriteChannel();
    ASSERT_TRUE(fromInput.waitForFinished(10000));
    EXPECT_EQ(fromInput.exitCode(), 0) << fromInput.readAllStandardError().toStdString();
    EXPECT_EQ(fromInput.readAllStandardOutput().count('\n'), 2);

    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("class.txt"));
    // The pipe has to exist before check is started with its path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess fromPipe;
    fromPipe.start(TarvelonProgram(), {QStringLiteral("check"), QStringLiteral("--json"), pipe});
    ASSERT_TRUE(fromPipe.waitForStarted(10000));
    QFile writer(pipe);
    // Opening a named pipe for writing blocks until a reader has it open, so the child is started
    // first. Were check to open the pipe a second time after this writer closes, it would find no
    // writer and hang until the wait below fails.
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    writer.write(equations);
    writer.close();
    ASSERT_TRUE(fromPipe.waitForFinished(10000));
    EXPECT_EQ(fromPipe.exitCode(), 0) << fromPipe.readAllStandardError().toStdString();
    EXPECT_EQ(fromPipe.readAllStandardOutput().count('\n'), 2);
}

}  // namespace

namespace {

// A stream that never ends (/dev/zero) as standard input or as the file to check is refused
// with the line it stopped at and status 2, in bounded time and memory.
TEST_F(ProgramOutputTest, EndlessInputStopsAtTheLineLimit)
{
    if (!QFile::exists(QStringLiteral("/dev/zero"))) {
        GTEST_SKIP() << "no /dev/zero";
    }
    const struct {
        QStringList args;
        bool fromStandardInput;
    } cases[] = {
        {{QStringLiteral("simplify")}, true},
        {{QStringLiteral("analyse"), QStringLiteral("--json")}, true},
        {{QStringLiteral("check"), QStringLiteral("-")}, true},
        {{QStringLiteral("check"), QStringLiteral("/dev/zero")}, false},
    };
    for (const auto& c : cases) {
        const std::string name = c.args.join(QLatin1Char(' ')).toStdString();
        QProcess process;
        if (c.fromStandardInput) {
            process.setStandardInputFile(QStringLiteral("/dev/zero"));
        }
        process.start(TarvelonProgram(), c.args);
        ASSERT_TRUE(process.waitForStarted(10000)) << name;
        // A timeout is recorded by hand instead of asserted, so that the child is killed and the
        // remaining cases still run.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << name << " still reading after 20 s";
            continue;
        }
        // The exit code means something only after a normal exit, so a crash is told apart first.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(process.exitCode(), 2) << name;
        // check names it in its table, the others on standard error.
        const QString said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("Line 1 is longer than 1 MB"))) << name << ": " << said.toStdString();
    }
}

}  // namespace
