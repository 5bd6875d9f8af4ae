// tarvelon simplify run in-process: one JSON object per expression and the exit status.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QString>
#include <QTextStream>

#include "cli/commands.h"
#include "endlessdevice.h"

namespace tarvelon::cli {
namespace {

// Calls the command functions directly on in-memory streams, so arguments, input and both outputs
// are plain values to compare. RunSimplify ties the caller's strings and optional input into a
// Streams, runs Simplify and flushes before handing back the status. Output is appended, so a
// caller that reuses a string clears it first. The bounded-input test builds its Streams itself,
// because it also runs Analyse and reads from a device that never ends.
int RunSimplify(const QStringList& args, QString& out, QString& err, QByteArray* input = nullptr)
{
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QBuffer inBuffer(input);
    if (input) {
        inBuffer.open(QIODevice::ReadOnly);
    }
    Streams io{outStream, errStream, input ? &inBuffer : nullptr};
    const int status = Simplify(args, io);
    outStream.flush();
    errStream.flush();
    return status;
}

TEST(SimplifyCommandTest, JsonLinesAndExitStatus)
{
    QString out;
    QString err;
    const int status = RunSimplify({"--json", "2(b+3)", "3(x+1)-(x-2)+2", "x/2+x/3", "(x+1"}, out, err);
    // One bad expression makes the status 1, though the others are still answered.
    EXPECT_EQ(status, 1);
    // x/2+x/3 is 5x/6, shown with five decimals as 0.83333x.
    EXPECT_EQ(out,
              "{\"expression\": \"2(b+3)\", \"ok\": true, \"result\": \"2b+6\"}\n"
              "{\"expression\": \"3(x+1)-(x-2)+2\", \"ok\": true, \"result\": \"2x+7\"}\n"
              "{\"expression\": \"x/2+x/3\", \"ok\": true, \"result\": \"0.83333x\"}\n"
              "{\"expression\": \"(x+1\", \"ok\": false, \"message\": \"Brackets are incorrect\"}\n");
    EXPECT_EQ(err, "");
}

TEST(SimplifyCommandTest, BlanksStdinAndUsage)
{
    QString out;
    QString err;
    // The "--" ends the options, so "-x-x" is taken as an expression.
    EXPECT_EQ(RunSimplify({"2 x + 3 x", "--", "-x-x"}, out, err), 0);
    // Results line up on the longest expression: "2 x + 3 x" has 9 characters and 3 blanks after
    // it, "-x-x" has 4 and 8.
    EXPECT_EQ(out, "2 x + 3 x   = 5x\n-x-x        = -2x\n");

    out.clear();
    // The empty line yields no output, and the division by zero sets the status to 1.
    QByteArray input = "x+x\n\n5/0\n";
    EXPECT_EQ(RunSimplify({"--json"}, out, err, &input), 1);
    EXPECT_EQ(out,
              "{\"expression\": \"x+x\", \"ok\": true, \"result\": \"2x\"}\n"
              "{\"expression\": \"5/0\", \"ok\": false, \"message\": \"Division by 0\"}\n");

    out.clear();
    // An unknown option is a usage error, status 2, as opposed to 1 for an expression that fails.
    EXPECT_EQ(RunSimplify({"--fast", "x"}, out, err), 2);
    EXPECT_TRUE(err.contains("usage: tarvelon simplify")) << err.toStdString();
}

// Standard input is read as a file of equations is: a line past 1 MB, or one that is not text,
// stops the reading with its number and status 2, after the lines before it are answered. A
// stream that never ends is read only a little past the limit.
TEST(SimplifyCommandTest, StandardInputIsBoundedLikeAFile)
{
    const QByteArray huge(2 * 1024 * 1024, 'x');
    const struct {
        const char* name;
        int (*form)(const QStringList&, Streams&);
        // The case with a zero byte passes its length, 9, because a QByteArray made from a plain C
        // string would end at that byte.
        QByteArray input;
        const char* out;
        const char* err;
    } cases[] = {
        {"simplify, a long line", Simplify, "x+x\n" + huge + "\n3x\n", "x+x   = 2x\n",
         "tarvelon simplify: standard input: Line 2 is longer than 1 MB; reading stopped there\n"},
        {"simplify, not text", Simplify, QByteArray("x+x\r\n2\0x\n", 9), "x+x   = 2x\n",
         "tarvelon simplify: standard input: Line 2 is not text; reading stopped there\n"},
        {"analyse, a long line", Analyse, huge, "",
         "tarvelon analyse: standard input: Line 1 is longer than 1 MB; reading stopped there\n"},
    };
    for (const auto& c : cases) {
        // QBuffer needs a pointer to a mutable array and the cases are const, so each run reads a
        // copy.
        QByteArray input = c.input;
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        Streams io{outStream, errStream, &buffer};
        EXPECT_EQ(c.form({}, io), 2) << c.name;
        errStream.flush();
        // The 3x after the long line must not be answered: reading stops there and does not skip
        // ahead.
        EXPECT_EQ(out, QString::fromUtf8(c.out)) << c.name;
        EXPECT_EQ(err, QString::fromUtf8(c.err)) << c.name;
    }
    for (const auto form : {Simplify, Analyse}) {
        tarvelon::testing::EndlessDevice zeros;
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        Streams io{outStream, errStream, &zeros};
        EXPECT_EQ(form({QStringLiteral("--json")}, io), 2);
        errStream.flush();
        EXPECT_TRUE(err.contains(QStringLiteral("Line 1 is longer than 1 MB"))) << err.toStdString();
        // The bound leaves room for read-ahead past the 1 MB limit, yet fails if the command goes
        // on consuming the stream.
        EXPECT_LT(zeros.Given(), 4 * 1024 * 1024);
    }
}

}  // namespace
}  // namespace tarvelon::cli
