// The session log writer: flush triggers, time stamps, line format, disk errors.
#include "session/session.h"
#include "fakedialogs.h"
#include "platform/shutdownsignals.h"
#include "session/sessionlog.h"
#include "printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Each test gets its own temporary directory and a clock that moves only when the test advances
// it, so stamps are 0 unless a test calls AdvanceSeconds.
class SessionLogTest : public ::testing::Test {
protected:
    SessionLogTest()
    {
        // The tests below show that the other modes log nothing, so without this line no entry
        // would reach the buffer.
        session.Mode = OperatingMode::ResearchMode;
        session.SessionStartTime = clock.Now();
        session.LogDirectory = dir.path() + QLatin1Char('/');
        session.EndProgram = [this](int status) { endStatus.push_back(status); };
    }

    // Directory and name are joined as they are, so LogDirectory must end in a separator. Both are
    // read at each call, so the path follows a directory chosen after Retry.
    QString LogPath() const { return session.LogDirectory + session.LogFileName; }

    QByteArray FileBytes(const QString& path) const
    {
        QFile file(path);
        // The marker keeps an absent file apart from an empty one; the shutdown test relies on it
        // after Cancel.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    ManualClock clock;
    ScriptedRandom random;
    FakeDialogs dialogs;
    // Members are built in the order of declaration, so the session has to stand below the clock,
    // the random source and the dialogs it is given.
    Session session{clock, random, dialogs};
    std::vector<int> endStatus;
};

TEST_F(SessionLogTest, EntriesWaitForTheSeparatorAndAreWrittenAsStampedQuotedLines)
{
    // Stamps count ten-millionths of a day: 10 / 86400 * 10,000,000 = 1157.4, written as 1157.
    clock.AdvanceSeconds(10);
    LogInput(session, QStringLiteral("Solve"));
    LogInput(session, QStringLiteral("Puzzle: 2b + 17 = 3b + 5"));
    LogInput(session, QStringLiteral("Guess"));
    EXPECT_EQ(session.Log.LogCount, 3);
    EXPECT_FALSE(QFile::exists(LogPath()));

    // Now 30 s after the start, which gives 3472. The three waiting entries must still come out
    // with 1157: the stamp is taken when an entry is logged, not when the batch is written.
    clock.AdvanceSeconds(20);
    LogInput(session, LogSeparator());
    EXPECT_EQ(session.Log.LogCount, 0);
    EXPECT_EQ(FileBytes(LogPath()),
              QByteArray("1157,\"Solve\"\r\n1157,\"Puzzle: 2b + 17 = 3b + 5\"\r\n1157,\"Guess\"\r\n"
                         "3472,\"=====================\"\r\n"));
}

TEST_F(SessionLogTest, TextIsWrittenUnchangedInUtf8AndLaterBatchesAreAppended)
{
    {
        // Content already in the file shows that the writer appends; an open that truncates would
        // lose this line.
        QFile earlier(LogPath());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("0,\"from an earlier session\"\r\n");
    }
    // The inner quotes are expected back as they are, neither doubled nor escaped, and ë as the
    // two UTF-8 bytes C3 AB.
    LogInput(session, QStringLiteral("Students: Ann, \"Bo\" & Zoë"));
    // An empty entry triggers the write just as the separator does, and is itself written as a
    // line with empty quotes.
    LogInput(session, QString());
    LogInput(session, QStringLiteral("Quit"));
    LogInput(session, QString());
    EXPECT_EQ(FileBytes(LogPath()),
              QByteArray("0,\"from an earlier session\"\r\n"
                         "0,\"Students: Ann, \"Bo\" & Zo\xC3\xAB\"\r\n0,\"\"\r\n"
                         "0,\"Quit\"\r\n0,\"\"\r\n"));
}

TEST_F(SessionLogTest, TheNineHundredthEntryWritesTheWholeBatch)
{
    // Stops one short of the limit: 899 entries must stay in memory without creating the file.
    for (int i = 1; i < 900; ++i) {
        LogInput(session, QStringLiteral("Guess"));
    }
    EXPECT_EQ(session.Log.LogCount, 899);
    EXPECT_FALSE(QFile::exists(LogPath()));
    // Neither a separator nor empty, so only the count can cause this write. Its own text proves
    // that the entry reaching the limit belongs to the batch, as its last line.
    LogInput(session, QStringLiteral("Entry: 900"));
    EXPECT_EQ(session.Log.LogCount, 0);
    const QByteArray bytes = FileBytes(LogPath());
    EXPECT_EQ(bytes.count("\r\n"), 900);
    EXPECT_TRUE(bytes.endsWith("0,\"Entry: 900\"\r\n"));
    LogInput(session, QStringLiteral("Guess"));
    EXPECT_EQ(session.Log.LogCount, 1);
}

TEST_F(SessionLogTest, OutsideResearchModeNothingIsBufferedOrWritten)
{
    for (auto mode : {OperatingMode::StandardMode, OperatingMode::FreeLevelMode,
                      OperatingMode::ReplayMode}) {
        session.Mode = mode;
        // The separator and the empty entry that follow would each force a write in research mode,
        // so the missing file at the end covers both triggers.
        LogInput(session, QStringLiteral("Solve"));
        LogInput(session, LogSeparator());
        LogInput(session, QString());
        EXPECT_EQ(session.Log.LogCount, 0);
    }
    EXPECT_FALSE(QFile::exists(LogPath()));
}

TEST(LogStamp, CountsTenMillionthsOfADayAndRestartsEveryDay)
{
    // The quarter day puts the start at six in the morning. One day later midnight has passed, yet
    // the stamp is still 10000000: the count restarts by time elapsed since the start, not by the
    // calendar date.
    const DateTime start = 46000.25;
    const double second = 1.0 / 86400.0;
    struct Case { double elapsed; std::int32_t stamp; };
    // Stamps round to the nearest unit: 1 s is 115.74 and gives 116. After 25 hours only the one
    // hour past the full day counts, 416667. Minus 1000 days would be -10,000,000,000, beyond 32
    // bits, and is held at the smallest value.
    const Case cases[] = {
        {0, 0},
        {1 * second, 116},
        {10 * second, 1157},
        {30 * second, 3472},
        {3600 * second, 416667},
        {25 * 3600 * second, 416667},
        {24 * 3600 * second, 10000000},   // exactly one day is not past one day
        {-30 * second, -3472},             // a clock put back
        {-1000.0, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogStamp(start, start + c.elapsed), c.stamp) << c.elapsed * 86400 << " s";
    }
}

TEST(WithDirectorySeparator, AddsASlashUnlessThePathEndsInASeparatorOrDrive)
{
    EXPECT_EQ(WithDirectorySeparator(QStringLiteral("/data/logs")), QStringLiteral("/data/logs/"));
    EXPECT_EQ(WithDirectorySeparator(QStringLiteral("/data/logs/")), QStringLiteral("/data/logs/"));
    EXPECT_EQ(WithDirectorySeparator(QStringLiteral("D:\\logs\\")), QStringLiteral("D:\\logs\\"));
    // On Windows a slash after the bare drive would change the meaning from the drive's current
    // directory to its root.
    EXPECT_EQ(WithDirectorySeparator(QStringLiteral("A:")), QStringLiteral("A:"));
}

// A directory "below" a regular file cannot be opened, even by root.
TEST_F(SessionLogTest, RetryAfterAFailedOpenWritesTheSameBatchInTheChosenDirectory)
{
    QFile blocker(dir.filePath(QStringLiteral("plainfile")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    session.LogDirectory = blocker.fileName() + QStringLiteral("/logs/");
    const QString chosen = dir.filePath(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    dialogs.retryAnswers = {true};
    dialogs.getDirAnswers = {chosen};

    LogInput(session, QStringLiteral("Start: today"));
    // The first entry was only buffered; the disk is touched here, so both boxes appear during
    // this call.
    LogInput(session, LogSeparator());

    // An assertion that stops the test, because the lines below index the first two boxes.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("retrycancel"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("TARVELON cannot write the research log"));
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(
        QStringLiteral("Trying to write to ") + blocker.fileName() +
        QStringLiteral("/logs/logfile.txt\r\n")))
        << dialogs.shown[0].text.toStdString();
    // 19 is the length of "Trying to write to ", so the text must go on after the line with the
    // path.
    EXPECT_GT(dialogs.shown[0].text.size(),
              (blocker.fileName() + QStringLiteral("/logs/logfile.txt\r\n")).size() + 19);
    EXPECT_EQ(dialogs.shown[1].kind, QStringLiteral("getdir"));
    // The chooser's answer had no trailing slash; the writer adds it before joining the file name.
    EXPECT_EQ(session.LogDirectory, chosen + QLatin1Char('/'));
    EXPECT_EQ(FileBytes(chosen + QStringLiteral("/logfile.txt")),
              QByteArray("0,\"Start: today\"\r\n0,\"=====================\"\r\n"));
    EXPECT_EQ(session.Log.LogCount, 0);
    EXPECT_TRUE(endStatus.empty());
}

// The folder chooser that Retry opens can be left: that is the disk-error box's Cancel.
TEST_F(SessionLogTest, CancellingTheFolderChooserAfterRetryIsCancel)
{
    // Opening the log does not create missing directories, so this path fails at the open.
    session.LogDirectory = dir.filePath(QStringLiteral("missing/deeper/"));
    dialogs.retryAnswers = {true};
    // A null string is how the chooser reports that it was left without a choice.
    dialogs.getDirAnswers = {QString()};
    LogInput(session, QStringLiteral("Quit"));
    LogInput(session, QString());
    EXPECT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_EQ(dialogs.Count(QStringLiteral("getdir")), 1);
    EXPECT_EQ(endStatus, std::vector<int>{1});
    EXPECT_EQ(session.Log.LogCount, 0);
    // The empty answer must not replace the directory.
    EXPECT_EQ(session.LogDirectory, dir.filePath(QStringLiteral("missing/deeper/")));
}

TEST_F(SessionLogTest, CancelAfterAFailedOpenEndsTheProgramAndDropsTheBatch)
{
    session.LogDirectory = dir.filePath(QStringLiteral("missing/deeper/"));
    // No retry answer is queued here, and the fake box then counts as cancelled.
    LogInput(session, QStringLiteral("Quit"));
    LogInput(session, QString());
    EXPECT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_EQ(dialogs.Count(QStringLiteral("getdir")), 0);
    EXPECT_EQ(endStatus, std::vector<int>{1});
    EXPECT_EQ(session.Log.LogCount, 0);
}

// /dev/full opens for appending, and every write to it fails.
TEST_F(SessionLogTest, RetryAfterAFailedWriteRepeatsTheWriteUntilCancel)
{
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full";
    }
    session.LogDirectory = QStringLiteral("/dev/");
    session.LogFileName = QStringLiteral("full");
    // Three attempts fail: the first two Retries each write again, the third box is answered with
    // Cancel.
    dialogs.retryAnswers = {true, true, false};
    LogInput(session, QStringLiteral("Solve"));
    LogInput(session, LogSeparator());
    EXPECT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 3);
    // The open succeeded, so the directory is not in question: Retry after a failed write repeats
    // it at the same place, while Retry after a failed open asks for a folder.
    EXPECT_EQ(dialogs.Count(QStringLiteral("getdir")), 0);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Trying to write to /dev/full\r\n")));
    EXPECT_EQ(session.LogDirectory, QStringLiteral("/dev/"));
    EXPECT_EQ(endStatus, std::vector<int>{1});
    EXPECT_EQ(session.Log.LogCount, 0);
}

}  // namespace

namespace {

// The zero stamps hold only while the test leaves the clock alone.
const QByteArray kFirstBatch = "0,\"Start: today\"\r\n0,\"=====================\"\r\n";
const QByteArray kSecondBatch =
    "0,\"Puzzle: 2b + 17 = 3b + 5\"\r\n0,\"Guess\"\r\n0,\"=====================\"\r\n";

// Only the last entry triggers a write, so a disk fault during this call concerns one batch of
// three lines.
void LogSecondBatch(Session& session)
{
    LogInput(session, QStringLiteral("Puzzle: 2b + 17 = 3b + 5"));
    LogInput(session, QStringLiteral("Guess"));
    LogInput(session, LogSeparator());
}

#ifndef _WIN32
// A file-size limit is POSIX's (RLIMIT_FSIZE); Windows has none to make a write fail.
// The file size limit makes a write fail part-way, as a full disk does.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process; with the signal ignored, the write returns an error
    // instead.
    FileSizeLimit() { ::getrlimit(RLIMIT_FSIZE, &saved_); previousHandler_ = std::signal(SIGXFSZ, SIG_IGN); }
    // The limit goes first: with the old handler back while it still held, a write past it could
    // kill the test process.
    ~FileSizeLimit() { Lift(); std::signal(SIGXFSZ, previousHandler_); }
    void Set(rlim_t bytes)
    {
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays, so Lift can raise it again without
        // privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    void Lift() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SessionLogTest, AWriteFailingPartWayLeavesNoPartialLineAndRetryWritesTheBatchOnce)
{
    LogInput(session, QStringLiteral("Start: today"));
    LogInput(session, LogSeparator());
    ASSERT_EQ(FileBytes(LogPath()), kFirstBatch);

    FileSizeLimit limit;
    // The limit is on the file's total size, so the earlier batch is counted in. Twelve more bytes
    // end inside the first new line, after 0,"Puzzle: 2.
    limit.Set(kFirstBatch.size() + 12);
    QByteArray duringBox;
    dialogs.retryAnswers = {true};
    dialogs.whileRetryCancelOpen = [&] {
        // Read before the limit is lifted: the partial line must already be gone when the user is
        // asked, not only after the answer.
        duringBox = FileBytes(LogPath());
        limit.Lift();
    };
    LogSecondBatch(session);

    EXPECT_EQ(duringBox, kFirstBatch);
    EXPECT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_EQ(FileBytes(LogPath()), kFirstBatch + kSecondBatch);
    EXPECT_EQ(session.Log.LogCount, 0);
    EXPECT_TRUE(endStatus.empty());
}

// In a process of its own, under a real file-size limit, with SIGXFSZ ignored as the program
// ignores it: a batch past the limit is a disk error, asked twice (Retry, then Cancel), and the
// log holds only the whole lines written before. Without the setting the process would die
// with SIGXFSZ in the middle of the batch.
class FileSizeLimitTest : public SessionLogTest {
protected:
    // Runs in the child process of EXPECT_EXIT, so the limit and the ignored signal do not reach
    // the other tests. The exit code carries the result: 7 for status 1 after two boxes, 8 for any
    // other end, 9 if the program was never ended.
    [[noreturn]] void WritePastTheLimit()
    {
        IgnoreFileSizeSignal();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // A "Guess" line takes 11 bytes, so 100 bytes hold nine lines and one byte of the tenth.
        limit.rlim_cur = kFirstBatch.size() + 100;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        dialogs.retryAnswers = {true, false};
        session.EndProgram = [this](int status) {
            // Leaves without running destructors, so a forked child does not delete the temporary
            // directory that the parent still reads.
            std::_Exit(status == 1 && dialogs.Count(QStringLiteral("retrycancel")) == 2 ? 7 : 8);
        };
        // A hundred entries stay well below the 900 that would write by themselves; the separator
        // starts the only write.
        for (int i = 0; i < 100; ++i) {
            LogInput(session, QStringLiteral("Guess"));
        }
        LogInput(session, LogSeparator());
        std::_Exit(9);
    }
};

TEST_F(FileSizeLimitTest, AWritePastTheLimitIsADiskErrorAndLeavesOnlyWholeLines)
{
    LogInput(session, QStringLiteral("Start: today"));
    LogInput(session, LogSeparator());
    ASSERT_EQ(FileBytes(LogPath()), kFirstBatch);
    EXPECT_EXIT(WritePastTheLimit(), ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(FileBytes(LogPath()), kFirstBatch);
}

#endif

TEST_F(SessionLogTest, ARemovedDirectoryIsChosenAgainAndGetsTheWholeBatch)
{
    const QString logs = dir.filePath(QStringLiteral("logs"));
    ASSERT_TRUE(QDir().mkpath(logs));
    session.LogDirectory = logs + QLatin1Char('/');
    LogInput(session, QStringLiteral("Start: today"));
    LogInput(session, LogSeparator());
    // On POSIX a file handle kept open would still accept writes after this, so the box expected
    // below shows that the log is opened anew for the batch.
    ASSERT_TRUE(QDir(logs).removeRecursively());

    dialogs.retryAnswers = {true};
    // The folder is back before the chooser names it, so the second attempt can succeed. The first
    // batch went with the old folder and is not written again.
    dialogs.whileRetryCancelOpen = [&] { QDir().mkpath(logs); };
    dialogs.getDirAnswers = {logs};
    LogSecondBatch(session);

    EXPECT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_EQ(FileBytes(LogPath()), kSecondBatch);
    EXPECT_TRUE(endStatus.empty());
}

// A shutdown asked for while the box is open (a signal, the window's close box) waits: no
// second box, no second batch; what it logs follows the batch once Retry succeeds, and
// nothing of it happens after Cancel.
TEST_F(SessionLogTest, AShutdownDuringTheDiskErrorBoxWaitsForTheAnswer)
{
    const QString logs = dir.filePath(QStringLiteral("gone"));
    session.LogDirectory = logs + QLatin1Char('/');
    const auto shutDown = [this] {
        LogInput(session, QStringLiteral("Quit"));
        LogInput(session, QString());
        session.EndProgram(0);
    };
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry);
        // Both rounds share one fixture, so boxes and statuses of the Retry round must not be
        // counted in the Cancel round.
        dialogs.shown.clear();
        endStatus.clear();
        int requests = 0;
        dialogs.retryAnswers = {retry};
        dialogs.getDirAnswers = {logs};
        dialogs.whileRetryCancelOpen = [&] {
            // Made in both rounds, so that after Cancel the missing file comes from the answer and
            // not from a missing folder.
            QDir().mkpath(logs);
            for (int signal = 0; signal < 2; ++signal) {
                EXPECT_TRUE(LogBeingWritten(session));
                // Two requests arrive during the box, but the count below allows one run after
                // Retry and none after Cancel.
                WhenLogWritten(session, [&] { ++requests; shutDown(); });
            }
        };
        LogSecondBatch(session);

        EXPECT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 1);
        // Must be cleared after Cancel too, since EndProgram returns here.
        EXPECT_FALSE(LogBeingWritten(session));
        if (retry) {
            EXPECT_EQ(requests, 1);
            EXPECT_EQ(endStatus, std::vector<int>{0});
            EXPECT_EQ(FileBytes(LogPath()), kSecondBatch + "0,\"Quit\"\r\n0,\"\"\r\n");
        } else {
            EXPECT_EQ(requests, 0);
            // A deferred shutdown that ran after all would add a second status, 0.
            EXPECT_EQ(endStatus, std::vector<int>{1});
            EXPECT_EQ(FileBytes(LogPath()), "<missing>");
        }
        // The next round needs the open to fail again.
        ASSERT_TRUE(QDir(logs).removeRecursively());
    }
}

// An entry logged while the box is open waits for the batch in progress.
TEST_F(SessionLogTest, EntriesLoggedWhileTheBoxIsOpenFollowTheBatch)
{
    const QString logs = dir.filePath(QStringLiteral("late"));
    session.LogDirectory = logs + QLatin1Char('/');
    dialogs.retryAnswers = {true};
    dialogs.getDirAnswers = {logs};
    dialogs.whileRetryCancelOpen = [&] {
        QDir().mkpath(logs);
        LogInput(session, QStringLiteral("Late"));
        // A separator would normally write at once; here it must wait, or "Late" would land ahead
        // of the batch being retried.
        LogInput(session, LogSeparator());
        LogInput(session, QStringLiteral("Later"));
    };
    LogSecondBatch(session);
    EXPECT_EQ(FileBytes(LogPath()),
              kSecondBatch + "0,\"Late\"\r\n0,\"=====================\"\r\n");
    // "Later" came after the last separator, so it stays buffered, while "Late" was written with
    // no further call to LogInput.
    EXPECT_EQ(session.Log.LogCount, 1);
}

}  // namespace
