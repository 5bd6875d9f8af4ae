// tarvelon report as a command on a study: a folder of logs printed in every form and alike
// for any number of jobs, pseudonyms, DataShop's columns, usage errors, and logs that are
// empty, broken, endless or not files.
#include "guisession.h"
#include "log/codes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include "log/codes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The exit codes the tests below expect: 0 for a clean report, 1 when something in the logs was
// skipped or left out, 2 for wrong usage or a file that cannot be read or written.
struct Outcome {
    int status;
    QString out;
    QString err;
};

// Runs the real program and collects both streams whole. A null input leaves standard input open
// and unwritten, while a non-null one, even if empty, is written and closed. An empty folder keeps
// the working directory of the tests.
Outcome Report(const QStringList& args, const QByteArray& input = {}, const QString& folder = {})
{
    QProcess process;
    if (!folder.isEmpty()) {
        process.setWorkingDirectory(folder);
    }
    process.start(tarvelon::testing::TarvelonProgram(), QStringList{QStringLiteral("report")} + args);
    if (!input.isNull()) {
        process.write(input);
        // A program reading standard input to its end waits until this channel is closed.
        process.closeWriteChannel();
    }
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// One solved puzzle with "\r\n" line ends, followed by a closing section that holds Quit. The
// comma in the puzzle's text makes the CSV writer quote that field. Other tests derive their logs
// from this one by replacing its start or its line ends, so its exact bytes matter to them.
const char* kLog =
    "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\r\n"
    "0,\"Class: Sunflowers\"\r\n"
    "100,\"Students: Ann and Bo\"\r\n"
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

// No "Class: ", and the session runs past midnight of its first day: the stamps wrap.
const char* kWrapped =
    "0,\"Start: 14 Dec 2026, 23:59:00 +01:00\"\n"
    "0,\"Students: Cy\"\n"
    "100,\"=====================\"\n"
    "100,\"Level: 3\"\n"
    "9999000,\"Solve\"\n"
    "9999000,\"Puzzle: 2b + 12 = 1b + 19\"\n"
    "500,\"Take off weights\"\n"
    "500,\"Entry: 12\"\n"
    "1000,\"Take off weights\"\n"
    "1000,\"Entry: 99\"\n"
    "1500,\"Guess\"\n"
    "1500,\"Entry: 8\"\n"
    "2000,\"Guess\"\n"
    "2000,\"Entry: 7\"\n"
    "2500,\"Continue\"\n"
    "2500,\"=====================\"\n"
    "2600,\"Quit\"\n"
    "2600,\"\"\n";

// Two of these lines are expected to be skipped: the fourth, which has no stamp, and the level,
// whose 99999999999 does not fit a 32-bit integer. The puzzle is given up without a working step,
// so the log adds no rows in DataShop's form.
const char* kBadLines =
    "0,\"Start: 15 Dec 2026, 10:00:00 UTC\"\n"
    "0,\"Class: Sunflowers\"\n"
    "0,\"Students: Dee\"\n"
    "not a log line\n"
    "100,\"=====================\"\n"
    "200,\"Level: 99999999999\"\n"
    "300,\"Solve\"\n"
    "400,\"Puzzle: 3b + 17 = 4b + 2\"\n"
    "500,\"Give up\"\n"
    "600,\"=====================\"\n"
    "700,\"Quit\"\n"
    "800,\"\"\n";

// Creates the parent folders as needed and writes the bytes unchanged, since without the Text flag
// no line end is converted. The file is closed on return, so a report started afterwards sees all
// of it. A failed ASSERT leaves this function, not the calling test.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A fresh folder per test, removed with the object: two good logs, one with bad lines a folder
// deeper, and a hidden file that would add a fourth log if it were read. dir is constructed before
// the constructor's body runs, although it is declared last.
struct Study {
    Study()
    {
        Write(dir.filePath(QStringLiteral("study/a.txt")), kLog);
        Write(dir.filePath(QStringLiteral("study/b.txt")), kWrapped);
        Write(dir.filePath(QStringLiteral("study/more/c.txt")), kBadLines);
        Write(dir.filePath(QStringLiteral("study/.hidden.txt")), "garbage\n");
    }
    QString Folder() const { return dir.filePath(QStringLiteral("study")); }
    QTemporaryDir dir;
};

// The empty entry is the plain table printed when no form is named. --steps and --json combine,
// whereas --json with --csv is a usage error.
const QStringList kForms[] = {
    {},
    {QStringLiteral("--csv")},
    {QStringLiteral("--json")},
    {QStringLiteral("--steps")},
    {QStringLiteral("--steps"), QStringLiteral("--json")},
    {QStringLiteral("--datashop")},
};

TEST(ReportCommand, PrintsAStudyInEveryFormAlikeForAnyNumberOfJobs)
{
    Study study;
    for (const QStringList& form : kForms) {
        const Outcome one = Report(form + QStringList{QStringLiteral("--jobs"), QStringLiteral("1"), study.Folder()});
        const Outcome four = Report(form + QStringList{QStringLiteral("--jobs"), QStringLiteral("4"), study.Folder()});
        EXPECT_EQ(one.out, four.out) << form.join(' ').toStdString();
        EXPECT_EQ(one.err, four.err);
        EXPECT_EQ(one.status, 1) << form.join(' ').toStdString();
        // The log with bad lines is named, with its first bad line; the hidden file is skipped.
        EXPECT_TRUE(one.err.contains(QStringLiteral("more/c.txt: 2 lines of the logfile could not be "
                                                    "read and were skipped; the first is line 4.")))
            << one.err.toStdString();
        EXPECT_FALSE(one.out.contains(QStringLiteral(".hidden"))) << form.join(' ').toStdString();
        // In time order: b.txt started the evening before a.txt, c.txt an hour after it.
        EXPECT_LT(one.out.indexOf(QStringLiteral("b.txt")), one.out.indexOf(QStringLiteral("a.txt")));
        if (!form.contains(QStringLiteral("--datashop"))) {  // c.txt holds no working step
            EXPECT_LT(one.out.indexOf(QStringLiteral("a.txt")), one.out.indexOf(QStringLiteral("c.txt")));
        }
    }

    const Outcome csv = Report({QStringLiteral("--csv"), study.Folder()});
    const QString b = study.Folder() + QStringLiteral("/b.txt");
    EXPECT_TRUE(csv.out.startsWith(QStringLiteral(
        "log,session,class,students,learner,started,section,level,puzzle,outcome,tries,seconds,score,level_after,"
        "seconds_to_solve,idle,feedback,language,version,mode\n")));
    // A folder's logs are named by their path inside it.
    EXPECT_TRUE(csv.out.contains(QStringLiteral(
        "\na.txt,1,Sunflowers,Ann and Bo,sunflowers: ann & bo,2026-12-15T09:00:00+00:00,1,15,\"At a fair, 3 rides cost 12. What does one "
        "cost?\",solved,1,29,1410,15,12,0,,,,\n")))
        << csv.out.toStdString();
    // Missing class: empty; the section runs past the wrap of the stamps.
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\nb.txt,1,,Cy,cy,2026-12-14T23:59:00+01:00,1,3,2b + 12 = 1b + 19,solved,")))
        << csv.out.toStdString();

    const Outcome steps = Report({QStringLiteral("--steps"), b});
    EXPECT_EQ(steps.status, 0) << steps.err.toStdString();
    const QStringList lines = steps.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("log,session,class,students,learner,section,step,time,seconds,level,puzzle,"
                                       "action,input,outcome,message,score,level_after,duration,feedback,"
                                       "language,version,mode,shown,codes"));
    // Solve at stamp 9999000 (a day less 9 seconds) as the puzzle appears, then the stamps
    // wrap into the next day: seconds count from the puzzle, the duration from the action
    // before (the first from the session's start).
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",1,1,2026-12-15T23:58:51+01:00,0,3,2b + 12 = 1b + 19,Solve,,,,0,3,86391")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",1,2,2026-12-15T23:59:04+01:00,13,3,2b + 12 = 1b + 19,Take off weights,12,correct,,0,3,13")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains(QStringLiteral("Take off weights,99,refused,You can't take off 99kg,")))
        << lines[3].toStdString();
    EXPECT_TRUE(lines[4].contains(QStringLiteral("Guess,8,incorrect,"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].contains(QStringLiteral("Guess,7,correct,"))) << lines[5].toStdString();

    // JSON Lines: every row the same keys with values of the same types; what each log held
    // goes to the summary file, a line of the same keys per log.
    QTemporaryDir summaries;
    const QString summaryFile = summaries.filePath(QStringLiteral("summary.jsonl"));
    const Outcome json = Report({QStringLiteral("--json"), QStringLiteral("--summary"), summaryFile, study.Folder()});
    const QStringList jsonLines = json.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(jsonLines.size(), 2);
    // A missing number (the seconds to solve a section not solved) is null, read as NaN.
    auto shape = [](const QString& line) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        QStringList typed;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QJsonValue::Type type = it.value().isNull() ? QJsonValue::Double : it.value().type();
            typed << it.key() + QLatin1Char(':') + QString::number(int(type));
        }
        return typed;
    };
    for (const QString& line : jsonLines) {
        EXPECT_EQ(shape(line), shape(jsonLines.first())) << line.toStdString();
    }
    QFile summaryText(summaryFile);
    ASSERT_TRUE(summaryText.open(QIODevice::ReadOnly));
    const QStringList summaryLines = QString::fromUtf8(summaryText.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(summaryLines.size(), 3);
    for (const QString& line : summaryLines) {
        EXPECT_EQ(QJsonDocument::fromJson(line.toUtf8()).object().keys(),
                  (QStringList{"class", "entries", "learner", "log", "problems", "sections", "session",
                               "skipped_lines", "started", "students"}))
            << line.toStdString();
    }
    EXPECT_EQ(Report({QStringLiteral("--summary"), study.Folder() + QStringLiteral("/no/such/dir/s.jsonl"),
                      study.Folder()})
                  .status,
              2);

    // DataShop: one row per attempt at a step, tab-separated (the columns: see
    // DataShopStepsAreNamedByWhatTheyWorkOn).
    const Outcome datashop = Report({QStringLiteral("--datashop"), b});
    const QStringList rows = datashop.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 5);
    for (const QString& row : rows) {
        EXPECT_EQ(row.split(QLatin1Char('\t')).size(), 25) << row.toStdString();
    }
    // The pans after 12 kg are taken off: the refused 99 kg and both guesses start from them.
    EXPECT_TRUE(rows[4].startsWith(QStringLiteral("cy\t") + b + QStringLiteral(" (session 1)\t2026-12-15 22:59:17\tUTC\tATTEMPT\tRESULT\t3\t2b + 12 = 1b + 19\t2b = 1b + 7: find the unknown\t2\tCORRECT\tanswer\tGuess\t7\t")))
        << rows[4].toStdString();
}

// The page and the summary name learners: whatever the umask, they are created for their owner
// alone, and in a group-shared (set-group-ID) folder for its group too, as the logs are.
TEST(ReportCommand, ThePageAndTheSummaryAreCreatedPrivate)
{
    Study study;
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "a group-shared folder" : "a private folder");
        QTemporaryDir out;
        if (shared) {
            ASSERT_EQ(::chmod(QFile::encodeName(out.path()).constData(), 02770), 0);
        }
        const QString page = out.filePath(QStringLiteral("r.html"));
        const QString summary = out.filePath(QStringLiteral("s.jsonl"));
        const mode_t umask = ::umask(0);
        const Outcome run = Report({QStringLiteral("--html"), page, QStringLiteral("--summary"), summary, study.Folder()});
        ::umask(umask);
        EXPECT_NE(run.status, 2) << run.err.toStdString();
        for (const QString& file : {page, summary}) {
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, shared ? 0660u : 0600u) << file.toStdString();
        }
    }
}

TEST(ReportCommand, PseudonymsAreStableAndLeaveNoName)
{
    Study study;
    const QStringList key{QStringLiteral("--pseudonymise"), QStringLiteral("secret")};
    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("r.html"));
    const QString summary = out.filePath(QStringLiteral("s.jsonl"));
    QString first;
    for (const QStringList& form : kForms) {
        const Outcome run = Report(form + key +
                                   QStringList{QStringLiteral("--html"), page, QStringLiteral("--summary"), summary,
                                               study.Folder()});
        const Outcome again = Report(form + key + QStringList{study.Folder()});
        EXPECT_EQ(run.out, again.out);
        QFile html(page), summaryText(summary);
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        ASSERT_TRUE(summaryText.open(QIODevice::ReadOnly));
        // Standard error too: c.txt's skipped lines are told under its pseudonym.
        EXPECT_TRUE(run.err.contains(QStringLiteral("tarvelon report: log-"))) << run.err.toStdString();
        const QString all = run.out + run.err + QString::fromUtf8(html.readAll()) +
                            QString::fromUtf8(summaryText.readAll());
        for (const char* name : {"Ann", "Bo", "Cy", "Dee", "Sunflowers", "a.txt", "more/c"}) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QString::fromUtf8(name))));
            EXPECT_FALSE(all.contains(word)) << name << " in " << form.join(' ').toStdString();
        }
        first = run.out;
    }
    const Outcome csv = Report(QStringList{QStringLiteral("--csv")} + key + QStringList{study.Folder()});
    // Values after "=" are read as well as after a blank.
    const QString otherPage = out.filePath(QStringLiteral("other.html"));
    const Outcome other = Report({QStringLiteral("--csv"), QStringLiteral("--pseudonymise=other"),
                                  QStringLiteral("--html=") + otherPage, study.Folder()});
    EXPECT_NE(other.status, 2) << other.err.toStdString();
    EXPECT_TRUE(QFileInfo(otherPage).size() > 0);
    // The same learners under the same key carry the same pseudonym in every log and run.
    const QString last = csv.out.section(QLatin1Char('\n'), -2, -2);  // c.txt's, of a class
    const QString c = last.section(QLatin1Char(','), 2, 3);
    EXPECT_TRUE(c.startsWith(QStringLiteral("class-"))) << c.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("learners-")));
    EXPECT_NE(csv.out, other.out);
}

// Two word problems alike for their first 300 characters, so that their names must be cut.
QByteArray WordProblem(const char* ending)
{
    // The shared part is 14 + 12 * 25 = 314 characters, more than the 255 a name may have, so the
    // ending that tells the problems apart lies wholly in the part cut off.
    return QByteArray("In the market ") + QByteArray("the stalls were busy and ").repeated(12) + ending;
}

// Class 7b's session: three subtractions of one equation (the first refused), a give-up after
// a wrong guess, and two word problems whose names are too long for the import format.
QByteArray DataShopLog()
{
    // The first equation goes from 15 + 2x = 7 + 3x through 15 = 7 + x to 8 = x, so the guess of 8
    // is right. In the second, x is 2 and the guess of 5 is wrong. The word problems are modelled
    // as 3x = 12 and 2x = 12, with the answers 4 and 6. The expected rows follow these states one
    // by one, so a changed entry here changes them too.
    return QByteArray(
               "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\n"
               "0,\"Class: 7b\"\n"
               "0,\"Students: Tom & Ana\"\n"
               "0,\"=====================\"\n"
               "0,\"Level: 12\"\n"
               "100,\"Solve\"\n"
               "100,\"Puzzle: 15 + 2x = 7 + 3x\"\n"
               "200,\"Subtract\"\n"
               "200,\"Entry: y\"\n"
               "300,\"Subtract\"\n"
               "300,\"Entry: 2x\"\n"
               "400,\"Subtract\"\n"
               "400,\"Entry: 7\"\n"
               "500,\"Guess\"\n"
               "500,\"Entry: 8\"\n"
               "600,\"Continue\"\n"
               "600,\"=====================\"\n"
               "700,\"Solve\"\n"
               "700,\"Puzzle: 3x + 1 = 7\"\n"
               "800,\"Guess\"\n"
               "800,\"Entry: 5\"\n"
               "900,\"Give up\"\n"
               "900,\"=====================\"\n"
               "1000,\"Level 15\"\n"
               "1100,\"Solve\"\n"
               "1100,\"Puzzle: ") + WordProblem("three bags cost 12. What does one bag cost?") + QByteArray("\"\n"
               "1100,\"Answer: 4\"\n"
               "1100,\"Level: 15\"\n"
               "1200,\"Model\"\n"
               "1200,\"Entry: 3x = 12\"\n"
               "1300,\"Guess\"\n"
               "1300,\"Entry: 4\"\n"
               "1400,\"Continue\"\n"
               "1400,\"=====================\"\n"
               "1500,\"Solve\"\n"
               "1500,\"Puzzle: ") + WordProblem("two bags cost 12. What does one bag cost?") + QByteArray("\"\n"
               "1500,\"Answer: 6\"\n"
               "1600,\"Model\"\n"
               "1600,\"Entry: 2x = 12\"\n"
               "1700,\"Guess\"\n"
               "1700,\"Entry: 6\"\n"
               "1800,\"Continue\"\n"
               "1800,\"=====================\"\n"
               "1900,\"Quit\"\n"
               "1900,\"\"\n");
}

// A session ended by a signal with a puzzle open, under a logged condition (feedback off, in
// German): the section the signal ended is "ended" in every form, no give-up in the figures
// and no request for help in DataShop; what the learner never saw on the screen is not shown.
TEST(ReportCommand, ASessionEndedFromOutsideIsNoGiveUpAndTheConditionIsCarried)
{
    const QString log = QStringLiteral(TARVELON_TEST_DATA "/logs/session_ended_by_signal.txt");
    const Outcome csv = Report({QStringLiteral("--csv"), log});
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_TRUE(csv.out.contains(QStringLiteral(",1,9,2x + 1 = 7,gave up,1,7,-1,8,,0,off,de,0.1.0,research\n"))) << csv.out.toStdString();
    EXPECT_TRUE(csv.out.contains(QStringLiteral(",2,9,3x + 2 = 11,ended,1,7,-2,8,,0,off,de,0.1.0,research\n"))) << csv.out.toStdString();

    const Outcome steps = Report({QStringLiteral("--steps"), log});
    EXPECT_TRUE(steps.out.contains(QStringLiteral(",Guess,5,incorrect,5 is not correct,-2,9,4,off,de,0.1.0,research,,\n")))
        << steps.out.toStdString();
    EXPECT_TRUE(steps.out.contains(QStringLiteral(",3x + 2 = 11,Give up,,ended,,"))) << steps.out.toStdString();

    const Outcome table = Report({log});
    EXPECT_EQ(table.out.count(QStringLiteral("gave up")), 1) << table.out.toStdString();
    EXPECT_EQ(table.out.count(QStringLiteral(" ended  ")), 1) << table.out.toStdString();

    const Outcome datashop = Report({QStringLiteral("--datashop"), log});
    QStringList rows = datashop.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4) << datashop.out.toStdString();
    rows.removeFirst();
    EXPECT_EQ(datashop.out.count(QStringLiteral("HINT_REQUEST")), 1) << "only the give-up the learner pressed";
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 25) << row.toStdString();
        EXPECT_EQ(f[14], QString()) << "the feedback line was off";
        EXPECT_EQ(f.mid(19), (QStringList{"feedback off", "feedback", "de", "language", "0.1.0", "version"}));
    }

    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("r.html"));
    const Outcome html = Report({QStringLiteral("--html"), page, log});
    EXPECT_EQ(html.status, 0) << html.err.toStdString();
    QFile written(page);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains(QStringLiteral("0 puzzles solved, 1 given up.")));
}

TEST(ReportCommand, DataShopStepsAreNamedByWhatTheyWorkOn)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("7b.txt"));
    Write(log, DataShopLog());
    const Outcome run = Report({QStringLiteral("--datashop"), log});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QStringList rows = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.takeFirst().split(QLatin1Char('\t')),
              (QStringList{"Anon Student Id", "Session Id", "Time", "Time Zone",
                           "Student Response Type", "Tutor Response Type", "Level (Level)",
                           "Problem Name", "Step Name", "Attempt At Step", "Outcome", "Selection",
                           "Action", "Input", "Feedback Text", "KC (Action)", "Class", "Problem Start Time",
                           "Duration (sec)", "Condition Name", "Condition Type", "Condition Name",
                           "Condition Type", "Condition Name", "Condition Type"}));
    // The columns that tell the steps apart: response types, problem, step, attempt, outcome,
    // action, input, KC and class.
    QStringList seen;
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 25) << row.toStdString();
        EXPECT_EQ(f[0], QStringLiteral("7b: ana & tom"));
        EXPECT_EQ(f[1], log + QStringLiteral(" (session 1)"));
        EXPECT_LE(f[7].size(), 255);
        EXPECT_LE(f[8].size(), 255);
        seen << QStringList{f[4], f[5], f[7], f[8], f[9], f[10], f[12], f[13], f[15], f[16]}.join(u'|');
    }
    // A long name is cut to 255 characters, the last 9 a "~" and the start of the SHA-1 of the
    // whole name: the two problems alike for 300 characters stay two.
    const auto cut = [](const QString& name) {
        return name.left(246) + QLatin1Char('~') +
               QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    };
    const QString three = QString::fromUtf8(WordProblem("three bags cost 12. What does one bag cost?"));
    const QString two = QString::fromUtf8(WordProblem("two bags cost 12. What does one bag cost?"));
    const QString model = QStringLiteral(": model a word problem");
    const QStringList expected = {
        // The refused "y" and the right "2x" are two attempts at one step; each new equation
        // is a new step, its kind of work read from what was typed.
        "ATTEMPT|RESULT|15 + 2x = 7 + 3x|15 + 2x = 7 + 3x: take unknowns off both sides|1|INCORRECT|Subtract|y|take unknowns off both sides|7b",
        "ATTEMPT|RESULT|15 + 2x = 7 + 3x|15 + 2x = 7 + 3x: take unknowns off both sides|2|CORRECT|Subtract|2x|take unknowns off both sides|7b",
        "ATTEMPT|RESULT|15 + 2x = 7 + 3x|15 = 7 + x: take numbers off both sides|1|CORRECT|Subtract|7|take numbers off both sides|7b",
        "ATTEMPT|RESULT|15 + 2x = 7 + 3x|8 = x: find the unknown|1|CORRECT|Guess|8|find the unknown|7b",
        // The give-up is a request for help on the step the learners were at.
        "ATTEMPT|RESULT|3x + 1 = 7|1 + 3x = 7: find the unknown|1|INCORRECT|Guess|5|find the unknown|7b",
        "HINT_REQUEST|HINT_MSG|3x + 1 = 7|1 + 3x = 7: find the unknown|2|HINT|Give up||find the unknown|7b",
        "ATTEMPT|RESULT|" + cut(three) + "|" + cut(three + model) + "|1|CORRECT|Model|3x = 12|model a word problem|7b",
        "ATTEMPT|RESULT|" + cut(three) + "|3x = 12: find the unknown|1|CORRECT|Guess|4|find the unknown|7b",
        "ATTEMPT|RESULT|" + cut(two) + "|" + cut(two + model) + "|1|CORRECT|Model|2x = 12|model a word problem|7b",
        "ATTEMPT|RESULT|" + cut(two) + "|2x = 12: find the unknown|1|CORRECT|Guess|6|find the unknown|7b",
    };
    EXPECT_EQ(seen, expected) << seen.join(u'\n').toStdString();
}

// The name of a log goes into every row, so two spellings of one path must not look like two logs,
// and two logs must not share a name.
TEST(ReportCommand, ALogIsNamedAlikeHoweverItsPathIsSpelled)
{
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("a/log.txt")), kLog);
    // The program runs inside dir, so the relative path resolves there; both spellings are
    // expected to come out as a/log.txt.
    const Outcome dotted = Report({QStringLiteral("--csv"), QStringLiteral("./a/log.txt")}, {}, dir.path());
    const Outcome plain = Report({QStringLiteral("--csv"), QStringLiteral("a//log.txt")}, {}, dir.path());
    EXPECT_EQ(dotted.status, 0) << dotted.err.toStdString();
    EXPECT_EQ(dotted.out, plain.out);
    EXPECT_TRUE(dotted.out.contains(QStringLiteral("\na/log.txt,1,Sunflowers,"))) << dotted.out.toStdString();

    // Two folders each holding a log.txt: the names inside the folders repeat, so each carries
    // its content's hash, and the two stay two logs.
    Write(dir.filePath(QStringLiteral("day1/log.txt")), kLog);
    // The content must differ from day1's, because the hash that tells the two names apart is
    // taken from it.
    Write(dir.filePath(QStringLiteral("day2/log.txt")), kWrapped);
    const Outcome days = Report({QStringLiteral("--csv"), QStringLiteral("day1"), QStringLiteral("day2")}, {},
                                dir.path());
    // The leading newline ties the match to the start of a row; the header line before the first
    // row supplies the first one. The group captures the eight hexadecimal digits.
    static const QRegularExpression id(QStringLiteral("\nlog\\.txt#([0-9a-f]{8}),"));
    // A log has several rows with the same id, so the ids are gathered in a set before they are
    // counted.
    QSet<QString> ids;
    for (auto match = id.globalMatch(days.out); match.hasNext();) {
        ids.insert(match.next().captured(1));
    }
    EXPECT_EQ(ids.size(), 2) << days.out.toStdString();
    // The same content gives the same name in every run.
    EXPECT_EQ(Report({QStringLiteral("--csv"), QStringLiteral("day1"), QStringLiteral("day2")}, {}, dir.path()).out,
              days.out);
}

TEST(ReportCommand, UsageErrors)
{
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{}, "usage: tarvelon report"},
        {{QStringLiteral("--json"), QStringLiteral("--csv"), QStringLiteral("x")}, "only one of --json and --csv"},
        {{QStringLiteral("--steps"), QStringLiteral("--datashop"), QStringLiteral("x")}, "only one of --steps and --datashop"},
        {{QStringLiteral("--xml"), QStringLiteral("x")}, "unknown option --xml"},
        {{QStringLiteral("--jobs"), QStringLiteral("0"), QStringLiteral("x")}, "--jobs takes"},
        {{QStringLiteral("--pseudonymise")}, "needs a value"},
        {{QStringLiteral("--pseudonymise="), QStringLiteral("x")}, "--pseudonymise has an empty value"},
        {{QStringLiteral("--html"), QString(), QStringLiteral("x")}, "--html has an empty value"},
        {{QStringLiteral("--jobs=0"), QStringLiteral("x")}, "--jobs takes"},
        {{QStringLiteral("--csv=yes"), QStringLiteral("x")}, "--csv takes no value"},
        {{QStringLiteral("--timezone"), QStringLiteral("Mars/Olympus"), QStringLiteral("x")}, "--timezone takes"},
        {{QStringLiteral("--timezone=CEST"), QStringLiteral("x")}, "--timezone takes"},
    };
    for (const Case& c : cases) {
        const Outcome run = Report(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// A start is read in the zone it names; one without a zone the report knows is left empty and
// named once with its line, or read in the zone the researcher gives; DataShop never writes a
// time it does not know.
TEST(ReportCommand, StartsWithoutAKnownZoneAreNamedOrReadInTheZoneGiven)
{
    QTemporaryDir dir;
    auto log = [&](const char* name, const char* start) {
        QByteArray bytes = kLog;
        bytes.replace("15 Dec 2026, 09:00:00 UTC", start);
        const QString path = dir.filePath(QString::fromUtf8(name));
        Write(path, bytes);
        return path;
    };
    const QString german = log("german.txt", "15.12.26, 09:44:03 MEZ");
    const QString bare = log("bare.txt", "15/12/2026, 09:00:00");
    const QString odd = log("odd.txt", "15/12/2026, 09:00:00 XYZ");
    const QString zone = QStringLiteral("--timezone");
    const QString csv = QStringLiteral("--csv");

    const Outcome read = Report({csv, german});
    EXPECT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_TRUE(read.err.isEmpty());
    EXPECT_TRUE(read.out.contains(QStringLiteral("Ann and Bo,sunflowers: ann & bo,2026-12-15T09:44:03+01:00,")))
        << read.out.toStdString();

    struct Case {
        QString path;
        const char* why;
    } cases[] = {
        {bare, "line 1: the start \"15/12/2026, 09:00:00\" has no time zone; give --timezone"},
        {odd, "line 1: the start \"15/12/2026, 09:00:00 XYZ\" has no time zone the report knows; "
              "give --timezone"},
    };
    for (const Case& c : cases) {
        const QString message =
            QStringLiteral("tarvelon report: ") + c.path + QStringLiteral(": ") + QString::fromUtf8(c.why);
        const Outcome unknown = Report({csv, c.path});
        EXPECT_EQ(unknown.status, 1);
        EXPECT_EQ(unknown.err.count(message), 1) << unknown.err.toStdString();
        EXPECT_EQ(unknown.err.count(QStringLiteral("line 1:")), 1) << unknown.err.toStdString();
        EXPECT_TRUE(unknown.out.contains(QStringLiteral("Ann and Bo,sunflowers: ann & bo,,"))) << unknown.out.toStdString();

        const Outcome given = Report({csv, zone, QStringLiteral("Europe/Berlin"), c.path});
        EXPECT_EQ(given.status, 0) << given.err.toStdString();
        EXPECT_TRUE(given.err.isEmpty()) << given.err.toStdString();
        EXPECT_TRUE(given.out.contains(QStringLiteral("Ann and Bo,sunflowers: ann & bo,2026-12-15T09:00:00+01:00,")))
            << given.out.toStdString();

        // DataShop leaves the session out rather than write times from 1970.
        const Outcome datashop = Report({QStringLiteral("--datashop"), german, c.path});
        EXPECT_EQ(datashop.status, 1);
        EXPECT_FALSE(datashop.out.contains(QStringLiteral("1970"))) << datashop.out.toStdString();
        EXPECT_FALSE(datashop.out.contains(c.path)) << datashop.out.toStdString();
        EXPECT_TRUE(datashop.out.contains(german + QStringLiteral(" (session 1)\t2026-12-15 08:44:")))
            << datashop.out.toStdString();
        EXPECT_EQ(datashop.err.count(message + QStringLiteral("; its DataShop rows are left out\n")), 1)
            << datashop.err.toStdString();
        EXPECT_EQ(datashop.err.count(QLatin1Char('\n')), 1) << datashop.err.toStdString();

        const Outcome offset = Report({QStringLiteral("--datashop"), QStringLiteral("--timezone=+01:00"), c.path});
        EXPECT_EQ(offset.status, 0) << offset.err.toStdString();
        EXPECT_TRUE(offset.out.contains(c.path + QStringLiteral(" (session 1)\t2026-12-15 08:00:")))
            << offset.out.toStdString();
    }

    // A log without a start at all has no DataShop rows either.
    QByteArray noStart = kLog;
    noStart.replace("0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\r\n", "");
    const QString startless = dir.filePath(QStringLiteral("startless.txt"));
    Write(startless, noStart);
    const Outcome none = Report({QStringLiteral("--datashop"), startless});
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(none.out.contains(startless)) << none.out.toStdString();
    EXPECT_TRUE(none.err.contains(startless + QStringLiteral(": the log has no \"Start: \" entry; its DataShop rows are left out")))
        << none.err.toStdString();
}

// A study folder with a link back up the tree and a second link to a log is read once per real
// file, and says so; a folder with no logs is named and fails the report.
TEST(ReportCommand, ReadsEachRealLogOnceAndNamesAnEmptyFolder)
{
    Study study;
    const QString folder = study.Folder();
    // Points back at the study folder itself, so a search that followed links without remembering
    // where it had been would go round without end.
    ASSERT_TRUE(QFile::link(folder, folder + QStringLiteral("/more/loop")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/more/again.txt")));
    const Outcome linked = Report({QStringLiteral("--csv"), folder});
    EXPECT_EQ(linked.status, 1) << "c.txt has bad lines";
    const Outcome alone = Report({QStringLiteral("--csv"), folder + QStringLiteral("/a.txt")});
    const QString rowOfA = QStringLiteral("Sunflowers,Ann and Bo");
    // Each section of a.txt repeats its class and students, so the number of matches is compared
    // with a run on that file alone instead of being expected to be one.
    EXPECT_EQ(linked.out.count(rowOfA), alone.out.count(rowOfA)) << "a.txt is read once";
    EXPECT_FALSE(linked.out.contains(QStringLiteral("loop"))) << linked.out.toStdString();
    // Both links are counted in one message under the folder that was given: the one to the folder
    // and the one to a.txt.
    EXPECT_TRUE(linked.err.contains(folder + QStringLiteral(": 2 links lead to a folder or log read already; each is read once")))
        << linked.err.toStdString();

    // The subfolder is empty too, so the search has to go down before it can tell that there are
    // no logs; the message names the folder given, not the subfolder.
    QDir().mkpath(study.dir.filePath(QStringLiteral("empty/sub")));
    const QString empty = study.dir.filePath(QStringLiteral("empty"));
    const Outcome none = Report({QStringLiteral("--csv"), empty});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.contains(empty + QStringLiteral(": no logs in this folder"))) << none.err.toStdString();
}

TEST(ReportCommand, PassesByTheRecordingsAndTheFilesKeptBesideTheLogs)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("class"));
    Write(folder + QStringLiteral("/a.txt"), kLog);
    Write(folder + QStringLiteral("/a.txt.recording"), "recording=class.mp4\noffset=12.000\n");
    Write(folder + QStringLiteral("/a.txt.codes"), "time,code,note\n1000,off task,\n");
    Write(folder + QStringLiteral("/class.mp4"), QByteArray(1000, '\0'));
    Write(folder + QStringLiteral("/Sound.WAV"), QByteArray(1000, '\1'));
    const QString summary = dir.filePath(QStringLiteral("summary.jsonl"));
    for (const QStringList& form : {QStringList{}, QStringList{QStringLiteral("--csv")},
                                    QStringList{QStringLiteral("--summary"), summary}}) {
        // The study last, so that the summary file is the study's.
        const Outcome alone = Report(form + QStringList{folder + QStringLiteral("/a.txt")});
        const Outcome study = Report(form + QStringList{folder});
        EXPECT_EQ(study.status, 0) << study.err.toStdString();
        EXPECT_TRUE(study.err.isEmpty()) << study.err.toStdString();
        EXPECT_EQ(study.out.count(QStringLiteral("Sunflowers")), alone.out.count(QStringLiteral("Sunflowers")))
            << study.out.toStdString();
        EXPECT_FALSE(study.out.contains(QStringLiteral(".recording"))) << study.out.toStdString();
    }
    QFile lines(summary);
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    EXPECT_EQ(lines.readAll().count('\n'), 1) << "one summary line, for the one log";
}

// The codes a researcher marked beside a log: a form of their own, with the section and step
// each fell in, and the last column of the step rows.
TEST(ReportCommand, CodesMarkedBesideALogReachTheReport)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("a.txt"));
    Write(log, kLog);
    tarvelon::CodeBook book;
    book.codes = tarvelon::DefaultCodes();
    book.Add({1, 1000, QStringLiteral("off task"), QStringLiteral("looks out, then back")});
    book.Add({1, 1200, QStringLiteral("asks the teacher"), QString()});
    book.Add({1, 9000, QStringLiteral("works with the partner"), QString()});
    ASSERT_TRUE(tarvelon::WriteCodes(log, book));

    const Outcome codes = Report({QStringLiteral("--codes"), log});
    EXPECT_EQ(codes.status, 0) << codes.err.toStdString();
    const QStringList rows = codes.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4) << codes.out.toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("log,session,time,code,note,section,step"));
    // Stamp 1000 is 8.64 s after the start: the Guess at 1500, step 2 after Solve, is the
    // step it falls in.
    EXPECT_EQ(rows[1], log + QStringLiteral(",1,2026-12-15T09:00:09+00:00,off task,\"looks out, then back\",1,2"));
    EXPECT_EQ(rows[2], log + QStringLiteral(",1,2026-12-15T09:00:10+00:00,asks the teacher,,1,2"));
    EXPECT_TRUE(rows[3].endsWith(QLatin1String("works with the partner,,,"))) << "after the last step";

    const Outcome steps = Report({QStringLiteral("--steps"), log});
    EXPECT_EQ(steps.status, 0) << steps.err.toStdString();
    const QStringList lines = steps.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(QLatin1String(",codes")));
    EXPECT_TRUE(lines[2].endsWith(QLatin1String(",Guess,4,correct,,1410,15,13,,,,,,off task; asks the teacher")))
        << steps.out.toStdString();
    EXPECT_TRUE(lines[1].endsWith(QLatin1Char(','))) << "a step without codes";

    const Outcome hidden = Report({QStringLiteral("--codes"), QStringLiteral("--pseudonymise"), QStringLiteral("k"), log});
    EXPECT_FALSE(hidden.out.contains(QLatin1String("looks out"))) << "a note may name a learner";
    EXPECT_TRUE(hidden.out.contains(QLatin1String(",off task,,1,2"))) << hidden.out.toStdString();
}

TEST(ReportCommand, TellsOfLogsThatAreEmptyBrokenEndlessOrMissing)
{
    QTemporaryDir dir;
    QByteArray cr = kLog;
    cr.replace("\r\n", "\r");
    QByteArray longLine = "0,\"Start: x\"\n1,\"" + QByteArray(2 << 20, 'a') + "\"\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int status;
        const char* message;  // on standard error, empty for none
        const char* out;      // in the CSV
    } cases[] = {
        {"cr.txt", cr, 0, "", ",2,15,End,none,0,2,1410,15,,0,,,,\n"},
        {"empty.txt", "", 1, "the log holds no entries", ""},
        {"header.txt", "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\n0,\"Class: 4a\"\n", 1, "holds no section", ""},
        {"long.txt", longLine, 1, "line 2 is longer than 1048576 bytes", ""},
        {"binary.txt", QByteArray("0,\"Start\"\n\0\0\0\n", 14), 1, "line 2: 3 bytes that are not text were skipped", ""},
        {"separator.txt", "0,\"Level: 5\"\n1,\"=====================\"\n2,\"=====================\"\n3,\"Quit\"\n4,\"\"\n", 0, "", ",1,5,(1),none,0,0,0,5,,0,,,,\n"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        Write(path, c.bytes);
        const Outcome run = Report({QStringLiteral("--csv"), path});
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err.toStdString();
        if (*c.message) {
            EXPECT_TRUE(run.err.contains(path + QStringLiteral(": ")) && run.err.contains(QString::fromUtf8(c.message)))
                << c.name << ": " << run.err.toStdString();
        } else {
            EXPECT_TRUE(run.err.isEmpty()) << c.name << ": " << run.err.toStdString();
        }
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.out))) << c.name << ": " << run.out.toStdString();
    }

    const Outcome missing = Report({QStringLiteral("/nonexistent/log.txt"), dir.filePath(QStringLiteral("cr.txt"))});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("/nonexistent/log.txt: cannot read")));
    EXPECT_TRUE(missing.out.contains(QStringLiteral("At a fair"))) << "the other log still prints";

    const Outcome zero = Report({QStringLiteral("/dev/zero")});
    EXPECT_EQ(zero.status, 1);
    EXPECT_TRUE(zero.err.contains(QStringLiteral("not text")) || zero.err.contains(QStringLiteral("longer than")))
        << zero.err.toStdString();

    const Outcome standardInput = Report({QStringLiteral("--csv"), QStringLiteral("-")}, kLog);
    EXPECT_EQ(standardInput.status, 0) << standardInput.err.toStdString();
    EXPECT_TRUE(standardInput.out.contains(QStringLiteral("-,1,Sunflowers,Ann and Bo,")));

    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QProcess writer;
    writer.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$0\" > \"$1\""),
                                        dir.filePath(QStringLiteral("cr.txt")), fifo});
    const Outcome fromFifo = Report({QStringLiteral("--csv"), fifo});
    writer.waitForFinished();
    EXPECT_EQ(fromFifo.status, 0) << fromFifo.err.toStdString();
    EXPECT_TRUE(fromFifo.out.contains(QStringLiteral(",2,15,End,none,0,2,1410,15,,0,,,,\n")));
}

// One run of the program as a class writes it: the opening, six puzzles solved at the first
// guess (the level rises on the fifth, as the menu logs it), Quit.
QByteArray ProgramRun(const char* start, const char* className)
{
    QByteArray log = QByteArray("0,\"Start: ") + start + "\"\r\n0,\"Class: " + className +
                     "\"\r\n0,\"Students: Ann & Bo\"\r\n100,\"=====================\"\r\n"
                     "100,\"Level: 1\"\r\n";
    // Each equation with its solution, so that every guess is right the first time: 3b + 17 = 4b +
    // 2 with 15 gives 62 on both sides.
    const char* puzzles[][2] = {{"2b + 12 = 1b + 19", "7"}, {"3b + 17 = 4b + 2", "15"},
                                {"5b + 3 = 2b + 18", "5"},  {"4b + 1 = 1b + 10", "3"},
                                {"6b + 2 = 2b + 26", "6"},  {"3b + 4 = 1b + 20", "8"}};
    int t = 100;
    for (int p = 0; p < 6; ++p) {
        // Appends one line to the log in the program's form; both entries of an action are given
        // the same stamp.
        auto entry = [&](int stamp, const QByteArray& text) {
            log += QByteArray::number(stamp) + ",\"" + text + "\"\r\n";
        };
        entry(t + 200, "Solve");
        entry(t + 200, QByteArray("Puzzle: ") + puzzles[p][0]);
        entry(t + 800, "Guess");
        entry(t + 800, QByteArray("Entry: ") + puzzles[p][1]);
        entry(t + 900, "Continue");
        // At the fifth puzzle the change of level is logged twice: "Level 2" before the separator,
        // so it belongs to section 5, and "Level: 2" after it, as the level of section 6. This is
        // why row 5 is expected at level 1 with level 2 after it.
        if (p == 4) {
            entry(t + 900, "Level 2");
        }
        entry(t + 900, "=====================");
        if (p == 4) {
            entry(t + 900, "Level: 2");
        }
        // A puzzle takes 900 units, so the next one starts at the stamp of this one's closing
        // entries.
        t += 900;
    }
    // Quit comes 100 units after the last separator and forms a seventh section without a puzzle.
    return log + QByteArray::number(t + 100) + ",\"Quit\"\r\n" + QByteArray::number(t + 100) + ",\"\"\r\n";
}

// Two runs of the program appended to one log are two sessions: each row carries its own
// session, class and start, and the second starts again from score 0 and level 1.
TEST(ReportCommand, EverySessionOfALogStandsOnItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.txt"));
    Write(path, ProgramRun("15.12.26, 09:00:00 MEZ", "7b") + ProgramRun("15.12.26, 10:30:00 MEZ", "7c"));

    const Outcome csv = Report({QStringLiteral("--csv"), path});
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_TRUE(csv.err.isEmpty()) << "a new session's stamps start again: " << csv.err.toStdString();
    QStringList rows = csv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 15) << csv.out.toStdString();
    rows.removeFirst();
    // session, class, start, section, level, score and level after each section.
    QStringList got;
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char(','));
        got << QStringList{f[1], f[2], f[5], f[6], f[7], f[12], f[13]}.join(QLatin1Char(' '));
    }
    const QString first = QStringLiteral("1 7b 2026-12-15T09:00:00+01:00 ");
    const QString second = QStringLiteral("2 7c 2026-12-15T10:30:00+01:00 ");
    const QStringList expected{
        first + "1 1 10 1",   first + "2 1 38 1",   first + "3 1 67 1",   first + "4 1 96 1",
        first + "5 1 125 2",  first + "6 2 156 2",  first + "7 2 156 2",
        second + "8 1 10 1",  second + "9 1 38 1",  second + "10 1 67 1", second + "11 1 96 1",
        second + "12 1 125 2", second + "13 2 156 2", second + "14 2 156 2",
    };
    EXPECT_EQ(got, expected) << csv.out.toStdString();

    // The table heads each session's rows with a line of its own.
    const Outcome table = Report({path});
    const QStringList heads = table.out.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^Session ")));
    EXPECT_EQ(heads, (QStringList{
                         "Session 1  Class: 7b  Students: Ann & Bo  Started: 2026-12-15T09:00:00+01:00",
                         "Session 2  Class: 7c  Students: Ann & Bo  Started: 2026-12-15T10:30:00+01:00"}))
        << table.out.toStdString();

    // Steps carry the session too, and the first session's last action is not the second's.
    const Outcome steps = Report({QStringLiteral("--steps"), path});
    EXPECT_TRUE(steps.out.contains(QStringLiteral(",1,7b,Ann & Bo,7b: ann & bo,7,1,"))) << steps.out.toStdString();
    EXPECT_TRUE(steps.out.contains(QStringLiteral(",2,7c,Ann & Bo,7c: ann & bo,8,1,"))) << steps.out.toStdString();
}

// What the report cannot take as written is named: entries the program never writes and
// stamps that run backwards (failing only with --strict), negative stamps (skipped, failing);
// a log that begins inside a session loses nothing.
TEST(ReportCommand, NamesDoubtfulEntriesAndKeepsALogThatBeginsMidSession)
{
    QTemporaryDir dir;
    const QByteArray opening =
        "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\n0,\"Class: 4a\"\n0,\"Students: Ann\"\n";
    const QByteArray puzzle = "100,\"=====================\"\n100,\"Level: 3\"\n200,\"Solve\"\n"
                              "200,\"Puzzle: 2b + 12 = 1b + 19\"\n";
    const QByteArray solved = "400,\"Guess\"\n400,\"Entry: 7\"\n500,\"Continue\"\n";
    const QByteArray end = "600,\"=====================\"\n700,\"Quit\"\n700,\"\"\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int status;
        int strictStatus;
        const char* message;  // empty for none
        const char* row;      // in the CSV
    } cases[] = {
        {"unknown.txt", opening + puzzle + "300,\"Foo: bar\"\n" + solved + "550,\"Frobnicate\"\n" + end, 0, 1,
         ": 2 entries with an unknown verb, first at line 8: \"Foo: bar\"\n", ",1,3,2b + 12 = 1b + 19,solved,1,"},
        {"backwards.txt", opening + puzzle + "150,\"Guess\"\n400,\"Entry: 7\"\n500,\"Continue\"\n" + end, 0, 1,
         ": the time stamp runs backwards at line 8 (150 after 200)\n", ",1,3,2b + 12 = 1b + 19,solved,1,"},
        {"negative.txt", opening + puzzle + "-400,\"Guess\"\n-400,\"Entry: 9\"\n" + solved + end, 1, 1,
         ": 2 lines have a negative time stamp and were skipped; the first is line 8\n",
         ",1,3,2b + 12 = 1b + 19,solved,1,"},
        {"continued.txt", puzzle.mid(puzzle.indexOf('\n') + 1) + solved + end, 0, 0, "",
         ",1,,,,,1,3,2b + 12 = 1b + 19,solved,1,"},
        {"wrapped.txt", opening + "100,\"=====================\"\n100,\"Level: 3\"\n9999000,\"Solve\"\n"
                        "9999000,\"Puzzle: 2b + 12 = 1b + 19\"\n" + solved + end, 0, 0, "",
         ",1,3,2b + 12 = 1b + 19,solved,1,"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        Write(path, c.bytes);
        const Outcome run = Report({QStringLiteral("--csv"), path});
        const Outcome strict = Report({QStringLiteral("--csv"), QStringLiteral("--strict"), path});
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(strict.status, c.strictStatus) << c.name << ": " << strict.err.toStdString();
        const QString message = *c.message ? QStringLiteral("tarvelon report: ") + path + QString::fromUtf8(c.message) : QString();
        EXPECT_EQ(run.err, message) << c.name;
        EXPECT_EQ(strict.err, message) << c.name;
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.row))) << c.name << ": " << run.out.toStdString();
        EXPECT_EQ(run.out, strict.out) << c.name;
    }
}

}  // namespace
