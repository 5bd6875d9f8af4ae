// Values the administrator locks in the lab's settings file hold for every user: over the
// user's own settings file, over --home and over the command line. Unlocked values keep the
// usual order.
#include "app/configuration.h"
#include "app/home.h"
#include "app/logname.h"
#include "app/settings.h"
#include "app/startoptions.h"
#include "app/startup.h"
#include "fakedialogs.h"
#include "session/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Checks which source of a setting wins, using real tarvelon.ini files written into a temporary
// folder tree. A test writes a lab file and usually a user's file, builds a Home from the
// fixture's folders, and hands it to ReadStartSettings, which fills the session, or to
// ApplySettingsToOptions, which adjusts parsed command-line options. The files have to be written
// before either call. The fixture owns the folders, the clock and the session, so each test starts
// from an empty tree.
class LocksTest : public ::testing::Test {
protected:
    LocksTest()
    {
        // Write opens a file but makes no folder, so these must exist before a test writes into
        // them.
        for (const char* folder : {"bin", "config", "lab", "pupilhome"}) {
            QDir(root.path()).mkpath(QLatin1String(folder));
        }
        user = {Path("config"), Path("data"), {Path("lab")}, {Path("lab")}};
    }

    // The expected name comes from the same expansion the program uses, so the tests hold under
    // whatever account runs them.
    QString ExpandedUser() const
    {
        return ExpandLogFileName(QStringLiteral("{user}.txt"), CurrentLogNameFields(clock.Now()));
    }

    QString Path(const char* name) const { return root.filePath(QLatin1String(name)); }

    // Opened without text mode, so the "\r\n" in the data reaches the disk unchanged, and a second
    // Write to a folder replaces the first. The file is flushed and closed when it goes out of
    // scope, before the settings are read.
    static void Write(const QString& folder, const QByteArray& text)
    {
        QFile file(QDir(folder).filePath(QStringLiteral("tarvelon.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Both homes get the same user folders, so the lab folder stays in force even when --home
    // points elsewhere.
    Home InstalledHome() const { return HomeFor({}, Path("bin"), false, user); }
    Home PupilsHome() const { return HomeFor(Path("pupilhome"), Path("bin"), false, user); }

    void Start(const Home& home, OperatingMode mode = OperatingMode::ResearchMode)
    {
        session.Mode = mode;
        session.ProgramDirectory = home.programDirectory;
        ReadStartSettings(session, home);
    }

    QTemporaryDir root;
    UserFolders user;
    mutable ManualClock clock{46000.5};
    ScriptedRandom random{{0.5}};
    FakeDialogs dialogs;
    // Built from the three members above it, which must therefore stay declared first.
    Session session{clock, random, dialogs};
};

// What a line means depends on its position. The lock marker stands after the closing quote, with
// or without a space, as the {user}.txt line shows.
const QByteArray kLab =
    "\"lab\"\r\n\"notes below\"\r\n\"FEEDBACK=N\" [$i]\r\n\"/srv/dropbox\" [$i]\r\n"
    "\"{user}.txt\"[$i]\r\n\"MODE=research\" [$i]\r\n\"LANGUAGE=de\" [$i]\r\n; notes\r\n";
// The same positions with a different value on each line the lab locks, so the result shows which
// file was used.
const QByteArray kPupil =
    "\"mine\"\r\n\"\"\r\n\"FEEDBACK=Y\"\r\n\"/tmp/elsewhere\"\r\n\"stolen.txt\"\r\n\"MODE=free\"\r\n"
    "\"LANGUAGE=fr\"\r\n";

TEST_F(LocksTest, LockedValuesBeatTheUsersFileAndHome)
{
    Write(Path("lab"), kLab);
    Write(Path("config"), kPupil);
    Write(Path("pupilhome"), kPupil);
    for (const auto& [name, home] : {std::pair{"the user's file", InstalledHome()},
                                     std::pair{"--home", PupilsHome()}}) {
        SCOPED_TRACE(name);
        Start(home);
        EXPECT_FALSE(session.FeedbackEnabled);
        // The folder gets a closing slash: "/srv/dropbox" in the file becomes "/srv/dropbox/".
        EXPECT_EQ(session.LogDirectory, QStringLiteral("/srv/dropbox/"));
        EXPECT_EQ(session.LogFileName, ExpandedUser());
    }
}

TEST_F(LocksTest, LockedModeAndLanguageBeatTheCommandLine)
{
    Write(Path("lab"), kLab);
    Write(Path("pupilhome"), kPupil);
    StartOptions options;
    QString error;
    ASSERT_TRUE(ParseStartOptions({QStringLiteral("--mode"), QStringLiteral("free"), QStringLiteral("--lang"),
                                   QStringLiteral("es"), QStringLiteral("--home"), Path("pupilhome")},
                                  options, error));
    const QStringList notes = ApplySettingsToOptions(options, PupilsHome());
    EXPECT_EQ(options.mode, OperatingMode::ResearchMode);
    EXPECT_EQ(options.language, QStringLiteral("de"));
    // One note for each option that lost to a lock, here --mode and --lang. The check must stop
    // the test on failure, because the next line indexes the list.
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(notes[0].contains(QLatin1String("--mode free is not used"))) << notes[0].toStdString();

    // A replay asked for with --log is not opened while research mode is locked.
    ASSERT_TRUE(ParseStartOptions({QStringLiteral("--log"), QStringLiteral("x.txt")}, options, error));
    ApplySettingsToOptions(options, InstalledHome());
    EXPECT_EQ(options.mode, OperatingMode::ResearchMode);
    EXPECT_TRUE(options.logFile.isEmpty());
}

TEST_F(LocksTest, UnlockedValuesKeepTheUsualOrder)
{
    // The same values without markers: the user's file wins, and the command line over both.
    QByteArray lab = kLab;
    // Only the marker goes; the blank before it stays after the closing quote, so the reader must
    // also accept trailing space.
    lab.replace("[$i]", "");
    Write(Path("lab"), lab);
    Write(Path("config"), kPupil);
    Start(InstalledHome());
    EXPECT_TRUE(session.FeedbackEnabled);
    EXPECT_EQ(session.LogDirectory, QStringLiteral("/tmp/elsewhere/"));

    // Options that were never parsed stand for a start without arguments, so mode and language
    // come from the files.
    StartOptions options;
    ApplySettingsToOptions(options, InstalledHome());
    EXPECT_EQ(options.mode, OperatingMode::FreeLevelMode);
    EXPECT_EQ(options.language, QStringLiteral("fr"));

    QString error;
    ASSERT_TRUE(ParseStartOptions({QStringLiteral("--mode"), QStringLiteral("standard"), QStringLiteral("--lang"),
                                   QStringLiteral("es")},
                                  options, error));
    EXPECT_TRUE(ApplySettingsToOptions(options, InstalledHome()).isEmpty());
    EXPECT_EQ(options.mode, OperatingMode::StandardMode);
    EXPECT_EQ(options.language, QStringLiteral("es"));
}

// Only the administrator's folder locks: a marker in the user's own file means nothing, and an
// unquoted value may carry the marker too.
TEST_F(LocksTest, OnlyTheLabFolderLocks)
{
    Write(Path("config"), "\"a\"\r\n\"b\"\r\n\"FEEDBACK=Y\" [$i]\r\n");
    Write(Path("lab"), "\"a\"\r\n\"b\"\r\nFEEDBACK=N [$i]\r\n");
    // Both files carry a marker, yet one lock is found, and its value comes back without the
    // marker.
    const std::vector<LockedSetting> locks = ReadLockedSettings(InstalledHome().lockDirectories);
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].position, SettingPosition::Feedback);
    EXPECT_EQ(locks[0].value, QStringLiteral("FEEDBACK=N"));
    Start(InstalledHome(), OperatingMode::StandardMode);
    EXPECT_FALSE(session.FeedbackEnabled);
}

TEST_F(LocksTest, PrintConfigSaysWhatIsLockedAndWhere)
{
    Write(Path("lab"), kLab);
    // Starts as true, so the false expected below must have been set by the call.
    bool failed = true;
    const QString text = ConfigurationText(PupilsHome(), clock, failed);
    // Paths as the system writes them (with "\\" on Windows).
    const QString lab = QDir::toNativeSeparators(QDir(Path("lab")).filePath(QStringLiteral("tarvelon.ini")));
    EXPECT_FALSE(failed);
    for (const QString& line :
         {QStringLiteral("Locked:             feedback \"FEEDBACK=N\" by %1").arg(lab),
          QStringLiteral("Locked:             log folder \"/srv/dropbox\" by %1").arg(lab),
          QStringLiteral("Locked:             mode \"MODE=research\" by %1").arg(lab),
          QStringLiteral("Mode:               research"), QStringLiteral("Language:           de")}) {
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    }
}

}  // namespace
