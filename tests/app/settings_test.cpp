// The settings file and the opening of a research session.
#include "session/session.h"
#include "app/settings.h"
#include "app/startup.h"
#include "fakedialogs.h"
#include "sessiontest.h"
#include "session/logfile.h"
#include "session/sessionlog.h"
#include "printers.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Checks how a run starts: the settings file is found and read into a Session, and a research
// session then asks its questions and writes its first log entries. The cases in the table go
// through one parameterised test, which writes the given bytes into a temporary folder, reads them
// and compares the session and the dialogs shown. The other tests share the same fixture, whose
// manual clock and scripted dialogs stand in for time and the user. Most of them follow one order:
// mode and program directory first, then InitialiseSession, which fills in the defaults, then the
// reading or opening under test.
struct SettingsCase {
    const char* name;
    OperatingMode mode;
    const char* content;            // nullptr: no settings file
    // One answer for each box, true for Retry and false for Cancel, so {true, false} expects two
    // boxes: the first reads the file again, the second goes on with the defaults.
    std::deque<bool> retryAnswers;
    // Needed only where the fourth value is a question mark.
    std::deque<QString> getDirAnswers;
    bool feedback;
    const char* logDirectory;       // "HOME/" stands for the program's directory
    const char* logFileName;
    QStringList shown;              // kinds of dialogs, in order
};

constexpr auto Standard = OperatingMode::StandardMode;
constexpr auto Research = OperatingMode::ResearchMode;

// The values count by position, whether commas or line ends part them: the third is the feedback,
// the fourth the log directory, the fifth the log file name. An absent or empty fourth or fifth
// value leaves the default, but a file that ends before the third is an error. A directory gains a
// separator unless it has one or is a bare drive: "/data/logs" becomes "/data/logs/", while "A:"
// stays.
const SettingsCase kCases[] = {
    {"no file: defaults", Research, nullptr, {}, {}, false, "HOME/", "logfile.txt", {}},
    {"lower-case feedback=y turns feedback on", Standard,
     "\"x\"\r\n\"y\"\r\n\"feedback=y\"\r\n", {}, {}, true, "HOME/", "logfile.txt", {}},
    {"FEEDBACK=YES leaves feedback off", Standard,
     "\"x\"\r\n\"y\"\r\n\"FEEDBACK=YES\"\r\n", {}, {}, false, "HOME/", "logfile.txt", {}},
    {"unquoted values on one line", Standard, "x, y,  FEEDBACK=Y\n", {}, {}, true, "HOME/",
     "logfile.txt", {}},
    {"standard mode reads only three values", Standard,
     "\"x\"\r\n\"y\"\r\n\"FEEDBACK=Y\"\r\n\"/elsewhere\"\r\n\"other.txt\"\r\n", {}, {}, true,
     "HOME/", "logfile.txt", {}},
    {"research mode: directory and file", Research,
     "\"x\"\r\n\"y\"\r\n\"FEEDBACK=N\"\r\n\"/data/logs\"\r\n\"class7.txt\"\r\n", {}, {}, false,
     "/data/logs/", "class7.txt", {}},
    {"a directory ending in a separator is kept", Research,
     "\"x\"\r\n\"y\"\r\n\"FEEDBACK=N\"\r\n\"/data/logs/\"\r\n", {}, {}, false, "/data/logs/",
     "logfile.txt", {}},
    {"a bare drive name gets no separator", Research,
     "\"x\"\r\n\"y\"\r\n\"FEEDBACK=N\"\r\n\"A:\"\r\n\"\"\r\n", {}, {}, false, "A:",
     "logfile.txt", {}},
    {"an empty directory is the program's directory", Research,
     "\"x\"\r\n\"y\"\r\n\"FEEDBACK=Y\"\r\n\"\"\r\n\"class7.txt\"\r\n", {}, {}, true, "HOME/",
     "class7.txt", {}},
    {"three values in research mode", Research, "\"x\"\r\n\"y\"\r\n\"FEEDBACK=Y\"\r\n", {}, {},
     true, "HOME/", "logfile.txt", {}},
    {"a question mark asks for the directory", Research,
     "\"x\"\r\n\"y\"\r\n\"FEEDBACK=N\"\r\n\"?\"\r\n", {}, {QStringLiteral("/chosen")}, false,
     "/chosen/", "logfile.txt", {QStringLiteral("getdir")}},
    {"two values: Retry asks again, Cancel goes on", Research, "\"x\"\r\n\"y\"\r\n", {true, false},
     {}, false, "HOME/", "logfile.txt",
     {QStringLiteral("retrycancel"), QStringLiteral("retrycancel")}},
    {"an empty file fails at the first value", Standard, "", {false}, {}, false, "HOME/",
     "logfile.txt", {QStringLiteral("retrycancel")}},
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of SettingsCase.
// Without it a failure would print the bytes of the struct instead of the case's name.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest builds a new fixture for every test, and for every row of the table, so each starts
// with an empty folder and an unused session.
class StartupTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    ManualClock clock;
    ScriptedRandom random;
    FakeDialogs dialogs;
    // Declared last because it is built from the clock, the random source and the dialogs. It is
    // also destroyed first, while the temporary folder still exists.
    Session session{clock, random, dialogs};
    // Reading the settings asks Retry, then Cancel, and leaves the defaults.
    void ExpectRetryCancelAndDefaults();
};

class SettingsTest : public StartupTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsTest, ReadsTheFileIntoTheSession)
{
    const SettingsCase& c = GetParam();
    session.Mode = c.mode;
    session.ProgramDirectory = home.path() + QLatin1Char('/');
    // A null content and an empty one are different cases: null leaves the folder without a file,
    // which brings no dialog, while "" makes a file of no bytes, which fails at the first value.
    if (c.content) {
        QFile file(home.filePath(QStringLiteral("tarvelon.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is opened without the Text flag, so the \r\n in the table reaches the disk
        // unchanged on every platform. The end of this block closes the file, which puts the bytes
        // on disk before ReadSettings looks for them.
        file.write(c.content);
    }
    dialogs.retryAnswers = c.retryAnswers;
    dialogs.getDirAnswers = c.getDirAnswers;

    // The program directory has to be set before this call, which copies it into LogDirectory as
    // the default. ReadSettings then changes only what the file gives.
    InitialiseSession(session);
    ReadSettings(session);

    EXPECT_EQ(session.FeedbackEnabled, c.feedback);
    QString expectedDirectory = QString::fromUtf8(c.logDirectory);
    // The temporary folder has a new name in each run, so the table cannot hold it. A path such as
    // "/data/logs/" has no "HOME/" in it and passes through unchanged.
    expectedDirectory.replace(QStringLiteral("HOME/"), session.ProgramDirectory);
    EXPECT_EQ(session.LogDirectory, expectedDirectory);
    EXPECT_EQ(session.LogFileName, QString::fromUtf8(c.logFileName));
    QStringList shown;
    for (const auto& s : dialogs.shown) {
        shown << s.kind;
    }
    // Compares number and order as well as kinds, so an unexpected extra dialog fails the case
    // too.
    EXPECT_EQ(shown, c.shown);
    for (const auto& s : dialogs.shown) {
        if (s.kind == QLatin1String("retrycancel")) {
            EXPECT_EQ(s.title, QStringLiteral("TARVELON cannot read its settings"));
            EXPECT_EQ(s.text, QStringLiteral("Trying to read ") + session.ProgramDirectory +
                                  QStringLiteral("tarvelon.ini\r\nInput past end of file"));
        }
        if (s.kind == QLatin1String("getdir")) {
            // The directory dialog is handed the program's directory, not the question mark from
            // the file.
            EXPECT_EQ(s.text, session.ProgramDirectory);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) {
                             // Test names may not hold spaces or punctuation, so "no file:
                             // defaults" becomes "no_file__defaults". Two cases that differ only
                             // in such characters would get the same name, which GoogleTest
                             // refuses.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // std::isalnum is undefined for negative values, which a plain
                                 // char can have, hence the cast.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

#ifdef _WIN32
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

TEST_F(StartupTest, FindsTheSettingsFileInAnyLetterCaseEvenWhenItIsADirectory)
{
    // An empty string means not found, and a folder that does not exist gives the same answer as
    // one without the file.
    EXPECT_EQ(FindSettingsFile(home.path()), QString());
    EXPECT_EQ(FindSettingsFile(home.filePath(QStringLiteral("missing"))), QString());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Tarvelon.ini")));
    EXPECT_EQ(FindSettingsFile(home.path()).compare(home.filePath(QStringLiteral("Tarvelon.ini")), kFileNameCase), 0);
    // Removed before the next spelling is made: where case matters both could stand side by side,
    // and the result would not show which one was found.
    ASSERT_TRUE(QDir(home.path()).rmdir(QStringLiteral("Tarvelon.ini")));
    QFile upper(home.filePath(QStringLiteral("TARVELON.INI")));
    ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
    upper.close();
    // Windows names files without regard to case: any spelling finds the same file there.
    EXPECT_EQ(FindSettingsFile(home.path()).compare(upper.fileName(), kFileNameCase), 0);
}

// A link to nothing is listed but cannot be opened, even by root; nor can a directory.
TEST_F(StartupTest, AFileThatCannotBeOpenedAsksRetryOrCancelAndKeepsTheDefaults)
{
    // The second argument is the link's own name, the first its target, which is never created.
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("nowhere")),
                            home.filePath(QStringLiteral("tarvelon.ini"))));
    ExpectRetryCancelAndDefaults();
}

TEST_F(StartupTest, ADirectoryNamedLikeTheSettingsFileAsksRetryOrCancel)
{
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("tarvelon.ini")));
    ExpectRetryCancelAndDefaults();
}

// The system-wide settings the package installs, found after a user's folder without one: they
// hold the defaults, and their notes, which stand below the fifth value, are never read as one.
TEST_F(StartupTest, TheShippedSystemSettingsHoldTheDefaults)
{
    const QString shipped = QStringLiteral(TARVELON_TEST_DATA "/../../packaging");
    ASSERT_TRUE(QFile::exists(shipped + QStringLiteral("/tarvelon.ini")));
    for (const OperatingMode mode : {Standard, Research}) {
        SCOPED_TRACE(mode == Research ? "research mode" : "standard mode");
        FakeDialogs asked;
        // A new session and new dialogs for each mode, so that nothing read in the first pass can
        // satisfy the checks of the second.
        Session reading{clock, random, asked};
        reading.Mode = mode;
        reading.ProgramDirectory = home.path() + QLatin1Char('/');
        InitialiseSession(reading);
        // Values other than the defaults, so that the file is seen to set each one.
        reading.FeedbackEnabled = true;
        reading.LogDirectory = QStringLiteral("/elsewhere/");
        reading.LogFileName = QStringLiteral("other.txt");
        // The folders are searched in order: the first is empty, so the shipped one is used. The
        // last argument is the log directory expected when the file names none, and it gains its
        // separator like any other.
        ReadSettings(reading, {home.path(), shipped}, QStringLiteral("/home/ann/.local/share/tarvelon"));
        EXPECT_FALSE(reading.FeedbackEnabled);
        // Standard mode stops after the third value, so there the directory and the name would
        // still be the ones set above.
        if (mode == Research) {
            EXPECT_EQ(reading.LogDirectory, QStringLiteral("/home/ann/.local/share/tarvelon/"));
            EXPECT_EQ(reading.LogFileName, QStringLiteral("logfile.txt"));
        }
        EXPECT_TRUE(asked.shown.empty());
    }
}

// The lab example the package ships: a shared folder and one log per pupil, machine and session.
TEST_F(StartupTest, TheShippedLabExampleNamesTheSharedFolderAndALogPerPupil)
{
    const QString examples = QStringLiteral(TARVELON_TEST_DATA "/../../packaging/examples");
    // QFile::copy does not overwrite: it returns false when the target exists.
    QFile::remove(home.filePath(QStringLiteral("tarvelon.ini")));
    ASSERT_TRUE(QFile::copy(examples + QStringLiteral("/shared-folder.ini"), home.filePath(QStringLiteral("tarvelon.ini"))));
    session.Mode = OperatingMode::ResearchMode;
    session.ProgramDirectory = home.path() + QLatin1Char('/');
    InitialiseSession(session);
    ReadSettings(session);
    EXPECT_FALSE(session.FeedbackEnabled);
    EXPECT_EQ(session.LogDirectory, QStringLiteral("/srv/tarvelon-logs/"));
    // Reading keeps the placeholders in braces as they are written.
    EXPECT_EQ(session.LogFileName, QStringLiteral("{user}-{host}-{date}-{time}.txt"));
    EXPECT_TRUE(dialogs.shown.empty());
    // As the administrator's file it locks the folder, the name and research mode.
    const std::vector<LockedSetting> locks = ReadLockedSettings({session.ProgramDirectory});
    // An ASSERT, because the lines below index the third lock.
    ASSERT_EQ(locks.size(), 3u);
    EXPECT_EQ(locks[2].position, SettingPosition::Mode);
    EXPECT_EQ(locks[2].value, QStringLiteral("MODE=research"));
}

// Runs the whole reading against whatever the calling test has put in the folder. An ASSERT that
// fails here returns only from this helper, so callers should have nothing after the call that
// relies on it.
void StartupTest::ExpectRetryCancelAndDefaults()
{
    session.Mode = OperatingMode::ResearchMode;
    session.ProgramDirectory = home.path() + QLatin1Char('/');
    dialogs.retryAnswers = {true, false};
    InitialiseSession(session);
    ReadSettings(session);
    // Stops here if the boxes did not come, since the checks below read shown[0].
    ASSERT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 2);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("TARVELON cannot read its settings"));
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Trying to read ") +
                                                 session.ProgramDirectory +
                                                 QStringLiteral("tarvelon.ini\r\n")));
    // The reason after the line break comes from the failed opening and is not compared word for
    // word. The text only has to be longer than the position just after the first \n, which means
    // that some reason is given.
    EXPECT_GT(dialogs.shown[0].text.size(), dialogs.shown[0].text.indexOf(QLatin1Char('\n')) + 1);
    EXPECT_FALSE(session.FeedbackEnabled);
    EXPECT_EQ(session.LogDirectory, session.ProgramDirectory);
}

TEST_F(StartupTest, InitialValuesOfARun)
{
    // Values a previous run could have left, each different from its default, so that the checks
    // below see them reset.
    session.ProgramDirectory = QStringLiteral("/opt/tarvelon/");
    session.Level = 7;
    session.Score = 40;
    session.FilePuzzleCount = 3;
    session.FeedbackEnabled = true;
    // Times are counted in days, so .75 is 18:00. The fraction is exact in binary, which lets the
    // check below compare with EXPECT_EQ.
    clock.Set(46001.75);
    InitialiseSession(session);
    EXPECT_EQ(session.Level, 1);
    EXPECT_EQ(session.Score, 0);
    EXPECT_EQ(session.MaxLevel, 18);
    EXPECT_EQ(session.FilePuzzleCount, 0);
    EXPECT_EQ(session.DecimalPlaces, 5);
    EXPECT_FALSE(session.FeedbackEnabled);
    EXPECT_EQ(session.SessionStartTime, 46001.75);
    EXPECT_EQ(session.LogDirectory, QStringLiteral("/opt/tarvelon/"));
    EXPECT_EQ(session.LogFileName, QStringLiteral("logfile.txt"));
}

TEST_F(StartupTest, ProgramDirectoryIsHomeOrTheExecutablesMadeAbsolute)
{
    // An empty first argument falls back to the executable's folder. The result ends in exactly
    // one separator, added only where it is missing, and a relative path is resolved against the
    // current directory.
    EXPECT_EQ(ProgramDirectoryFor({}, QStringLiteral("/usr/bin")), QStringLiteral("/usr/bin/"));
    EXPECT_EQ(ProgramDirectoryFor(QStringLiteral("/srv/class/"), QStringLiteral("/usr/bin")),
              QStringLiteral("/srv/class/"));
    EXPECT_EQ(ProgramDirectoryFor(QStringLiteral("rel"), QStringLiteral("/usr/bin")),
              QDir::current().absoluteFilePath(QStringLiteral("rel")) + QLatin1Char('/'));
}

TEST_F(StartupTest, ResearchPromptsAskAgainUntilAnsweredAndAreLogged)
{
    session.Mode = OperatingMode::ResearchMode;
    session.ProgramDirectory = home.path() + QLatin1Char('/');
    InitialiseSession(session);
    // An empty answer repeats the same question: two empty ones and "7b" make three boxes for the
    // class, then one empty and "Ann" make two for the names, five in all.
    dialogs.inputAnswers = {QString(), QString(), QStringLiteral("7b"), QString(),
                            QStringLiteral("Ann")};
    OpenResearchSession(session);

    ASSERT_EQ(dialogs.shown.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialogs.shown[i].title, QStringLiteral("TARVELON Research Mode"));
        EXPECT_EQ(dialogs.shown[i].text, i < 3 ? QStringLiteral("Enter your class:")
                                               : QStringLiteral("Enter your name(s):"));
    }
    // The manual clock moves only when told to, so this is still the moment the start entry names.
    const DateTime now = clock.Now();
    const QStringList logged = QStringList{QStringLiteral("Start: ") + ShortDateText(now) +
                                           QStringLiteral(", ") + LongTimeText(now)} +
                               tarvelon::testing::ConditionTexts() +
                               QStringList{QStringLiteral("Class: 7b"), QStringLiteral("Students: Ann")};
    EXPECT_EQ(tarvelon::testing::LoggedTexts(session), logged);
    // Opening the session keeps its entries in memory, and the log file itself does not exist yet.
    EXPECT_FALSE(QFile::exists(session.LogDirectory + session.LogFileName));
}

// The condition follows the start in entries of its own: what the settings and the windows'
// language made of the run, not the defaults.
TEST_F(StartupTest, TheConditionFollowsTheStart)
{
    session.Mode = OperatingMode::ResearchMode;
    session.ProgramDirectory = home.path() + QLatin1Char('/');
    InitialiseSession(session);
    // Set after InitialiseSession, which would turn it off again.
    session.FeedbackEnabled = true;
    session.Language = QStringLiteral("fr");
    dialogs.inputAnswers = {QStringLiteral("7b"), QStringLiteral("Ann")};
    OpenResearchSession(session);
    const QStringList texts = tarvelon::testing::LoggedTexts(session);
    ASSERT_EQ(texts.size(), 7);
    // Entry 0 is the start, 1 to 4 the condition, 5 and 6 the class and the students, which makes
    // the seven counted above.
    EXPECT_EQ(texts.mid(1, 4), tarvelon::testing::ConditionTexts(QStringLiteral("fr"), true));
    EXPECT_TRUE(texts[4].startsWith(QStringLiteral("Mode: ")));
}

// The stamps count on a steady clock from the moment "Start: " names: a box about the log
// being in use shifts neither, summer time beginning moves no stamp, nor does the system's
// clock set back by hand.
TEST_F(StartupTest, StampsCountSteadilyFromTheMomentTheStartNames)
{
    session.Mode = OperatingMode::ResearchMode;
    session.ProgramDirectory = home.path() + QLatin1Char('/');
    InitialiseSession(session);
    // Holds the lock of the very file the session will log to, so that opening it brings up the
    // box. The path needs the directory and name that InitialiseSession fills in, and the lock
    // lasts until the end of the test.
    QLockFile otherCopy(LogLockPath(session.LogDirectory + session.LogFileName));
    ASSERT_TRUE(otherCopy.tryLock(0));
    // Lets a minute and a half pass while the box is open. The start entry must name the time
    // after it and still have stamp 0.
    dialogs.whileMessageOpen = [this] { clock.AdvanceSeconds(90); };
    dialogs.inputAnswers = {QStringLiteral("7b"), QStringLiteral("Ann")};
    OpenResearchSession(session);
    ASSERT_EQ(dialogs.Count("message"), 1);
    const DateTime started = clock.Now();
    EXPECT_EQ(session.Log.LogTexts[1],
              QStringLiteral("Start: ") + ShortDateText(started) + QStringLiteral(", ") + LongTimeText(started));
    EXPECT_EQ(session.Log.LogTimes[1], 0);

    const struct {
        const char* what;
        // Moves the time of day only, not the steady count, and the jumps add up from row to row.
        double hoursTheClockJumps;
        // Seconds that really pass since the previous row, and the only thing that moves the
        // stamp.
        double secondsOn;
        // Ten-millionths of a day since the start, rounded to the nearest: 30 s are 30 / 86400 of
        // a day, 3472.2, so 3472, and 44 s are 5092.6, so 5093. The last row reaches 30 + 4 + 10 +
        // 3556 = 3600 s, which gives 416667.
        std::int32_t stamp;
    } moments[] = {
        {"half a minute in", 0, 30, 3472},
        {"summer time begins", 1, 4, 3935},                 // 34 s
        {"the clock set back two days", -48, 10, 5093},     // 44 s
        {"summer time ends", -1, 3556, 416667},            // one hour in
    };
    for (const auto& m : moments) {
        clock.Set(clock.Now() + m.hoursTheClockJumps / 24.0);
        clock.AdvanceSeconds(m.secondsOn);
        LogInput(session, QString::fromLatin1(m.what));
        // The log counts its entries from 1, so LogCount is the index of the one just added.
        EXPECT_EQ(session.Log.LogTimes[session.Log.LogCount], m.stamp) << m.what;
    }
}

// Cancel in either prompt leaves: the program ends, and nothing reaches the log.
TEST_F(StartupTest, CancelInAResearchPromptEndsTheProgramWithNothingWritten)
{
    // nullopt is Cancel, unlike an empty string, which only repeats the question. The first row
    // cancels at the class, the second answers the class at the second try and cancels at the
    // names.
    const std::vector<std::optional<QString>> answers[] = {
        {std::nullopt},
        {QString(), QStringLiteral("7b"), std::nullopt},
    };
    for (const auto& given : answers) {
        SCOPED_TRACE(given.size());
        FakeDialogs prompts;
        Session run{clock, random, prompts};
        std::vector<int> ended;
        // Records the status instead of ending the test process. Control therefore returns to
        // OpenResearchSession, which has to stop asking and logging by itself.
        run.EndProgram = [&ended](int status) { ended.push_back(status); };
        run.Mode = OperatingMode::ResearchMode;
        run.ProgramDirectory = home.path() + QLatin1Char('/');
        InitialiseSession(run);
        prompts.inputAnswers.assign(given.begin(), given.end());
        OpenResearchSession(run);
        // Ended exactly once, with status 0.
        EXPECT_EQ(ended, std::vector<int>{0});
        // As many boxes as answers: no further question follows Cancel.
        EXPECT_EQ(prompts.Count(QStringLiteral("input")), int(given.size()));
        EXPECT_EQ(run.Log.LogCount, 0);
        // Both runs log to the same path, so the lock is given up before the next one opens it.
        UnlockLogFile(run);
    }
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("logfile.txt"))));
}

TEST_F(StartupTest, OtherModesAskNothing)
{
    session.Mode = OperatingMode::FreeLevelMode;
    session.ProgramDirectory = home.path() + QLatin1Char('/');
    // Goes through the whole start rather than OpenResearchSession alone. The folder holds no
    // settings file, so reading the settings brings up no box either.
    StartSession(session);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(session.Log.LogCount, 0);
}

}  // namespace
