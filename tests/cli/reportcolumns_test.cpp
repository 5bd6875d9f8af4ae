// The report's field encodings: JSON strings written straight onto a row read as the JSON
// library writes them, and CSV fields are quoted exactly when they must be.
#include "cli/commands.h"
#include "cli/reportcolumns.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvelon::cli;

TEST(ReportColumnsTest, JsonTextMatchesTheJsonLibraryForEveryCodeUnit)
{
    for (char32_t u = 0; u <= 0xffff; ++u) {
        const QString text = QStringLiteral("a") + QChar(char16_t(u)) + QStringLiteral("b");
        QString written;
        AppendJson(written, text);
        ASSERT_EQ(written, JsonString(text)) << "code unit " << std::hex << unsigned(u);
    }
    const QString pair = QString::fromUcs4(U"x \U0001F600 y");
    QString written;
    AppendJson(written, pair);
    EXPECT_EQ(written, JsonString(pair));
}

TEST(ReportColumnsTest, CsvFieldsAreQuotedOnlyWhenNeeded)
{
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
    for (const int value : {0, 7, -7, 2147483647, -2147483647 - 1}) {
        QString written;
        AppendNumber(written, value);
        EXPECT_EQ(written, QString::number(value));
    }
}

TEST(ReportColumnsTest, CsvHeadingNamesTheColumnsJsonKeysUse)
{
    EXPECT_EQ(CsvHeading(StepColumns()),
              QStringLiteral("log,session,class,students,section,step,time,seconds,level,puzzle,action,"
                             "input,outcome,message,score,level_after\n"));
    tarvelon::SectionRow row;
    row.puzzle = QStringLiteral("2b = 10");
    QString json;
    JsonSink(json).Write(SectionColumns(), LogIdentity{}, row);
    qsizetype at = 0;
    for (const QString& name : CsvHeading(SectionColumns()).trimmed().split(QLatin1Char(','))) {
        const qsizetype found = json.indexOf(QLatin1Char('"') + name + QStringLiteral("\": "), at);
        ASSERT_GT(found, at - 1) << name.toStdString() << " in " << json.toStdString();
        at = found + 1;
    }
}

}  // namespace
