// tarvelon report on a small study whose truth is known: a learner's sessions in time order
// whatever the order of the logs, models judged by their solution, damaged logs read on past
// the damage.
#include "guisession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A session of Fay's on one puzzle, 2b = 10, whose first guess is `first`.
QByteArray FaySession(const char* start, const char* first)
{
    QByteArray log = QByteArray("0,\"Start: ") + start + "\"\n"
                     "0,\"Class: 7b\"\n"
                     "0,\"Students: Fay\"\n"
                     "100,\"=====================\"\n"
                     "100,\"Level: 2\"\n"
                     "200,\"Solve\"\n"
                     "300,\"Puzzle: 2b = 10\"\n"
                     "500,\"Guess\"\n"
                     "500,\"Entry: " + first + "\"\n";
    if (QByteArray(first) != "5") {
        log += "900,\"Guess\"\n"
               "900,\"Entry: 5\"\n";
    }
    log += "1200,\"Continue\"\n"
           "1200,\"=====================\"\n"
           "1300,\"Quit\"\n"
           "1300,\"\"\n";
    return log;
}

// The rows of one learner's first attempts, in the order printed: the puzzle's first guess of
// each session, by its outcome column.
QStringList FirstGuesses(const QString& csv)
{
    QStringList outcomes;
    QString session;
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList heading = lines.value(0).split(QLatin1Char(','));
    const qsizetype action = heading.indexOf(QStringLiteral("action"));
    const qsizetype outcome = heading.indexOf(QStringLiteral("outcome"));
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() > outcome && fields[action] == QLatin1String("Guess")) {
            const QString key = fields[0] + fields[1];
            if (key != session) {
                outcomes << fields[outcome];
                session = key;
            }
        }
    }
    return outcomes;
}

}  // namespace

// Fay's homework log sorts before her class log by name but was played a day later: every
// form gives the class session first, for one job or four, and the page's curve shows the
// error at opportunity 1. A log without a start the report reads comes last, named once.
TEST(ReportStudy, ALearnersSessionsComeInTimeOrderWhateverTheOrderOfTheLogs)
{
    QTemporaryDir dir;
    const QString study = dir.filePath(QStringLiteral("study"));
    Write(study + QStringLiteral("/home-fay.txt"), FaySession("16 Dec 2026, 18:00:00 UTC", "5"));
    Write(study + QStringLiteral("/pc12-fay.txt"), FaySession("15 Dec 2026, 09:00:00 UTC", "4"));
    Write(study + QStringLiteral("/a-undated.txt"), FaySession("sometime", "3"));

    for (const QString& jobs : {QStringLiteral("1"), QStringLiteral("4")}) {
        const Outcome steps = Report({QStringLiteral("--steps"), QStringLiteral("--jobs"), jobs, study});
        EXPECT_EQ(FirstGuesses(steps.out), (QStringList{"incorrect", "correct", "incorrect"}))
            << steps.out.toStdString();
        EXPECT_LT(steps.out.indexOf(QStringLiteral("pc12-fay")), steps.out.indexOf(QStringLiteral("home-fay")));
        EXPECT_LT(steps.out.indexOf(QStringLiteral("home-fay")), steps.out.indexOf(QStringLiteral("a-undated")));
        EXPECT_EQ(steps.err.count(QStringLiteral("a-undated.txt")), 1) << steps.err.toStdString();

        // The logs given one by one in the wrong order read the same.
        const Outcome given = Report({QStringLiteral("--steps"), QStringLiteral("--jobs"), jobs,
                                      study + QStringLiteral("/home-fay.txt"), study + QStringLiteral("/pc12-fay.txt")});
        EXPECT_EQ(FirstGuesses(given.out), (QStringList{"incorrect", "correct"}));

        const Outcome csv = Report({QStringLiteral("--csv"), QStringLiteral("--jobs"), jobs, study});
        EXPECT_LT(csv.out.indexOf(QStringLiteral("pc12-fay")), csv.out.indexOf(QStringLiteral("home-fay")));
    }

    // DataShop: the student's rows in time order.
    const Outcome datashop = Report({QStringLiteral("--datashop"), study + QStringLiteral("/home-fay.txt"),
                                     study + QStringLiteral("/pc12-fay.txt")});
    QStringList times;
    for (const QString& row : datashop.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        times << row.split(QLatin1Char('\t')).value(2);
    }
    QStringList sorted = times;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(times, sorted);
    EXPECT_EQ(times.size(), 3);

    // The page: 100% wrong at the first opportunity, 0% at the second.
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const Outcome html = Report({QStringLiteral("--html"), page, study + QStringLiteral("/home-fay.txt"),
                                 study + QStringLiteral("/pc12-fay.txt")});
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression firstPoint(QStringLiteral("opportunity 1: (\\d+) of (\\d+)"));
    const QRegularExpressionMatch match = firstPoint.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(match.captured(1), QStringLiteral("1"));
}

// "5 jars and 120 g weigh as much as 2 jars and 300 g": a jar is 60 g. A model the program
// takes but that solves to 36 is wrong; one it refuses is an error; the right one, typed after
// the wrong one was drawn, is a second attempt at the same step, not a step of its own.
TEST(ReportStudy, AModelIsJudgedByWhatItSolvesTo)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("jars.txt"));
    Write(log, "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\n"
               "0,\"Class: 7b\"\n"
               "0,\"Students: Fay\"\n"
               "100,\"=====================\"\n"
               "100,\"Level: 13\"\n"
               "200,\"Solve\"\n"
               "300,\"Puzzle: 5 jars and 120 g weigh as much as 2 jars and 300 g. What does a jar weigh?\"\n"
               "300,\"Answer: 60\"\n"
               "500,\"Model\"\n"
               "500,\"Entry: 5x + 120 =\"\n"
               "500,\"Error in equation (5x + 120 =): The right side is empty\"\n"
               "600,\"Entry: 5x + 120 = 300\"\n"
               "900,\"Model\"\n"
               "900,\"Entry: 5x + 120 = 2x + 300\"\n"
               "1100,\"Guess\"\n"
               "1100,\"Entry: 60\"\n"
               "1200,\"Continue\"\n"
               "1200,\"=====================\"\n"
               "1300,\"Quit\"\n"
               "1300,\"\"\n");

    const Outcome steps = Report({QStringLiteral("--steps"), log});
    EXPECT_EQ(steps.status, 0) << steps.err.toStdString();
    QStringList models;
    for (const QString& line : steps.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.contains(QStringLiteral(",Model,"))) {
            models << line.section(QStringLiteral(",Model,"), 1).section(QLatin1Char(','), 0, 1);
        }
    }
    EXPECT_EQ(models, (QStringList{"5x + 120 =,error", "5x + 120 = 300,incorrect", "5x + 120 = 2x + 300,correct"}))
        << steps.out.toStdString();

    const Outcome datashop = Report({QStringLiteral("--datashop"), log});
    QStringList attempts;
    for (const QString& row : datashop.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        const QStringList fields = row.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 25) << row.toStdString();
        attempts << fields[8].section(QStringLiteral(": "), -1) + QLatin1Char(' ') + fields[9] + QLatin1Char(' ') +
                        fields[10] + QLatin1Char(' ') + fields[15];
    }
    EXPECT_EQ(attempts, (QStringList{"model a word problem 1 INCORRECT model a word problem",
                                     "model a word problem 2 INCORRECT model a word problem",
                                     "model a word problem 3 CORRECT model a word problem",
                                     "find the unknown 1 CORRECT find the unknown"}))
        << datashop.out.toStdString();
}

// A power cut: the log cut off mid-line, a run of NUL bytes, and the next lesson's session
// appended after them. The damage is named with its line and size, and the later session is
// reported in full.
TEST(ReportStudy, ReadingGoesOnPastDamage)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("cut.txt"));
    QByteArray first = FaySession("15 Dec 2026, 09:00:00 UTC", "4");
    first.chop(first.size() - first.indexOf("1200,"));  // before the Continue
    first += "1250,\"Gue";
    const QByteArray second = FaySession("16 Dec 2026, 09:00:00 UTC", "5");
    Write(log, first + QByteArray(4096, '\0') + second);
    const int damagedLine = int(first.count('\n')) + 1;

    const Outcome csv = Report({QStringLiteral("--csv"), log});
    EXPECT_EQ(csv.status, 1);
    EXPECT_TRUE(csv.err.contains(QStringLiteral("cut.txt: line %1: %2 bytes that are not text were skipped; "
                                                "reading went on after them")
                                     .arg(damagedLine)
                                     .arg(9 + 4096)))
        << csv.err.toStdString();
    EXPECT_TRUE(csv.out.contains(QStringLiteral("cut.txt,2,7b,Fay,7b: fay,2026-12-16T09:00:00+00:00,2,2,2b = 10,solved,1,")))
        << csv.out.toStdString();

    const Outcome steps = Report({QStringLiteral("--steps"), log});
    EXPECT_EQ(FirstGuesses(steps.out), (QStringList{"incorrect", "correct"})) << steps.out.toStdString();
}

// A start written under en_AU reads as 5 January or 1 May: with a zone given it is still not
// read (and its DataShop rows left out) until the researcher names the locale; a Polish one is
// read as it stands.
TEST(ReportStudy, ADateReadTwoWaysIsNotReadWhateverTheZone)
{
    QTemporaryDir dir;
    const QString australian = dir.filePath(QStringLiteral("au.txt"));
    const QString polish = dir.filePath(QStringLiteral("pl.txt"));
    Write(australian, FaySession("5/1/27, 10:26:11 AM AEDT", "5"));
    Write(polish, FaySession("15.01.2027, 10:26:11 CET", "5"));

    const Outcome zoned = Report({QStringLiteral("--csv"), QStringLiteral("--timezone"),
                                  QStringLiteral("Australia/Sydney"), australian, polish});
    EXPECT_EQ(zoned.status, 1);
    EXPECT_TRUE(zoned.err.contains(QStringLiteral("au.txt: line 1: the start \"5/1/27, 10:26:11 AM AEDT\" reads as "
                                                  "more than one date (2027-01-05 or 2027-05-01)")))
        << zoned.err.toStdString();
    EXPECT_TRUE(zoned.out.contains(QStringLiteral("pl.txt,1,7b,Fay,7b: fay,2027-01-15T10:26:11+01:00,"))) << zoned.out.toStdString();
    EXPECT_TRUE(zoned.out.contains(QStringLiteral("au.txt,1,7b,Fay,7b: fay,,"))) << zoned.out.toStdString();

    const Outcome named = Report({QStringLiteral("--csv"), QStringLiteral("--date-locale"), QStringLiteral("en_AU"),
                                  australian, polish});
    EXPECT_EQ(named.status, 0) << named.err.toStdString();
    EXPECT_TRUE(named.out.contains(QStringLiteral("au.txt,1,7b,Fay,7b: fay,2027-01-05T10:26:11+11:00,"))) << named.out.toStdString();
    // In time order: the Australian session was ten days before the Polish one.
    EXPECT_LT(named.out.indexOf(QStringLiteral("au.txt")), named.out.indexOf(QStringLiteral("pl.txt")));

    EXPECT_EQ(Report({QStringLiteral("--date-locale"), QStringLiteral("xx_nowhere"), polish}).status, 2);
}

// "Ann und Bob" in 7b, "Bob und Ann" in 7B and "Ann u. Bob." in 7b. are one learner of one
// class: one learner id in every form, the class as first written, the other spellings named
// once.
TEST(ReportStudy, OneLearnerAndOneClassWhateverTheSpelling)
{
    QTemporaryDir dir;
    const QString study = dir.filePath(QStringLiteral("study"));
    auto session = [](const char* start, const char* className, const char* students) {
        QByteArray log = FaySession(start, "5");
        log.replace("Class: 7b", QByteArray("Class: ") + className);
        log.replace("Students: Fay", QByteArray("Students: ") + students);
        return log;
    };
    Write(study + QStringLiteral("/a.txt"), session("16 Dec 2026, 09:00:00 UTC", "7B", "Bob und Ann"));
    Write(study + QStringLiteral("/b.txt"), session("15 Dec 2026, 09:00:00 UTC", "7b", "Ann und Bob"));
    Write(study + QStringLiteral("/c.txt"), session("17 Dec 2026, 09:00:00 UTC", "7b.", "Ann u. Bob."));

    const Outcome csv = Report({QStringLiteral("--csv"), study});
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.err, QStringLiteral("tarvelon report: 2 other spellings of a class are read as its first: "
                                      "\"7B\" as \"7b\", \"7b.\" as \"7b\"\n"));
    QSet<QString> learners, classes;
    for (const QString& row : csv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        classes << row.section(QLatin1Char(','), 2, 2);
        learners << row.section(QLatin1Char(','), 4, 4);
    }
    EXPECT_EQ(classes, QSet<QString>{QStringLiteral("7b")});
    EXPECT_EQ(learners, QSet<QString>{QStringLiteral("7b: ann & bob")});

    const Outcome datashop = Report({QStringLiteral("--datashop"), study});
    QSet<QString> students, shopClasses;
    for (const QString& row : datashop.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        const QStringList fields = row.split(QLatin1Char('\t'));
        students << fields.first();
        shopClasses << fields.value(16);
    }
    EXPECT_EQ(students, QSet<QString>{QStringLiteral("7b: ann & bob")});
    EXPECT_EQ(shopClasses, QSet<QString>{QStringLiteral("7b")});

    const QString page = dir.filePath(QStringLiteral("page.html"));
    Report({QStringLiteral("--html"), page, study});
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("3 logs, 1 class, 1 learners or groups,"))) << html.left(3000).toStdString();
}

// The forms agree: the summary has a line per session; an equation the program refused is
// charged at the level the learner stood at, not at the level of the equation typed after it;
// a word problem given up before any model is given up at modelling; the page's curves count
// the sessions DataShop has.
TEST(ReportStudy, TheFormsAgree)
{
    QTemporaryDir dir;
    const QString two = dir.filePath(QStringLiteral("two.txt"));
    QByteArray second = FaySession("16 Dec 2026, 09:00:00 UTC", "5");
    second.replace("Class: 7b", "Class: 7c").replace("Students: Fay", "Students: Gus");
    Write(two, FaySession("15 Dec 2026, 09:00:00 UTC", "4") + second);
    const QString summary = dir.filePath(QStringLiteral("summary.jsonl"));
    Report({QStringLiteral("--summary"), summary, two});
    QFile file(summary);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("\"session\": 1, \"class\": \"7b\", \"students\": \"Fay\", "
                                                 "\"learner\": \"7b: fay\", \"started\": \"2026-12-15T09:00:00+00:00\"")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"session\": 2, \"class\": \"7c\", \"students\": \"Gus\", "
                                                 "\"learner\": \"7c: gus\", \"started\": \"2026-12-16T09:00:00+00:00\"")))
        << lines[1].toStdString();

    const QString typed = dir.filePath(QStringLiteral("typed.txt"));
    Write(typed, "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\n"
                 "0,\"Class: 7b\"\n"
                 "0,\"Students: Fay\"\n"
                 "100,\"=====================\"\n"
                 "100,\"Level: 5\"\n"
                 "200,\"Enter an equation\"\n"
                 "300,\"Entry: 2x +\"\n"
                 "300,\"Error in equation (2x +): The right side is missing\"\n"
                 "400,\"Entry: 2x = 10\"\n"
                 "400,\"Puzzle: 2x = 10\"\n"
                 "400,\"Level: 2\"\n"
                 "500,\"Guess\"\n"
                 "500,\"Entry: 5\"\n"
                 "600,\"Continue\"\n"
                 "600,\"=====================\"\n"
                 "700,\"Level 15\"\n"
                 "800,\"Solve\"\n"
                 "800,\"Puzzle: Ann has 3 more apples than Bob; together they have 11. How many has Bob?\"\n"
                 "800,\"Answer: 4\"\n"
                 "800,\"Level: 15\"\n"
                 "900,\"Give up\"\n"
                 "1000,\"=====================\"\n"
                 "1100,\"Quit\"\n"
                 "1100,\"\"\n");
    const Outcome steps = Report({QStringLiteral("--steps"), typed});
    EXPECT_TRUE(steps.out.contains(QStringLiteral(",5,,Enter an equation,2x +,error,"))) << steps.out.toStdString();
    const Outcome datashop = Report({QStringLiteral("--datashop"), typed});
    EXPECT_TRUE(datashop.out.contains(QStringLiteral("How many has Bob?: model a word problem\t1\tHINT\t")))
        << datashop.out.toStdString();

    // A session without a known start: no DataShop rows, and no steps on the page's curves.
    const QString undated = dir.filePath(QStringLiteral("undated.txt"));
    Write(undated, FaySession("sometime", "4"));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const Outcome both = Report({QStringLiteral("--datashop"), QStringLiteral("--html"), page, undated,
                                 dir.filePath(QStringLiteral("two.txt"))});
    QFile html(page);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch first =
        QRegularExpression(QStringLiteral("opportunity 1: (\\d+) of (\\d+)")).match(QString::fromUtf8(html.readAll()));
    ASSERT_TRUE(first.hasMatch());
    int firstAttempts = 0;
    for (const QString& row : both.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        firstAttempts += row.contains(QStringLiteral("find the unknown\t1\t")) ? 1 : 0;
    }
    EXPECT_EQ(first.captured(2).toInt(), firstAttempts);
}

// Under pseudonyms the learners' names go from the puzzles, typed entries and messages too,
// wherever in the study they were given: Ann is named in one log, Bob in another.
TEST(ReportStudy, PseudonymsLeaveNoNameInTheTexts)
{
    QTemporaryDir dir;
    const QString study = dir.filePath(QStringLiteral("study"));
    Write(study + QStringLiteral("/ann.txt"),
          "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\n"
          "0,\"Class: 7b\"\n"
          "0,\"Students: Ann\"\n"
          "100,\"=====================\"\n"
          "100,\"Level: 13\"\n"
          "200,\"Solve\"\n"
          "300,\"Puzzle: Ann hat 3 Äpfel mehr als Bob. Zusammen haben sie 11. Wie viele hat BOB?\"\n"
          "300,\"Answer: 4\"\n"
          "500,\"Model\"\n"
          "500,\"Entry: Bob + 3 = 11\"\n"
          "500,\"Error in equation (Bob + 3 = 11): Use one letter for Bob\"\n"
          "600,\"Entry: b + 3 + b = 11\"\n"
          "700,\"Guess\"\n"
          "700,\"Entry: 4\"\n"
          "800,\"Continue\"\n"
          "800,\"=====================\"\n"
          "900,\"Quit\"\n"
          "900,\"\"\n");
    Write(study + QStringLiteral("/bob.txt"), FaySession("16 Dec 2026, 09:00:00 UTC", "5").replace("Fay", "Bob"));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QStringList key{QStringLiteral("--pseudonymise"), QStringLiteral("k")};
    QString all;
    for (const QStringList& form : {QStringList{QStringLiteral("--csv")}, QStringList{QStringLiteral("--steps")},
                                    QStringList{QStringLiteral("--datashop")},
                                    QStringList{QStringLiteral("--html"), page}}) {
        const Outcome run = Report(form + key + QStringList{study});
        all += run.out + run.err;
    }
    QFile html(page);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    all += QString::fromUtf8(html.readAll());
    for (const char* name : {"Ann", "Bob"}) {
        EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(name)),
                                                     QRegularExpression::CaseInsensitiveOption)))
            << name << " in " << all.toStdString();
    }
    // The rest of the text stays: a name becomes its pseudonym, the same everywhere.
    EXPECT_TRUE(all.contains(QStringLiteral(" hat 3 Äpfel mehr als name-"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral(" + 3 = 11"))) << all.toStdString();
}

// Times as a researcher reads them. The puzzle appears 3 s into the session; the first guess
// is pressed at 10 s and answered at 19 s; the second is pressed at 30 s and answered in the
// evening, after an idle pause of 40,000 s.
TEST(ReportStudy, TimesAreWhenAnswersWereGivenAndIdlePausesAreLeftOut)
{
    auto at = [](double seconds) { return QByteArray::number(qint64(seconds * 10'000'000 / 86400 + 0.5)); };
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("night.txt"));
    Write(log, "0,\"Start: 15 Dec 2026, 09:00:00 UTC\"\n0,\"Class: 7b\"\n0,\"Students: Fay\"\n" +
                   at(1) + ",\"=====================\"\n" + at(1) + ",\"Level: 2\"\n" + at(2) + ",\"Solve\"\n" +
                   at(3) + ",\"Puzzle: 2b = 10\"\n" + at(10) + ",\"Guess\"\n" + at(19) + ",\"Entry: 4\"\n" +
                   at(30) + ",\"Guess\"\n" + at(40030) + ",\"Entry: 5\"\n" + at(40032) + ",\"Continue\"\n" +
                   at(40032) + ",\"=====================\"\n" + at(40033) + ",\"Quit\"\n" + at(40033) + ",\"\"\n");

    const Outcome steps = Report({QStringLiteral("--steps"), log});
    EXPECT_EQ(steps.status, 0) << steps.err.toStdString();
    const QStringList guesses = steps.out.split(QLatin1Char('\n')).filter(QStringLiteral(",Guess,"));
    ASSERT_EQ(guesses.size(), 2) << steps.out.toStdString();
    // time, seconds since the puzzle, ..., duration since the action before (Solve at 2 s).
    EXPECT_TRUE(guesses[0].contains(QStringLiteral(",2026-12-15T09:00:19+00:00,16,2,2b = 10,Guess,4,incorrect,")))
        << guesses[0].toStdString();
    // then the condition, which this log does not state.
    EXPECT_TRUE(guesses[0].endsWith(QStringLiteral(",17,,,,,,"))) << guesses[0].toStdString();
    EXPECT_TRUE(guesses[1].contains(QStringLiteral(",2026-12-15T20:07:10+00:00,40027,2,2b = 10,Guess,5,correct,")))
        << guesses[1].toStdString();

    const Outcome csv = Report({QStringLiteral("--csv"), log});
    const QString solved = csv.out.split(QLatin1Char('\n')).filter(QStringLiteral(",solved,")).value(0);
    EXPECT_TRUE(solved.endsWith(QStringLiteral(",27,40000,,,,"))) << solved.toStdString();  // to solve, idle
    const Outcome awake = Report({QStringLiteral("--csv"), QStringLiteral("--idle"), QStringLiteral("50000"), log});
    EXPECT_TRUE(awake.out.split(QLatin1Char('\n')).filter(QStringLiteral(",solved,")).value(0).endsWith(
        QStringLiteral(",40027,0,,,,")))
        << awake.out.toStdString();

    // DataShop: the problem's start, each attempt's duration, none for the idle one.
    const Outcome datashop = Report({QStringLiteral("--datashop"), log});
    const QStringList rows = datashop.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << datashop.out.toStdString();
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral("\t2026-12-15 09:00:03\t17\t\t\t\t\t\t"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].endsWith(QStringLiteral("\t2026-12-15 09:00:03\t\t\t\t\t\t\t"))) << rows[2].toStdString();
    EXPECT_TRUE(rows[2].contains(QStringLiteral("\t2026-12-15 20:07:10\t"))) << rows[2].toStdString();

    // The page: the median time to solve is the 27 s of work, not the night.
    const QString page = dir.filePath(QStringLiteral("page.html"));
    Report({QStringLiteral("--html"), page, log});
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral(">0:27<"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("11:07:"))) << "the night is no time spent";
}

// The codebook names every column the report writes, described, and docs/codebook.md is the
// codebook the program prints.
TEST(ReportStudy, TheCodebookNamesEveryColumnOfEveryForm)
{
    const Outcome codebook = Report({QStringLiteral("--codebook")});
    EXPECT_EQ(codebook.status, 0);
    QFile docs(QStringLiteral(TARVELON_TEST_DATA "/../../docs/codebook.md"));
    ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
    EXPECT_EQ(codebook.out, QString::fromUtf8(docs.readAll())) << "docs/codebook.md is not the codebook printed";
    EXPECT_FALSE(codebook.out.contains(QStringLiteral("(undescribed)"))) << codebook.out.toStdString();

    // The columns of each form as the codebook's tables list them, against the real headings.
    auto listed = [&](const QString& heading) {
        QStringList names;
        const qsizetype at = codebook.out.indexOf(heading);
        const QStringList lines = codebook.out.mid(at).split(QLatin1Char('\n'));
        for (qsizetype i = 4; i < lines.size() && lines[i].startsWith(QLatin1Char('|')); ++i) {
            names << lines[i].section(QLatin1Char('|'), 1, 1).trimmed().remove(QLatin1Char('`'));
        }
        return names;
    };
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("fay.txt"));
    Write(log, FaySession("15 Dec 2026, 09:00:00 UTC", "4"));
    const QString summary = dir.filePath(QStringLiteral("summary.jsonl"));
    const QString csv = Report({QStringLiteral("--csv"), QStringLiteral("--summary"), summary, log}).out;
    EXPECT_EQ(listed(QStringLiteral("## Sections")).join(QLatin1Char(',')), csv.section(QLatin1Char('\n'), 0, 0));
    const QString steps = Report({QStringLiteral("--steps"), log}).out;
    EXPECT_EQ(listed(QStringLiteral("## Steps")).join(QLatin1Char(',')), steps.section(QLatin1Char('\n'), 0, 0));
    const QString datashop = Report({QStringLiteral("--datashop"), log}).out;
    EXPECT_EQ(listed(QStringLiteral("## DataShop")).join(QLatin1Char('\t')), datashop.section(QLatin1Char('\n'), 0, 0));
    QFile summaryFile(summary);
    ASSERT_TRUE(summaryFile.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(summaryFile.readLine());
    QStringList keys;
    for (const QRegularExpressionMatch& key : QRegularExpression(QStringLiteral("\"(\\w+)\": ")).globalMatch(line)) {
        keys << key.captured(1);
    }
    EXPECT_EQ(listed(QStringLiteral("## Summary")), keys);
}
