// Where a run keeps its files: the program's directory, or, when that may not be written,
// the user's configuration and data folders.
#include "app/configuration.h"
#include "app/home.h"
#include "app/logname.h"
#include "app/programid.h"
#include "session/session.h"
#include "app/startup.h"
#include "fakedialogs.h"
#include "session/sessionlog.h"
#include "printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Checks how the folders for settings and log are chosen and what a research session then does
// with them. The first test compares the paths HomeFor gives for made-up folders, and the second
// asks IsWritableProgramDirectory about a temporary prefix. The others use a fixture that lays out
// an installed program in a temporary directory: a test writes its settings files first, then
// StartResearch builds the home and starts the session, and the results are read from the session,
// the disk and ConfigurationText.
const UserFolders kUser{QStringLiteral("/home/ann/.config/tarvelon"),
                        QStringLiteral("/home/ann/.local/share/tarvelon"),
                        {QStringLiteral("/etc/xdg/tarvelon"), QStringLiteral("/usr/local/etc/xdg/tarvelon/")},
                        {}};

TEST(HomeTest, WhereTheSettingsAndTheLogAre)
{
    struct Case {
        const char* name;
        const char* homeOption;
        // Passed to HomeFor as a plain value, so the table gives the same answers whatever the
        // account running the test may write.
        bool writable;
        Home expected;
    };
    const QString bin = QStringLiteral("/usr/bin/");
    const QString user = QStringLiteral("/srv/class/");
    // The settings directories are compared in order, and that order decides which file wins. Each
    // expected path ends in exactly one slash, whether the input had one
    // ("/usr/local/etc/xdg/tarvelon/") or not ("/etc/xdg/tarvelon").
    const Case cases[] = {
        {"a writable program directory keeps everything", "", true, {bin, {bin}, bin, {}}},
        {"an installed program reads beside it, then the user's configuration, then the system's, "
         "and logs into the user's data folder",
         "", false,
         {bin,
          {bin, kUser.config + QLatin1Char('/'), QStringLiteral("/etc/xdg/tarvelon/"),
           QStringLiteral("/usr/local/etc/xdg/tarvelon/"), QStringLiteral("/usr/share/tarvelon/")},
          kUser.data + QLatin1Char('/'),
          {}}},
        {"--home keeps everything there, writable or not", "/srv/class", false, {user, {user}, user, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Home home = HomeFor(QString::fromUtf8(c.homeOption), QStringLiteral("/usr/bin"), c.writable, kUser);
        EXPECT_EQ(home.programDirectory, c.expected.programDirectory);
        EXPECT_EQ(home.settingsDirectories, c.expected.settingsDirectories);
        EXPECT_EQ(home.logDirectory, c.expected.logDirectory);
    }
}

// Permission bits do not stop root, so an installation is also known by its desktop entry.
TEST(HomeTest, AnInstallationsProgramFolderIsNotWritableEvenForRoot)
{
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    // Has to be asked before the desktop entry below exists, while the prefix holds nothing but
    // bin.
    EXPECT_TRUE(IsWritableProgramDirectory(bin));
    // A directory that does not exist counts as not writable.
    EXPECT_FALSE(IsWritableProgramDirectory(prefix.filePath(QStringLiteral("missing"))));
#ifdef _WIN32
    GTEST_SKIP() << "a Windows installation is the folder its MSI recorded in the machine's "
                    "registry (tests/windows/check-msi.sh)";
#endif

    QDir(prefix.path()).mkpath(QStringLiteral("share/applications"));
    // The entry stays empty: that it exists under the program's id is enough. The permissions of
    // bin are untouched, so the changed answer comes from this file alone.
    QFile entry(prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(QLatin1String(kProgramId))));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    EXPECT_FALSE(IsWritableProgramDirectory(bin));
}

// An installed program in miniature: bin for the program, config for the user's settings and
// etc/xdg/tarvelon for the system's, all under one temporary root, with a session ready to be
// started on them.
class InstalledHomeTest : public ::testing::Test {
protected:
    InstalledHomeTest()
    {
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("config"));
        QDir(root.path()).mkpath(QStringLiteral("etc/xdg/tarvelon"));
        programDirectory = root.filePath(QStringLiteral("bin"));
        // Unlike the other folders, data/tarvelon is only named and not created, so a log found
        // there shows that starting or logging made the folders.
        user = {root.filePath(QStringLiteral("config")), root.filePath(QStringLiteral("data/tarvelon")),
                {root.filePath(QStringLiteral("etc/xdg/tarvelon"))},
                {}};
    }
    // Gives the write permission back. This body runs before the members are destroyed, so root
    // can still empty bin when it removes the tree.
    ~InstalledHomeTest() override { ReadOnly(programDirectory, false); }

    // Read-only stops ordinary users; the home below is built as not writable either way.
    static void ReadOnly(const QString& directory, bool readOnly)
    {
        // The execute bit stays in both cases, because without it a POSIX directory cannot be
        // entered and the files in it cannot be read.
        QFile::setPermissions(directory, readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static void WriteSettings(const QString& directory, const char* feedback, const char* rest = "")
    {
        QFile file(QDir(directory).filePath(QStringLiteral("tarvelon.ini")));
        // A fatal failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The feedback setting is the third line, after two fillers, each quoted and ended by
        // CRLF. Whatever is in rest starts at the fourth line and must bring its own quotes and
        // line ends.
        file.write(QByteArray("\"x\"\r\n\"y\"\r\n\"") + feedback + "\"\r\n" + rest);
    }

    // Lists everything below the directory, hidden and system entries included. The iterator
    // promises no order, so the list is sorted to make two snapshots comparable.
    static QStringList Contents(const QString& directory)
    {
        QStringList entries;
        QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            entries << it.next();
        }
        entries.sort();
        return entries;
    }

    // Settings beside the program must be written before this call, which takes away the write
    // permission on that folder. The home is built with writable given as false, so the result
    // does not depend on whether the permission bits bind the account.
    void StartResearch()
    {
        ReadOnly(programDirectory, true);
        const Home home = HomeFor({}, programDirectory, false, user);
        session.Mode = OperatingMode::ResearchMode;
        session.ProgramDirectory = home.programDirectory;
        // The answers stand in the order of the prompts, class and then names, and must be in
        // place before StartSession asks.
        dialogs.inputAnswers = {QStringLiteral("7b"), QStringLiteral("Ann")};
        StartSession(session, home);
    }

    QTemporaryDir root;
    QString programDirectory;
    UserFolders user;
    // Day 46000 counted from 1899-12-30 is 2025-12-09, the date expected in the log's name below;
    // the .5 makes it noon.
    ManualClock clock{46000.5};
    ScriptedRandom random{{0.5}};
    FakeDialogs dialogs;
    // Declared last because members are initialised in order of declaration and the session is
    // built from the three above.
    Session session{clock, random, dialogs};
};

TEST_F(InstalledHomeTest, TheLogGoesToTheDataFolderAndNothingIsWrittenBesideTheProgram)
{
    WriteSettings(user.config, "FEEDBACK=Y");
    // Taken before the session starts, so that anything left beside the program shows up as a
    // difference afterwards.
    const QStringList before = Contents(programDirectory);

    StartResearch();
    LogInput(session, QStringLiteral("Quit"));
    LogInput(session, QString());

    EXPECT_TRUE(session.FeedbackEnabled);
    EXPECT_EQ(session.LogDirectory, user.data + QLatin1Char('/'));
    QFile log(QDir(user.data).filePath(QStringLiteral("logfile.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("\"Students: Ann\""));
    EXPECT_EQ(Contents(programDirectory), before);
    // The log was written without a disk-error box being asked for.
    EXPECT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 0);
#ifndef _WIN32
    // The folders made for the log (data/tarvelon and data) and the log are the user's alone
    // (POSIX modes; on Windows they inherit the user's profile's access list).
    const auto mode = [](const QString& path) {
        // Zeroed, so a stat that fails gives mode 0 and the comparisons below fail.
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        // The mask drops the file type and keeps the permission bits together with setuid, setgid
        // and sticky, so an extra one of those would also fail.
        return info.st_mode & 07777;
    };
    EXPECT_EQ(mode(user.data), 0700u);
    EXPECT_EQ(mode(root.filePath(QStringLiteral("data"))), 0700u);
    EXPECT_EQ(mode(log.fileName()), 0600u);
#endif
}

TEST_F(InstalledHomeTest, SettingsBesideTheProgramComeBeforeTheUsers)
{
    ReadOnly(programDirectory, false);
    // The two files disagree on purpose: feedback ends up on only if the file beside the program
    // is the one that counts.
    WriteSettings(programDirectory, "FEEDBACK=Y");
    WriteSettings(user.config, "FEEDBACK=N");
    StartResearch();
    EXPECT_TRUE(session.FeedbackEnabled);
}

// An administrator's file in /etc/xdg holds for every account whose own folder has none.
TEST_F(InstalledHomeTest, TheSystemWideSettingsCountWhenTheUserHasNone)
{
    const QString shared = root.filePath(QStringLiteral("share"));
    QDir().mkpath(shared);
    // The extra line holds two quoted fields, the log's directory and a pattern for its name. The
    // user's config folder exists but has no settings file, so the search goes on to this one.
    WriteSettings(user.systemConfig.first(), "FEEDBACK=Y",
                  QByteArray("\"" + shared.toUtf8() + "\",\"{user}-{date}.txt\"\r\n"));
    StartResearch();
    LogInput(session, QString());
    EXPECT_TRUE(session.FeedbackEnabled);
    EXPECT_EQ(session.LogDirectory, shared + QLatin1Char('/'));
    // The {user} part depends on the account running the test, so the expected name is computed;
    // only the date at its end is compared with a fixed text.
    const QString name = ExpandLogFileName(QStringLiteral("{user}-{date}.txt"), CurrentLogNameFields(clock.Now()));
    EXPECT_EQ(session.LogFileName, name);
    EXPECT_TRUE(name.endsWith(QLatin1String("-2025-12-09.txt"))) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(shared).filePath(name)));

    // Starts as true, so the check below shows that the call really cleared it.
    bool failed = true;
    const QString text = ConfigurationText(HomeFor({}, programDirectory, false, user), clock, failed);
    EXPECT_FALSE(failed);
    // The paths as the system writes them: with "\\" on Windows.
    EXPECT_TRUE(text.contains(
        QDir::toNativeSeparators(QDir(user.systemConfig.first()).filePath(QStringLiteral("tarvelon.ini")))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Research log:       %1")
                                  .arg(QDir::toNativeSeparators(QDir(shared).filePath(name)))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Feedback:           on")));
}

TEST_F(InstalledHomeTest, TheUsersSettingsComeBeforeTheSystemWideOnes)
{
    WriteSettings(user.systemConfig.first(), "FEEDBACK=Y");
    WriteSettings(user.config, "FEEDBACK=N");
    StartResearch();
    EXPECT_FALSE(session.FeedbackEnabled);

    bool failed = true;
    const QString text = ConfigurationText(HomeFor({}, programDirectory, false, user), clock, failed);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir(user.config).filePath(QStringLiteral("tarvelon.ini")))))
        << text.toStdString();
    // The user's file ends after the feedback line and names no log, so the log keeps the name
    // logfile.txt in the data folder.
    EXPECT_TRUE(text.contains(QStringLiteral("Research log:       %1logfile.txt")
                                  .arg(QDir::toNativeSeparators(user.data + QLatin1Char('/')))))
        << text.toStdString();
}

}  // namespace
