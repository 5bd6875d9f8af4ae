// The log on disk: one writer per log (copies started on one folder, a lock left by a copy
// that died, a folder where no lock can be made) and the modes of what the program creates.
#include "session/logfile.h"
#include "fakedialogs.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "printers.h"
#include "sessiontest.h"
#include "session/session.h"
#include "session/sessionlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Checks how research-mode sessions claim a log file on disk, and which permissions new logs,
// locks and folders get. LogLockTest builds Copy objects over one temporary folder and calls
// LockLogFile on them, which settles the session's LogFileName before anything is logged; LogInput
// then writes under that name. TwoProcessesTest repeats this with real child processes that are
// steered through standard input and output, and LogModeTest works under a changed umask. The
// fixtures derive from LogLockTest, so a test gets a fresh folder that goes away with it.
TEST(NumberedLogName, PutsTheNumberBeforeTheExtension)
{
    // The last dot of the file name proper decides where the number goes: class.4a.txt splits
    // before .txt, .log has no extension because its sole dot comes first, and the dot in logs.d
    // belongs to the folder.
    struct Case {
        const char* name;
        int number;
        const char* numbered;
    } cases[] = {
        {"logfile.txt", 2, "logfile-2.txt"},
        {"logfile.txt", 13, "logfile-13.txt"},
        {"class.4a.txt", 2, "class.4a-2.txt"},
        {"log", 2, "log-2"},
        {".log", 3, ".log-3"},
        {"logs.d/log", 2, "logs.d/log-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberedLogName(QString::fromUtf8(c.name), c.number), QString::fromUtf8(c.numbered))
            << c.name;
    }
}

// One copy of the program in research mode, on fake seams.
struct Copy {
    explicit Copy(const QString& folder)
    {
        session.Mode = OperatingMode::ResearchMode;
        // With the session starting at the manual clock's own time, and no test here moving that
        // clock, the stamps come out as 0. The expected file contents rely on this.
        session.SessionStartTime = clock.Now();
        session.LogDirectory = WithDirectorySeparator(folder);
        // Recording the status instead of leaving the process lets control return to the logging
        // code, so a test can look at the state afterwards. The initial -1 means that the program
        // was not ended.
        session.EndProgram = [this](int status) { ended = status; };
    }
    QString LogPath() const { return session.LogDirectory + session.LogFileName; }

    // Members are constructed in this order and destroyed in reverse, so the clock, random source
    // and dialogs exist before the session that is built from them and outlive it. Keep the
    // session below them.
    ManualClock clock;
    ScriptedRandom random;
    FakeDialogs dialogs;
    Session session{clock, random, dialogs};
    int ended = -1;
};

class LogLockTest : public ::testing::Test {
protected:
    // The copy stays on the heap because its EndProgram captures this, and handing on the pointer
    // does not move the object. Destroying the pointer also gives up the copy's lock.
    std::unique_ptr<Copy> Started(const QString& folder)
    {
        auto copy = std::make_unique<Copy>(folder);
        LockLogFile(copy->session);
        return copy;
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(LogLockTest, CopiesOnOneLogTakeTheNextFreeNameAndSaySo)
{
    auto first = Started(dir.path());
    auto second = Started(dir.path());
    auto third = Started(dir.path());

    EXPECT_EQ(first->session.LogFileName, QStringLiteral("logfile.txt"));
    EXPECT_EQ(second->session.LogFileName, QStringLiteral("logfile-2.txt"));
    EXPECT_EQ(third->session.LogFileName, QStringLiteral("logfile-3.txt"));
    EXPECT_TRUE(first->dialogs.shown.empty());
    ASSERT_EQ(second->dialogs.shown.size(), 1u);
    EXPECT_EQ(second->dialogs.shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(second->dialogs.shown[0].title, QStringLiteral("TARVELON Research Mode"));
    EXPECT_EQ(second->dialogs.shown[0].text,
              QStringLiteral("The log file logfile.txt is in use by another copy of TARVELON.\n"
                             "This copy writes its log to logfile-2.txt in the same folder."));
    for (const char* lock : {".logfile.txt.lock", ".logfile-2.txt.lock", ".logfile-3.txt.lock"}) {
        EXPECT_TRUE(QFile::exists(Path(QString::fromUtf8(lock)))) << lock;
    }

    // Each writes its own file.
    for (Copy* copy : {first.get(), second.get(), third.get()}) {
        LogInput(copy->session, copy->session.LogFileName);
        LogInput(copy->session, QString());
        QFile log(copy->LogPath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_EQ(log.readAll(), "0,\"" + copy->session.LogFileName.toUtf8() + "\"\r\n0,\"\"\r\n");
    }

    // A lock ends with its copy; the next copy has the first name again.
    UnlockLogFile(first->session);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral(".logfile.txt.lock"))));
    third.reset();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral(".logfile-3.txt.lock"))));
    auto fourth = Started(dir.path());
    EXPECT_EQ(fourth->session.LogFileName, QStringLiteral("logfile.txt"));
    EXPECT_TRUE(fourth->dialogs.shown.empty());
}

#ifndef _WIN32
// Modes, owners and symbolic links as POSIX has them; a Windows share rules these through its
// access lists, and QFile::link makes a shortcut there, no link.
// In a shared folder a classmate can make the log's name ready before the pupil starts: a
// symbolic link to a file of theirs, a file of theirs open to everybody, or one of the pupil's
// own that others may write. The pupil's copy passes it by, says so and writes the next name;
// the trap never receives a byte.
TEST_F(LogLockTest, ALogThatIsNotTheUsersOwnIsPassedBy)
{
    struct Trap {
        const char* name;
        std::function<bool(const QString& log, const QString& bait)> set;  // false: cannot here
    };
    const auto worldWritable = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               ::chmod(QFile::encodeName(path).constData(), 0666) == 0;
    };
    const Trap traps[] = {
        {"a symbolic link to another file",
         [&](const QString& log, const QString& bait) {
             return worldWritable(bait) && QFile::link(bait, log);
         }},
        {"a file everybody may write", [&](const QString& log, const QString&) { return worldWritable(log); }},
        {"another account's file",
         [&](const QString& log, const QString&) {
             // Only root can give a file away; the install check plays this with two accounts.
             return ::geteuid() == 0 && worldWritable(log) &&
                    ::chmod(QFile::encodeName(log).constData(), 0644) == 0 &&
                    ::chown(QFile::encodeName(log).constData(), 65534, 65534) == 0;
         }},
    };
    for (const Trap& trap : traps) {
        SCOPED_TRACE(trap.name);
        QTemporaryDir folder;
        const QString log = folder.filePath(QStringLiteral("logfile.txt"));
        const QString bait = folder.filePath(QStringLiteral("bait.txt"));
        if (!trap.set(log, bait)) {
            continue;
        }
        auto copy = Started(folder.path());
        EXPECT_EQ(copy->session.LogFileName, QStringLiteral("logfile-2.txt"));
        ASSERT_EQ(copy->dialogs.shown.size(), 1u);
        EXPECT_EQ(copy->dialogs.shown[0].text,
                  QStringLiteral("The log file logfile.txt belongs to another user, or others may change "
                                 "it.\nThis copy writes its log to logfile-2.txt in the same folder."));
        LogInput(copy->session, QStringLiteral("Class: 7b"));
        LogInput(copy->session, QString());
        EXPECT_EQ(QFileInfo(log).size(), 0);
        EXPECT_EQ(QFileInfo(bait).size(), 0);
        EXPECT_TRUE(QFile(copy->LogPath()).exists());
        EXPECT_EQ(copy->ended, -1);
    }
}

// Should the name turn into a link after the lock was taken, the write refuses to follow it.
TEST_F(LogLockTest, ALinkMadeAfterTheStartIsNeverFollowed)
{
    auto copy = Started(dir.path());
    QFile bait(Path(QStringLiteral("bait.txt")));
    ASSERT_TRUE(bait.open(QIODevice::WriteOnly));
    bait.close();
    ASSERT_TRUE(QFile::link(bait.fileName(), copy->LogPath()));
    LogInput(copy->session, QStringLiteral("Class: 7b"));
    LogInput(copy->session, QString());
    EXPECT_EQ(bait.size(), 0);
    ASSERT_EQ(copy->dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_TRUE(copy->dialogs.shown.back().text.contains(QLatin1String("symbolic link")))
        << copy->dialogs.shown.back().text.toStdString();
}

#endif

// A folder "below" a regular file can hold no lock, even for root.
TEST_F(LogLockTest, WhereNoLockCanBeMadeTheFirstWriteReportsTheDiskError)
{
    QFile blocker(Path(QStringLiteral("plainfile")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto copy = Started(blocker.fileName() + QStringLiteral("/logs"));
    // Failing to get a lock is silent at start-up: the name stays as it was and no box appears.
    // The trouble surfaces when the separator below forces the first write.
    EXPECT_FALSE(HoldsLogLock(copy->session));
    EXPECT_EQ(copy->session.LogFileName, QStringLiteral("logfile.txt"));
    EXPECT_TRUE(copy->dialogs.shown.empty());

    LogInput(copy->session, QStringLiteral("Start: today"));
    LogInput(copy->session, LogSeparator());
    // No retry answer is scripted, which the fake treats as Cancel, so one box is shown and the
    // program ends with status 1.
    EXPECT_EQ(copy->dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_EQ(copy->ended, 1);
}

// After a failed open the learner chooses another folder: the log is locked there, and gives
// way to a copy that writes there already.
TEST_F(LogLockTest, ALogMovedToAnotherFolderIsLockedThere)
{
    // This copy holds the lock on logfile.txt but logs nothing, so the log itself does not exist.
    // The last check of the test depends on that: a logfile.txt there could come only from the
    // moved copy writing to the wrong name.
    auto writing = Started(dir.path());
    auto copy = Started(Path(QStringLiteral("gone")));
    EXPECT_FALSE(HoldsLogLock(copy->session));
    copy->dialogs.retryAnswers = {true};
    copy->dialogs.getDirAnswers = {dir.path()};

    LogInput(copy->session, QStringLiteral("Start: today"));
    LogInput(copy->session, LogSeparator());

    EXPECT_EQ(copy->session.LogFileName, QStringLiteral("logfile-2.txt"));
    EXPECT_TRUE(HoldsLogLock(copy->session));
    EXPECT_EQ(copy->dialogs.Count(QStringLiteral("message")), 1);
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("logfile-2.txt"))).size() > 0);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("logfile.txt"))));
}

// Two copies of the start-up as separate processes, as a double click starts them.
class TwoProcessesTest : public LogLockTest {
protected:
    // Waits for the copy's "ready" line and returns what it printed up to it.
    static QString UntilReady(QProcess& copy)
    {
        QByteArray out;
        // Line ends as the copy's console writes them: "\r\n" on Windows.
        while (!out.contains("ready\n") && copy.waitForReadyRead(20000)) {
            out += copy.readAllStandardOutput();
            out.replace("\r\n", "\n");
        }
        return QString::fromUtf8(out);
    }

    struct Line {
        qint64 stamp;
        QString text;
    };
    // Splits a log into stamps and texts. A file that cannot be opened gives an empty list, which
    // the caller's size check turns into a failure.
    std::vector<Line> Lines(const QString& name) const
    {
        QFile file(Path(name));
        std::vector<Line> lines;
        if (!file.open(QIODevice::ReadOnly)) {
            return lines;
        }
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line).chopped(line.endsWith('\r') ? 1 : 0);
            // The piece after the last line feed is empty and is not an entry. A logged empty text
            // is still 0,"" at this point, so it is kept.
            if (text.isEmpty()) {
                continue;
            }
            // Only the first comma separates, so commas inside the text survive. For 12,"Entry: 1"
            // the comma is at 2, the stamp is 12, mid(4) drops the comma and the opening quote,
            // and chopped(1) drops the closing one.
            const qsizetype comma = text.indexOf(QLatin1Char(','));
            lines.push_back({text.left(comma).toLongLong(), text.mid(comma + 2).chopped(1)});
        }
        return lines;
    }
};

TEST_F(TwoProcessesTest, TwoCopiesStartedAtOnceWriteTwoWholeLogs)
{
    constexpr int entries = 25;
    QProcess copies[2];
    for (QProcess& copy : copies) {
        copy.start(QStringLiteral(TARVELON_LOGWRITER),
                   {dir.path(), QString::number(entries), QStringLiteral("10")});
    }
    QString printed[2];
    for (int i = 0; i < 2; ++i) {
        printed[i] = UntilReady(copies[i]);
        ASSERT_TRUE(printed[i].contains(QStringLiteral("ready\n"))) << printed[i].toStdString();
    }
    // Both hold their logs now; they write at the same time.
    for (QProcess& copy : copies) {
        copy.write("go\n");
    }
    for (QProcess& copy : copies) {
        ASSERT_TRUE(copy.waitForFinished(30000));
        EXPECT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().toStdString();
    }

    // One copy was told and took the second name.
    const int told = printed[0].contains(QStringLiteral("message: ")) ? 0 : 1;
    EXPECT_TRUE(printed[told].contains(
        QStringLiteral("message: The log file logfile.txt is in use by another copy of TARVELON.")))
        << printed[told].toStdString();
    EXPECT_TRUE(printed[told].contains(QStringLiteral("log: logfile-2.txt\n")));
    EXPECT_FALSE(printed[1 - told].contains(QStringLiteral("message: ")));
    EXPECT_TRUE(printed[1 - told].contains(QStringLiteral("log: logfile.txt\n")));

    QStringList whole = tarvelon::testing::ConditionTexts();
    whole << QStringLiteral("Class: 7b") << QStringLiteral("Students: Ann");
    for (int i = 1; i <= entries; ++i) {
        whole << QStringLiteral("Entry: %1").arg(i) << LogSeparator();
    }
    whole << QStringLiteral("Quit") << QString();
    for (const QString& name : {QStringLiteral("logfile.txt"), QStringLiteral("logfile-2.txt")}) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<Line> lines = Lines(name);
        ASSERT_EQ(lines.size(), static_cast<size_t>(whole.size() + 1));
        EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("Start: "))) << lines[0].text.toStdString();
        for (int i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(lines[i + 1].text, whole[i]);
            EXPECT_GE(lines[i + 1].stamp, lines[i].stamp) << "line " << i + 2;
        }
    }
    // Both locks went with their copies.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(TwoProcessesTest, ALockLeftByACopyThatDiedIsTakenOver)
{
    QProcess died;
    died.start(QStringLiteral(TARVELON_LOGWRITER), {dir.path(), QStringLiteral("1"), QStringLiteral("0")});
    ASSERT_TRUE(UntilReady(died).contains(QStringLiteral("log: logfile.txt\n")));
    died.kill();
    ASSERT_TRUE(died.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(Path(QStringLiteral(".logfile.txt.lock"))));

    auto copy = Started(dir.path());
    EXPECT_TRUE(HoldsLogLock(copy->session));
    EXPECT_EQ(copy->session.LogFileName, QStringLiteral("logfile.txt"));
    EXPECT_TRUE(copy->dialogs.shown.empty());
}

#ifndef _WIN32
// File modes and the set-group-ID bit are POSIX's: Windows files take their access lists
// from their folder.
// Modes are read back as the system keeps them: the umask is set so that it would take the
// group's bits away.
class LogModeTest : public LogLockTest {
protected:
    LogModeTest() : savedMask_(::umask(027)) {}
    ~LogModeTest() override { ::umask(savedMask_); }

    static struct stat Stat(const QString& path)
    {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
        return info;
    }
    static mode_t Mode(const QString& path) { return Stat(path).st_mode & 07777; }

private:
    mode_t savedMask_;
};

TEST_F(LogModeTest, NewLogsAreTheOwnersAndInAGroupSharedFolderTheGroupsToo)
{
    // It is the setgid bit of the folder, not its being writable by others, that opens a log to
    // the group: 0777 still gives 0600, while 02770 gives 0660.
    struct Case {
        const char* folder;
        mode_t folderMode;
        mode_t fileMode;
    } cases[] = {
        {"open", 0777, 0600},
        {"shared", 02770, 0660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = Path(QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkdir(folder));
        if (c.folderMode & S_ISGID) {
            // A group other than the process's, where the system lets the test choose one.
            [[maybe_unused]] const int changed =
                ::chown(QFile::encodeName(folder).constData(), static_cast<uid_t>(-1), 4242);
        }
        ::chmod(QFile::encodeName(folder).constData(), c.folderMode);
        // chmod may drop the setgid bit without an error when the process is not in the folder's
        // group, so the mode is read back. The skip leaves the whole test, but the shared case is
        // last and the open one has been checked by then.
        if (Mode(folder) != c.folderMode) {
            GTEST_SKIP() << "the folder's mode cannot be set to " << std::oct << c.folderMode;
        }
        auto copy = Started(folder);
        LogInput(copy->session, QStringLiteral("Start: today"));
        LogInput(copy->session, LogSeparator());
        EXPECT_EQ(Mode(copy->LogPath()), c.fileMode);
        EXPECT_EQ(Mode(LogLockPath(copy->LogPath())), c.fileMode);
        EXPECT_EQ(Stat(copy->LogPath()).st_gid, Stat(folder).st_gid);

        // A log that is there keeps its mode.
        const QString earlier = QDir(folder).filePath(QStringLiteral("earlier.txt"));
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ::chmod(QFile::encodeName(earlier).constData(), 0644);
        // The name is changed directly, without taking a lock, so that the next write appends to a
        // file which already exists with mode 0644.
        copy->session.LogFileName = QStringLiteral("earlier.txt");
        LogInput(copy->session, QString());
        EXPECT_GT(QFileInfo(earlier).size(), 0);
        EXPECT_EQ(Mode(earlier), 0644u);
    }
}

TEST_F(LogModeTest, FoldersTheProgramMakesAreTheOwnersAndOthersKeepTheirModes)
{
    const QString above = Path(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkdir(above));
    ::chmod(QFile::encodeName(above).constData(), 0755);
    const QString logs = above + QStringLiteral("/tarvelon/logs");

    EXPECT_TRUE(MakePrivateFolder(logs));
    EXPECT_EQ(Mode(above), 0755u);
    EXPECT_EQ(Mode(above + QStringLiteral("/tarvelon")), 0700u);
    EXPECT_EQ(Mode(logs), 0700u);

    ::chmod(QFile::encodeName(logs).constData(), 0750);
    EXPECT_TRUE(MakePrivateFolder(logs + QLatin1Char('/')));
    EXPECT_EQ(Mode(logs), 0750u);

    QFile blocker(Path(QStringLiteral("plainfile")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(MakePrivateFolder(blocker.fileName() + QStringLiteral("/logs")));
}

#endif

}  // namespace
