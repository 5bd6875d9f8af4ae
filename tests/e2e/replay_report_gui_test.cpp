// tarvelon report as a command on a study: a folder of logs printed in every form and alike
// for any number of jobs, pseudonyms, DataShop's columns, usage errors, and logs that are
// empty, broken, endless or not files.
#include "guisession.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct Outcome {
    int status;
    QString out;
    QString err;
};

Outcome Report(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.start(tarvelon::testing::TarvelonProgram(), QStringList{QStringLiteral("report")} + args);
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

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

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
        EXPECT_LT(one.out.indexOf(QStringLiteral("a.txt")), one.out.indexOf(QStringLiteral("b.txt")));
        if (!form.contains(QStringLiteral("--datashop"))) {  // c.txt holds no working step
            EXPECT_LT(one.out.indexOf(QStringLiteral("b.txt")), one.out.indexOf(QStringLiteral("c.txt")));
        }
    }

    const Outcome csv = Report({QStringLiteral("--csv"), study.Folder()});
    const QString a = study.Folder() + QStringLiteral("/a.txt");
    const QString b = study.Folder() + QStringLiteral("/b.txt");
    EXPECT_TRUE(csv.out.startsWith(QStringLiteral(
        "log,class,students,started,section,level,puzzle,outcome,tries,seconds,score,level_after\n")));
    EXPECT_TRUE(csv.out.contains(a + QStringLiteral(
        ",Sunflowers,Ann and Bo,2026-12-15T09:00:00+00:00,1,15,\"At a fair, 3 rides cost 12. What does one "
        "cost?\",solved,1,29,1410,15\n")))
        << csv.out.toStdString();
    // Missing class: empty; the section runs past the wrap of the stamps.
    EXPECT_TRUE(csv.out.contains(b + QStringLiteral(",,Cy,2026-12-14T23:59:00+01:00,1,3,2b + 12 = 1b + 19,solved,")))
        << csv.out.toStdString();

    const Outcome steps = Report({QStringLiteral("--steps"), b});
    EXPECT_EQ(steps.status, 0) << steps.err.toStdString();
    const QStringList lines = steps.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("log,class,students,section,step,time,seconds,level,puzzle,"
                                       "action,input,outcome,message,score,level_after"));
    // Solve at stamp 9999000 (a day less 9 seconds), then the stamps wrap into the next day.
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",1,1,2026-12-15T23:58:51+01:00,86390,3,2b + 12 = 1b + 19,Solve,,,,")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",1,2,2026-12-15T23:59:04+01:00,86403,3,2b + 12 = 1b + 19,Take off weights,12,correct,")))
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
    auto shape = [](const QString& line) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        QStringList typed;
        for (auto it = object.begin(); it != object.end(); ++it) {
            typed << it.key() + QLatin1Char(':') + QString::number(int(it.value().type()));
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
                  (QStringList{"class", "entries", "log", "problems", "sections", "skipped_lines", "started",
                               "students"}))
            << line.toStdString();
    }
    EXPECT_EQ(Report({QStringLiteral("--summary"), study.Folder() + QStringLiteral("/no/such/dir/s.jsonl"),
                      study.Folder()})
                  .status,
              2);

    // DataShop: the columns, tab-separated, one row per working step with an outcome.
    const Outcome datashop = Report({QStringLiteral("--datashop"), b});
    const QStringList rows = datashop.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].split(QLatin1Char('\t')),
              (QStringList{"Anon Student Id", "Session Id", "Time", "Time Zone",
                           "Student Response Type", "Tutor Response Type", "Level (Level)",
                           "Problem Name", "Step Name", "Attempt At Step", "Outcome", "Selection",
                           "Action", "Input", "Feedback Text", "KC (Operation)"}));
    for (const QString& row : rows) {
        EXPECT_EQ(row.split(QLatin1Char('\t')).size(), 16) << row.toStdString();
    }
    EXPECT_TRUE(rows[4].startsWith(QStringLiteral("Cy\t") + b + QStringLiteral("\t2026-12-15 22:59:17\tUTC\tATTEMPT\tRESULT\t3\t2b + 12 = 1b + 19\tGuess\t2\tCORRECT\tanswer\tGuess\t7\t")))
        << rows[4].toStdString();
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
        const QString all = run.out + QString::fromUtf8(html.readAll()) + QString::fromUtf8(summaryText.readAll());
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
    const QString c = csv.out.section(QLatin1Char('\n'), 1, 1).section(QLatin1Char(','), 1, 2);
    EXPECT_TRUE(c.startsWith(QStringLiteral("class-"))) << c.toStdString();
    EXPECT_TRUE(csv.out.section(QLatin1Char('\n'), 1, 1).contains(QStringLiteral("learners-")));
    EXPECT_NE(csv.out, other.out);
}

TEST(ReportCommand, UsageErrors)
{
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{}, "usage: tarvelon report"},
        {{QStringLiteral("--json"), QStringLiteral("--csv"), QStringLiteral("x")}, "choose one"},
        {{QStringLiteral("--steps"), QStringLiteral("--datashop"), QStringLiteral("x")}, "choose one"},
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
    EXPECT_TRUE(read.out.contains(QStringLiteral("Ann and Bo,2026-12-15T09:44:03+01:00,")))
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
        EXPECT_TRUE(unknown.out.contains(QStringLiteral("Ann and Bo,,"))) << unknown.out.toStdString();

        const Outcome given = Report({csv, zone, QStringLiteral("Europe/Berlin"), c.path});
        EXPECT_EQ(given.status, 0) << given.err.toStdString();
        EXPECT_TRUE(given.err.isEmpty()) << given.err.toStdString();
        EXPECT_TRUE(given.out.contains(QStringLiteral("Ann and Bo,2026-12-15T09:00:00+01:00,")))
            << given.out.toStdString();

        // DataShop leaves the session out rather than write times from 1970.
        const Outcome datashop = Report({QStringLiteral("--datashop"), german, c.path});
        EXPECT_EQ(datashop.status, 1);
        EXPECT_FALSE(datashop.out.contains(QStringLiteral("1970"))) << datashop.out.toStdString();
        EXPECT_FALSE(datashop.out.contains(c.path)) << datashop.out.toStdString();
        EXPECT_TRUE(datashop.out.contains(german + QStringLiteral("\t2026-12-15 08:44:")))
            << datashop.out.toStdString();
        EXPECT_EQ(datashop.err.count(message + QStringLiteral("; its DataShop rows are left out\n")), 1)
            << datashop.err.toStdString();
        EXPECT_EQ(datashop.err.count(QLatin1Char('\n')), 1) << datashop.err.toStdString();

        const Outcome offset = Report({QStringLiteral("--datashop"), QStringLiteral("--timezone=+01:00"), c.path});
        EXPECT_EQ(offset.status, 0) << offset.err.toStdString();
        EXPECT_TRUE(offset.out.contains(c.path + QStringLiteral("\t2026-12-15 08:00:")))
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
    ASSERT_TRUE(QFile::link(folder, folder + QStringLiteral("/more/loop")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/more/again.txt")));
    const Outcome linked = Report({QStringLiteral("--csv"), folder});
    EXPECT_EQ(linked.status, 1) << "c.txt has bad lines";
    const Outcome alone = Report({QStringLiteral("--csv"), folder + QStringLiteral("/a.txt")});
    const QString rowOfA = QStringLiteral("Sunflowers,Ann and Bo");
    EXPECT_EQ(linked.out.count(rowOfA), alone.out.count(rowOfA)) << "a.txt is read once";
    EXPECT_FALSE(linked.out.contains(QStringLiteral("loop"))) << linked.out.toStdString();
    EXPECT_TRUE(linked.err.contains(folder + QStringLiteral(": 2 links lead to a folder or log read already; each is read once")))
        << linked.err.toStdString();

    QDir().mkpath(study.dir.filePath(QStringLiteral("empty/sub")));
    const QString empty = study.dir.filePath(QStringLiteral("empty"));
    const Outcome none = Report({QStringLiteral("--csv"), empty});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.contains(empty + QStringLiteral(": no logs in this folder"))) << none.err.toStdString();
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
        {"cr.txt", cr, 0, "", ",2,15,End,none,0,2,1410,15\n"},
        {"empty.txt", "", 1, "the log holds no entries", ""},
        {"header.txt", "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\n0,\"Class: 4a\"\n", 1, "holds no section", ""},
        {"long.txt", longLine, 1, "line 2 is longer than 1048576 bytes", ""},
        {"binary.txt", QByteArray("0,\"Start\"\n\0\0\0\n", 14), 1, "line 2 is not text", ""},
        {"separator.txt", "0,\"Level: 5\"\n1,\"=====================\"\n2,\"=====================\"\n3,\"Quit\"\n4,\"\"\n", 0, "", ",1,5,(1),none,0,0,0,5\n"},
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
    EXPECT_TRUE(standardInput.out.contains(QStringLiteral("-,Sunflowers,Ann and Bo,")));

    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QProcess writer;
    writer.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$0\" > \"$1\""),
                                        dir.filePath(QStringLiteral("cr.txt")), fifo});
    const Outcome fromFifo = Report({QStringLiteral("--csv"), fifo});
    writer.waitForFinished();
    EXPECT_EQ(fromFifo.status, 0) << fromFifo.err.toStdString();
    EXPECT_TRUE(fromFifo.out.contains(QStringLiteral(",2,15,End,none,0,2,1410,15\n")));
}

}  // namespace
