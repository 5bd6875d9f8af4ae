// The report's field encodings: JSON strings written straight onto a row read as the JSON
// library writes them, and CSV fields are quoted exactly when they must be.
#include "cli/commands.h"
#include "cli/reportcolumns.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvelon::cli;

// Checks the encoders against a second source of the same text: JsonString, literal CSV fields or
// QString::number. The later tests send a LogIdentity and a StepRow or SectionRow through JsonSink
// or CsvSink, so the column lists and the encoders are exercised together. A sink writes into the
// string it was built on, which the test then compares or takes apart.
TEST(ReportColumnsTest, JsonTextMatchesTheJsonLibraryForEveryCodeUnit)
{
    // The counter is wider than a code unit because a char16_t would wrap from 0xffff to 0 and
    // never end the loop. The range includes lone surrogates.
    for (char32_t u = 0; u <= 0xffff; ++u) {
        const QString text = QStringLiteral("a") + QChar(char16_t(u)) + QStringLiteral("b");
        QString written;
        AppendJson(written, text);
        ASSERT_EQ(written, JsonString(text)) << "code unit " << std::hex << unsigned(u);
    }
    // U+1F600 takes two UTF-16 units, a valid pair that the loop above cannot produce.
    const QString pair = QString::fromUcs4(U"x \U0001F600 y");
    QString written;
    AppendJson(written, pair);
    EXPECT_EQ(written, JsonString(pair));
}

TEST(ReportColumnsTest, CsvFieldsAreQuotedOnlyWhenNeeded)
{
    // A comma, a quote or a line break forces quoting, and inner quotes are doubled: say "x"
    // becomes "say ""x""". Spaces and signs alone do not, and empty text stays empty.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"2b + 17 = 3b + 5", "2b + 17 = 3b + 5"},
        {"Dee, Eli and Fay", "\"Dee, Eli and Fay\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        QString written;
        AppendCsv(written, QString::fromUtf8(c.text));
        EXPECT_EQ(written, QString::fromUtf8(c.field)) << c.text;
        EXPECT_EQ(CsvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
    }
}

TEST(ReportColumnsTest, NumbersKeepTheirSignAtTheEdges)
{
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    // Negating that value would overflow, so an encoder cannot simply flip the sign.
    for (const int value : {0, 7, -7, 2147483647, -2147483647 - 1}) {
        QString written;
        AppendNumber(written, value);
        EXPECT_EQ(written, QString::number(value));
    }
}

TEST(ReportColumnsTest, CsvHeadingNamesTheColumnsJsonKeysUse)
{
    EXPECT_EQ(CsvHeading(StepColumns()),
              QStringLiteral("log,session,class,students,learner,section,step,time,seconds,level,puzzle,action,"
                             "input,outcome,message,score,level_after,duration,feedback,language,version,"
                             "mode,shown,codes\n"));
    tarvelon::SectionRow row;
    row.puzzle = QStringLiteral("2b = 10");
    LogIdentity who;
    who.feedback = QStringLiteral("off");
    who.language = QStringLiteral("de");
    who.version = QStringLiteral("1.0");
    who.mode = QStringLiteral("research");
    QString json;
    JsonSink(json, JsonKeys(SectionColumns())).Write(SectionColumns(), who, row);
    qsizetype at = 0;
    for (const QString& name : CsvHeading(SectionColumns()).trimmed().split(QLatin1Char(','))) {
        const qsizetype found = json.indexOf(QLatin1Char('"') + name + QStringLiteral("\": "), at);
        ASSERT_GT(found, at - 1) << name.toStdString() << " in " << json.toStdString();
        at = found + 1;
    }
}

// The message column says what the program said; shown says what the learners saw of it: the
// screen's feedback line only where the log says feedback was on, a message box always. A
// log that does not state its condition leaves the condition and shown out of its JSON rows,
// which read as before.
TEST(ReportColumnsTest, ShownIsWhatTheLearnersSawUnderTheLoggedCondition)
{
    const struct {
        const char* feedback;
        bool onScreen;
        const char* shown;
    } cases[] = {
        {"off", true, ""},
        {"off", false, "2 is not correct"},
        {"on", true, "2 is not correct"},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.feedback) + (c.onScreen ? " on the screen" : " in a box"));
        tarvelon::StepRow step;
        step.message = QStringLiteral("2 is not correct");
        step.messageOnScreen = c.onScreen;
        LogIdentity who;
        who.feedback = QString::fromLatin1(c.feedback);
        QString csv;
        CsvSink(csv).Write(StepColumns(), who, step);
        const QStringList fields = csv.trimmed().split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 24) << csv.toStdString();
        EXPECT_EQ(fields[14], step.message);
        EXPECT_EQ(fields[18], who.feedback);
        EXPECT_EQ(fields[22], QString::fromLatin1(c.shown));
        QString json;
        JsonSink(json, JsonKeys(StepColumns())).Write(StepColumns(), who, step);
        EXPECT_EQ(json.contains(QStringLiteral("\"feedback\": ")), !who.feedback.isEmpty()) << json.toStdString();
        EXPECT_EQ(json.contains(QStringLiteral("\"shown\": ")), *c.shown != 0) << json.toStdString();
        EXPECT_TRUE(json.endsWith(QStringLiteral("}\n")));
    }
}

// A session's identity fields are encoded once and copied: rows of another session, log or
// class must not take them, and the copy must read as the fields written afresh.
TEST(ReportColumnsTest, IdentityFieldsAreCopiedOnlyForTheSameIdentity)
{
    LogIdentity first;
    first.log = QStringLiteral("a/log.txt");
    first.session = 1;
    first.className = QStringLiteral("7b");
    first.students = QStringLiteral("Ana, Tom");
    first.started = QStringLiteral("2026-12-15T09:00:00+01:00");
    LogIdentity second = first;
    second.session = 2;
    LogIdentity otherClass = first;
    otherClass.className = QStringLiteral("7c");
    LogIdentity otherStart = first;
    otherStart.started.clear();
    tarvelon::StepRow step;
    step.action = QStringLiteral("Guess");
    step.sincePuzzle = 12.5;
    tarvelon::SectionRow section;
    section.puzzle = QStringLiteral("2b = 10");
    const std::vector<QString> stepKeys = JsonKeys(StepColumns());
    for (const LogIdentity* who : {&first, &first, &second, &first, &otherClass, &otherStart, &otherStart}) {
        QString plain;
        QString copied;
        JsonSink(plain, stepKeys).Write(StepColumns(), *who, step);
        static IdentityFields jsonSteps;
        JsonSink(copied, stepKeys).Write(StepColumns(), *who, step, &jsonSteps);
        EXPECT_EQ(copied, plain);
        plain.clear();
        copied.clear();
        CsvSink(plain).Write(SectionColumns(), *who, section);
        static IdentityFields csvSections;
        CsvSink(copied).Write(SectionColumns(), *who, section, &csvSections);
        EXPECT_EQ(copied, plain);
    }
}

// Seconds since the section are whole, halves away from zero, as the fixed format writes them.
TEST(ReportColumnsTest, SecondsAreRoundedAsTheFixedFormatRoundsThem)
{
    for (const double seconds : {0.0, 0.4, 0.5, 2.5, 86399.5, 1e9 + 0.5, -0.4, -0.5, -0.99, -1.0, -1.5, -2.5,
                                 -3.0, -86399.5, -1e9 - 0.5, -3e9, 3e9}) {
        tarvelon::StepRow step;
        step.sincePuzzle = seconds;
        QString csv;
        CsvSink(csv).Write(StepColumns(), LogIdentity{}, step);
        const QStringList fields = csv.trimmed().split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 24) << csv.toStdString();
        EXPECT_EQ(fields[8], QString::number(seconds, 'f', 0)) << seconds;
    }
}

}  // namespace
