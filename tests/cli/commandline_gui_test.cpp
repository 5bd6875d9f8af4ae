// The command-line forms analyse, generate and check, run in-process on text streams.
#include "cli/commands.h"
#include "platform/random.h"
#include "puzzles/wordproblems.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace tarvelon;

namespace {

// status starts at -1, which no test expects, so a run that never set it would fail. lines() drops
// empty parts: the final line end adds no entry, and a blank line in the output goes unseen. A
// test that cares about blank lines has to look at out itself.
struct FormRun {
    int status = -1;
    QString out;
    QString err;
    QStringList lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Runs one form as a plain function call with its three streams replaced by memory. The form is
// passed as a function pointer, so Analyse, Generate, Check and Simplify share this path as long
// as they keep this signature.
FormRun RunForm(int (*form)(const QStringList&, cli::Streams&), const QStringList& args, QString input = {})
{
    FormRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    // QBuffer works on this array without copying it, so bytes must be declared before the buffer
    // and outlive it. With the default empty input, a form that reads standard input meets its end
    // at once.
    QByteArray bytes = input.toUtf8();
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    cli::Streams io{out, err, &in};
    run.status = form(args, io);
    // Both streams write into strings inside run, so they are flushed before run is handed back;
    // the captured text then does not depend on what a stream still holds.
    out.flush();
    err.flush();
    return run;
}

// The file name is fixed and opening with WriteOnly truncates, so a second call with the same
// directory replaces the first file. Run the form on one file before writing the next, as the
// loops here do. Without the Text flag the bytes land unchanged, which the tests on line ends and
// NUL bytes need.
QString WriteFile(QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("equations.txt"));
    QFile file(path);
    // An ASSERT cannot stand here, since it returns without a value and this function returns a
    // path. A failed open is reported and the test goes on.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The file closes as it goes out of scope, so its bytes are written out before the caller
    // passes the path to a form.
    return path;
}

}  // namespace

TEST(AnalyseCommand, PrintsLevelAnswerOrReasonAndExitsOneOnARejection)
{
    // One refused equation is enough for status 1, yet all three are reported in the order given.
    // For 3b + 5 = 2b + 9, barrels holds the letter's count on each side, [3, 2], and weights the
    // plain numbers, [5, 9]; taking 2b and 5 from both sides leaves b = 4. A side without the
    // letter counts as 0.
    const FormRun run = RunForm(cli::Analyse, {QStringLiteral("--json"), QStringLiteral("3b + 5 = 2b + 9"),
                                           QStringLiteral("2b + 1 = 2"), QStringLiteral("b = 3x")});
    EXPECT_EQ(run.status, 1);
    const QStringList expected = {
        QStringLiteral("{\"equation\": \"3b + 5 = 2b + 9\", \"accepted\": true, \"level\": 3, \"answer\": 4, "
                       "\"letter\": \"b\", \"barrels\": [3, 2], \"weights\": [5, 9]}"),
        QStringLiteral("{\"equation\": \"2b + 1 = 2\", \"accepted\": true, \"level\": 6, \"answer\": 0.5, "
                       "\"letter\": \"b\", \"barrels\": [2, 0], \"weights\": [1, 2]}"),
        QStringLiteral("{\"equation\": \"b = 3x\", \"accepted\": false, "
                       "\"message\": \"This program cannot handle more than one letter\"}"),
    };
    EXPECT_EQ(run.lines(), expected);
}

TEST(AnalyseCommand, SolvesThirdsExactlyAndReadsTypographicSigns)
{
    const FormRun run = RunForm(cli::Analyse, {QStringLiteral("x/3=5"), QStringLiteral("(x+1)/3=4"),
                                           QString::fromUtf16(u"2x \u2212 3 = 5")});
    EXPECT_EQ(run.status, 0);
    // The first column is as wide as the longest equation plus three spaces: "2x − 3 = 5" has 10
    // characters, so each level starts after 13. The equation is echoed as typed, with its
    // typographic minus sign kept.
    const QStringList expected = {
        QStringLiteral("x/3=5        level 10  x = 15"),
        QStringLiteral("(x+1)/3=4    level 10  x = 11"),
        QString::fromUtf16(u"2x \u2212 3 = 5   level 12  x = 4"),
    };
    EXPECT_EQ(run.lines(), expected);
}

TEST(AnalyseCommand, ReadsStandardInputAndPrintsAlignedLines)
{
    // With no equation among the arguments the form reads standard input. The blank line there is
    // skipped: it is not reported and does not turn the status into 1.
    const FormRun run = RunForm(cli::Analyse, {}, QStringLiteral("2b = 10\n\n3x + 1 = 2\n"));
    EXPECT_EQ(run.status, 0);
    const QStringList expected = {
        QStringLiteral("2b = 10      level 1   b = 5"),
        QStringLiteral("3x + 1 = 2   level 10  x = 0.3333333"),
    };
    EXPECT_EQ(run.lines(), expected);
    // After "--" an argument that begins with a dash is an equation, not an option. Without it "-b
    // = 3" would look like an unknown option, and that ends with status 2 even beside a good
    // equation. Status 1 is for a refused equation, 2 for a wrong call.
    EXPECT_EQ(RunForm(cli::Analyse, {QStringLiteral("--"), QStringLiteral("-b = 3")}).status, 0);
    EXPECT_EQ(RunForm(cli::Analyse, {QStringLiteral("--bogus"), QStringLiteral("b = 3")}).status, 2);
}

TEST(GenerateCommand, ASeedRepeatsTheSamePuzzles)
{
    const QStringList args = {QStringLiteral("--json"), QStringLiteral("--level"), QStringLiteral("4"),
                              QStringLiteral("--count"), QStringLiteral("1000"), QStringLiteral("--seed"),
                              QStringLiteral("7")};
    const FormRun first = RunForm(cli::Generate, args);
    ASSERT_EQ(first.status, 0);
    const QStringList lines = first.lines();
    ASSERT_EQ(lines.size(), 1000);
    for (const QString& line : lines) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        ASSERT_EQ(object.value(QStringLiteral("level")).toInt(), 4) << line.toStdString();
        const double answer = object.value(QStringLiteral("answer")).toDouble();
        ASSERT_TRUE(answer >= 1 && answer <= 25 && answer == std::floor(answer)) << line.toStdString();
        ASSERT_EQ(object.value(QStringLiteral("letter")).toString(), QStringLiteral("b"));
    }
    EXPECT_EQ(RunForm(cli::Generate, args).out, first.out);
    QStringList otherSeed = args;
    // This replaces the seed because "7" is the last element of args; keep the seed last if
    // options are added.
    otherSeed.last() = QStringLiteral("8");
    EXPECT_NE(RunForm(cli::Generate, otherSeed).out, first.out);
}

TEST(GenerateCommand, WordProblemsAndUsageErrors)
{
    const FormRun run = RunForm(cli::Generate, {QStringLiteral("--json"), QStringLiteral("--level=15"),
                                            QStringLiteral("--count=3"), QStringLiteral("--seed=1")});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines().size(), 3);
    for (const QString& line : run.lines()) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        // keys() returns the names in sorted order, whatever order they are printed in, so this
        // list must stay alphabetical. The exact match also shows that a word problem carries no
        // "letter".
        EXPECT_EQ(object.keys(), (QStringList{QStringLiteral("answer"), QStringLiteral("level"), QStringLiteral("puzzle")}));
    }
    // In turn: no level at all, a level above the range, one below it, --count without its value,
    // a negative seed, and a stray argument. Each must leave the output empty and explain itself
    // on the error stream.
    for (const QStringList& bad : {QStringList{}, QStringList{QStringLiteral("--level"), QStringLiteral("19")},
                                   QStringList{QStringLiteral("--level"), QStringLiteral("0")},
                                   QStringList{QStringLiteral("--level"), QStringLiteral("3"), QStringLiteral("--count")},
                                   QStringList{QStringLiteral("--level"), QStringLiteral("3"), QStringLiteral("--seed"),
                                               QStringLiteral("-1")},
                                   QStringList{QStringLiteral("--level"), QStringLiteral("3"), QStringLiteral("x")}}) {
        const FormRun failed = RunForm(cli::Generate, bad);
        EXPECT_EQ(failed.status, 2) << bad.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(failed.out.isEmpty());
        EXPECT_FALSE(failed.err.isEmpty());
    }
    // A value given empty is named as such, in either form, not taken for a missing option.
    const struct {
        QStringList args;
        const char* message;
    } empty[] = {
        {{QStringLiteral("--level=")}, "--level has an empty value"},
        {{QStringLiteral("--level"), QString()}, "--level has an empty value"},
        {{QStringLiteral("--level=3"), QStringLiteral("--count=")}, "--count has an empty value"},
        {{QStringLiteral("--level=3"), QStringLiteral("--seed"), QString()}, "--seed has an empty value"},
    };
    // The last two rows give a valid level, so the complaint can only be about the other option.
    // Just the start of the error text is compared, so more may follow the message.
    for (const auto& row : empty) {
        const FormRun failed = RunForm(cli::Generate, row.args);
        EXPECT_EQ(failed.status, 2) << row.message;
        EXPECT_TRUE(failed.err.startsWith(QStringLiteral("tarvelon generate: ") + QLatin1String(row.message)))
            << failed.err.toStdString();
    }
}

// A teacher prints the word problems her class will see: the stories in the class's language,
// the numbers and answers as in every other language; equations are the same in every language.
TEST(GenerateCommand, TellsTheStoriesInTheLanguageAsked)
{
    const QStringList args = {QStringLiteral("--json"), QStringLiteral("--level=16"), QStringLiteral("--count=20"),
                              QStringLiteral("--seed=4")};
    const FormRun english = RunForm(cli::Generate, args);
    // de_AT is expected to give the stories of plain "de": a country after the language does not
    // make it unknown.
    const FormRun german = RunForm(cli::Generate, args + QStringList{QStringLiteral("--lang=de_AT")});
    ASSERT_EQ(german.status, 0) << german.err.toStdString();
    EXPECT_EQ(RunForm(cli::Generate, args + QStringList{QStringLiteral("--lang"), QStringLiteral("en")}).out, english.out);
    ASSERT_EQ(german.lines().size(), english.lines().size());
    // The expected story is built directly from the generator. This ties --seed=4 to a
    // SeededRandom started with 4, and the first line printed to its first word problem; drawing
    // anything from it beforehand would break the match.
    const WordProblem expected = [] {
        SeededRandom random(4);
        return MakeWordProblem(16, random, QStringLiteral("de"));
    }();
    EXPECT_EQ(QJsonDocument::fromJson(german.lines().first().toUtf8()).object().value(QStringLiteral("puzzle")).toString(),
              expected.Text);
    // Puzzles are compared line by line: same answer, different text. The language must not change
    // how many random numbers a story uses, or the answers would drift apart from the next line
    // on.
    for (qsizetype i = 0; i < english.lines().size(); ++i) {
        const QJsonObject en = QJsonDocument::fromJson(english.lines()[i].toUtf8()).object();
        const QJsonObject de = QJsonDocument::fromJson(german.lines()[i].toUtf8()).object();
        EXPECT_EQ(de.value(QStringLiteral("answer")), en.value(QStringLiteral("answer")));
        EXPECT_NE(de.value(QStringLiteral("puzzle")), en.value(QStringLiteral("puzzle")));
    }
    const QStringList equations = {QStringLiteral("--level=5"), QStringLiteral("--count=5"), QStringLiteral("--seed=2")};
    // The whole output is compared, so for an equation level --lang is accepted and changes
    // nothing.
    EXPECT_EQ(RunForm(cli::Generate, equations + QStringList{QStringLiteral("--lang=de")}).out,
              RunForm(cli::Generate, equations).out);

    const FormRun unknown = RunForm(cli::Generate, {QStringLiteral("--level=15"), QStringLiteral("--lang=it")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("tarvelon generate: no word problems in it (en, de, fr, es)")))
        << unknown.err.toStdString();
}

TEST(CheckCommand, SaysWhatTheProgramDoesWithEachEntry)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "2b = 10\n\n3b + 5 = 2b + 9\nhello there\nmp\n25\n\"A story\"\n12\n");
    const FormRun run = RunForm(cli::Check, {QStringLiteral("--json"), path});
    EXPECT_EQ(run.status, 1);
    const QStringList expected = {
        QStringLiteral("{\"entry\": 1, \"line\": 1, \"kind\": \"equation\", \"text\": \"2b = 10\", \"usable\": true, \"level\": 1, \"answer\": 5}"),
        QStringLiteral("{\"entry\": 2, \"line\": 3, \"kind\": \"equation\", \"text\": \"3b + 5 = 2b + 9\", \"usable\": true, \"level\": 3, \"answer\": 4}"),
        QStringLiteral("{\"entry\": 3, \"line\": 4, \"kind\": \"equation\", \"text\": \"hello there\", \"usable\": false, "
                       "\"reason\": \"Line 4: An equation must have an equals sign\"}"),
        QStringLiteral("{\"entry\": 4, \"line\": 5, \"kind\": \"word problem\", \"text\": \"A story\", \"usable\": true, \"level\": 18, \"answer\": 12}"),
    };
    EXPECT_EQ(run.lines(), expected);

    const FormRun human = RunForm(cli::Check, {path});
    EXPECT_EQ(human.status, 1);
    EXPECT_TRUE(human.out.contains(QStringLiteral("(Line 4: An equation must have an equals sign)")));
    EXPECT_TRUE(human.out.contains(QStringLiteral("level 18, answer 12")));
}

TEST(CheckCommand, SaysWhereReadingStopped)
{
    QTemporaryDir dir;
    const FormRun cut = RunForm(cli::Check, {QStringLiteral("--json"), WriteFile(dir, "2b = 10\nmp\n14\n")});
    EXPECT_EQ(cut.status, 1);
    ASSERT_EQ(cut.lines().size(), 3);
    EXPECT_TRUE(cut.lines().at(1).contains(QStringLiteral("cut off by the end of the file")));
    EXPECT_TRUE(cut.lines().at(2).startsWith(QStringLiteral("{\"stopped\": \"end of file\", \"line\": 2, \"reason\": "
                                                            "\"Line 2: entry 2, a word problem, is cut off by the end of the file")))
        << cut.lines().at(2).toStdString();

    // At most 100 entries are read. From 101 equations come 100 entry lines and then the "stopped"
    // line in place of the last one, which makes 101 lines again. Being cut short by the limit is
    // status 1 even though each entry before it is good.
    QByteArray many;
    for (int i = 1; i <= 101; ++i) {
        many += "b = " + QByteArray::number(i) + "\n";
    }
    const FormRun limit = RunForm(cli::Check, {QStringLiteral("--json"), WriteFile(dir, many)});
    EXPECT_EQ(limit.status, 1);
    ASSERT_EQ(limit.lines().size(), 101);
    EXPECT_TRUE(limit.lines().last().startsWith(QStringLiteral("{\"stopped\": \"limit\"")));

    const FormRun good = RunForm(cli::Check, {WriteFile(dir, "2b = 10\n")});
    EXPECT_EQ(good.status, 0);

    // Here there is no file to judge, so both a path that does not exist and a missing path give
    // status 2, not 1.
    const FormRun missing = RunForm(cli::Check, {dir.filePath(QStringLiteral("none.txt"))});
    EXPECT_EQ(missing.status, 2);
    EXPECT_FALSE(missing.err.isEmpty());
    EXPECT_EQ(RunForm(cli::Check, {}).status, 2);
}

// A word problem's answer that is not a number in full is named with its line, although the
// game reads it (as 0, or up to its first letter) and plays it.
TEST(CheckCommand, NamesAnswersThatAreNotNumbers)
{
    // The reasons are searched for in the raw JSON line, so a quote inside one appears there as a
    // backslash and a quote, written \\\" here. "nan", "inf" and "0x10" are listed because common
    // number parsers accept them. Spaces around a number, mixed numbers such as "2 1/2" and
    // fractions are numbers in full.
    const struct {
        const char* answer;
        const char* reason;  // empty for a usable entry
    } cases[] = {
        {"nan", "Line 3: the answer \\\"nan\\\" is not a number (the program would read it as 0)"},
        {"inf", "the answer \\\"inf\\\" is not a number"},
        {"abc", "the answer \\\"abc\\\" is not a number"},
        {"0x10", "the answer \\\"0x10\\\" is not a number"},
        {"l2", "the answer \\\"l2\\\" is not a number"},
        {"12abc", "the answer \\\"12abc\\\" is not a number (the program would read it as 12)"},
        {"12", ""},
        {" -2.5 ", ""},
        {"2 1/2", ""},
        {"10/13", ""},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QByteArray file = QByteArray("2b = 10\n\nmp,15,\"A story\",\"") + c.answer + "\"\n";
        const FormRun run = RunForm(cli::Check, {QStringLiteral("--json"), WriteFile(dir, file)});
        ASSERT_EQ(run.lines().size(), 2) << c.answer;
        const QString entry = run.lines().at(1);
        if (*c.reason == '\0') {
            EXPECT_EQ(run.status, 0) << c.answer;
            EXPECT_TRUE(entry.contains(QStringLiteral("\"usable\": true"))) << entry.toStdString();
        } else {
            EXPECT_EQ(run.status, 1) << c.answer;
            EXPECT_TRUE(entry.contains(QStringLiteral("\"usable\": false, \"reason\": \"")))
                << entry.toStdString();
            EXPECT_TRUE(entry.contains(QString::fromUtf8(c.reason))) << entry.toStdString();
        }
    }
    // The same rule holds for an answer without quotes and in the table that check prints without
    // --json.
    QByteArray tableFile = "mp,15,\"A story\",12abc\n";
    const FormRun table = RunForm(cli::Check, {WriteFile(dir, tableFile)});
    EXPECT_EQ(table.status, 1);
    EXPECT_TRUE(table.out.contains(QStringLiteral("unusable"))) << table.out.toStdString();
}

// Every line check --json prints is valid JSON with finite numbers; a word problem's answer
// beyond single precision is refused as the game refuses such numbers.
TEST(CheckCommand, PrintsValidJsonAndRefusesAnswersBeyondSinglePrecision)
{
    QTemporaryDir dir;
    // The largest single-precision number is about 3.4028e38, so 3.5e38 lies just beyond it and
    // 3e38 just within. The second must also print as 3e38, not as the nearest single-precision
    // value written out in digits.
    const QString path = WriteFile(dir, "mp,14,\"Huge\",3.5e38\nmp,14,\"Fine\",3e38\n");
    const FormRun run = RunForm(cli::Check, {QStringLiteral("--json"), path});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.lines().size(), 2);
    // JSON has no way to write infinity or "not a number", so an answer that overflowed and was
    // printed would fail to parse here.
    for (const QString& line : run.lines()) {
        QJsonParseError error;
        QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    }
    EXPECT_TRUE(run.lines().at(0).contains(
        QStringLiteral("\"usable\": false, \"reason\": \"Line 1: This program cannot handle such large numbers\"")))
        << run.lines().at(0).toStdString();
    EXPECT_TRUE(run.lines().at(1).contains(QStringLiteral("\"answer\": 3e38"))) << run.lines().at(1).toStdString();
}

// CR, LF and CR LF all end a line; a tab inside a value shows escaped in the table.
TEST(CheckCommand, ReadsEveryLineEndAndShowsTabsInValuesEscaped)
{
    QTemporaryDir dir;
    for (const QByteArray& end : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        const FormRun run = RunForm(cli::Check, {QStringLiteral("--json"),
                                                 WriteFile(dir, "2b = 10" + end + "b = 3" + end + "b = 4")});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.lines().size(), 3) << run.out.toStdString();
        EXPECT_TRUE(run.lines().at(2).startsWith(QStringLiteral("{\"entry\": 3, \"line\": 3,")));
    }
    const FormRun table = RunForm(cli::Check, {WriteFile(dir, "mp,14,\"Two\tcolumns\",5\n")});
    EXPECT_TRUE(table.out.contains(QStringLiteral("Two\\tcolumns"))) << table.out.toStdString();
    // Line ends are counted in the raw output because lines() would hide an empty line. A value
    // that broke its row would raise the count above 2.
    EXPECT_EQ(table.out.count(QLatin1Char('\n')), 2) << table.out.toStdString();
}

// A line that is not text, or longer than 1 MB, stops the reading with its line number; the
// entries before it are still judged.
TEST(CheckCommand, AnUnreadableLineStopsWithItsNumber)
{
    QTemporaryDir dir;
    const struct {
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {QByteArray("b = 1\nb = 2\nx\0y\nb = 4\n", 20), QStringLiteral("Line 3 is not text")},
        {"b = 1\n" + QByteArray(2 * 1024 * 1024, 'b') + "\nb = 3\n", QStringLiteral("Line 2 is longer than 1 MB")},
        {"b = 1\n\"" + (QByteArray(600 * 1024, 'b') + "\n").repeated(3) + "\"\n",
         QStringLiteral("holds a quoted value longer than 1 MB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        const FormRun run = RunForm(cli::Check, {QStringLiteral("--json"), WriteFile(dir, c.bytes)});
        // An unreadable line gives status 2, unlike a file that is cut off or too long, which
        // gives 1. The "stopped" line comes last, after the entries already judged.
        EXPECT_EQ(run.status, 2);
        ASSERT_GE(run.lines().size(), 2);
        EXPECT_TRUE(run.lines().first().contains(QStringLiteral("\"text\": \"b = 1\"")));
        EXPECT_TRUE(run.lines().last().startsWith(QStringLiteral("{\"stopped\": \"unreadable\"")));
        EXPECT_TRUE(run.lines().last().contains(c.reason)) << run.lines().last().toStdString();
    }
}

TEST(AnalyseCommand, ReadsLinesEndedByCarriageReturnsAlone)
{
    const FormRun run = RunForm(cli::Analyse, {QStringLiteral("--json")},
                                QStringLiteral("2b = 10\rb = 3\r\n\rb = 4\n"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines().size(), 3) << run.out.toStdString();
}

// The mistakes teachers make in their files, each named on its line with the way to mend it
// (the files are in tests/data/equationfiles). A BOM, Windows line ends and Latin-1 letters are
// no mistake.
TEST(CheckCommand, NamesEachOfTheTeachersMistakesWithItsLine)
{
    const struct {
        const char* file;
        int status;
        int entry;           // the JSON line (from 1) that names it
        const char* saying;  // part of that line
    } cases[] = {
        {"missing-quote.txt", 1, 1,
         R"("line": 1, "kind": "word problem", "text": "Tom has 3 apples, buys 4 more. How many?,7 mp,14,", )"
         R"("usable": false, "reason": "Line 1: the quote opened on line 1 closes on line 2: a closing quote)"},
        {"missing-quote.txt", 1, 2, R"("line": 3, "kind": "equation", "text": "2b = 10", "usable": true)"},
        {"curly-quotes.txt", 1, 1, R"("reason": "Line 1: curly quotes (“ ”), as a word processor writes them)"},
        {"semicolons.txt", 1, 1, R"("line": 1, "kind": "equation", "text": "mp;14;)"},
        {"semicolons.txt", 1, 2, R"("reason": "Line 2: a semicolon (;) does not separate values)"},
        {"two-letters.txt", 1, 1, R"(holds two different letters: write it with one letter throughout)"},
        {"comma-in-text.txt", 1, 1,
         R"("reason": "Line 1: the answer \"buys 4 more. How many?\" is not a number (the program would read it )"
         R"(as 0) (is there a comma in the text? Put the text in double quotes)"},
        {"decimal-commas.txt", 1, 1, R"("usable": true, "level": 10, "answer": 2, "note": "Line 1: \"2,5x = 5\" is )"
                                     R"(read with a decimal comma, as 2.5x = 5")"},
        {"decimal-commas.txt", 1, 3, R"("answer": 1, "note": "Line 3: the answer \"1,000\" is read with a decimal )"
                                     R"(comma, as 1.000 (for a thousand or more, write the number without a comma)"},
        {"decimal-commas.txt", 1, 4, R"("reason": "Line 4: An equation must have an equals sign (a comma ends a )"
                                     R"(value, so this line was split)"},
        {"decimal-commas.txt", 1, 5, R"("line": 4, "kind": "equation", "text": "5x = 5", "usable": false, )"
                                     R"("reason": "Line 4: the comma in \"2,5x\" ends a value)"},
        {"decimal-commas.txt", 1, 7, R"("text": "1.5b = 3", "usable": true)"},
        {"not-text.txt", 2, 2, R"({"stopped": "unreadable", "line": 2, "reason": "Line 2 is not text; reading )"
                               R"(stopped there (the file holds bytes that are no text)"},
        {"windows-latin1.txt", 0, 2, R"("line": 3, "kind": "word problem", "text": "Müller has 3 apples)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // TARVELON_TEST_DATA has to be a string literal, since the compiler joins it to the text
        // beside it.
        const QString path = QStringLiteral(TARVELON_TEST_DATA "/equationfiles/") + QLatin1String(c.file);
        const FormRun run = RunForm(cli::Check, {QStringLiteral("--json"), path});
        EXPECT_EQ(run.status, c.status);
        // This guards the at() below: entry counts from 1, so the file must give at least that
        // many lines. It ends the whole test, so later rows are not tried.
        ASSERT_GE(run.lines().size(), c.entry) << run.out.toStdString();
        // The expected text is decoded as UTF-8 because it holds curly quotes and "ü", which
        // Latin-1 decoding would garble.
        EXPECT_TRUE(run.lines().at(c.entry - 1).contains(QString::fromUtf8(c.saying)))
            << run.lines().at(c.entry - 1).toStdString();
    }
}

// analyse and simplify read a comma between two digits as the enter-an-equation dialog does.
TEST(AnalyseCommand, ReadsDecimalCommasAsTheDialogDoes)
{
    // "2,5x = 5" is solved as 2.5x = 5, so x = 2, while the first column keeps the comma as typed.
    // In the sum below, 2.5 and 1.5 make 4x.
    EXPECT_EQ(RunForm(cli::Analyse, {QStringLiteral("2,5x = 5")}).lines(),
              QStringList{QStringLiteral("2,5x = 5   level 10  x = 2")});
    EXPECT_EQ(RunForm(cli::Simplify, {QStringLiteral("2,5x + 1,5x")}).lines(),
              QStringList{QStringLiteral("2,5x + 1,5x   = 4x")});
    // A space after the comma means it no longer stands between two digits, so "2, 5" is refused.
    EXPECT_EQ(RunForm(cli::Simplify, {QStringLiteral("2, 5")}).status, 1);
}

// The example file the package ships passes check: every entry is played as written.
TEST(CheckCommand, TheShippedExamplePasses)
{
    const FormRun run =
        RunForm(cli::Check, {QStringLiteral(TARVELON_TEST_DATA "/../../packaging/examples/equations.txt")});
    EXPECT_EQ(run.status, 0) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("(Line"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("word problem  level 13, answer 4"))) << run.out.toStdString();
}
