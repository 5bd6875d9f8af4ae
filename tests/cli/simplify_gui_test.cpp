// tarvelon simplify run in-process: one JSON object per expression and the exit status.
#include <gtest/gtest.h>

#include <QString>
#include <QTextStream>

#include "cli/commands.h"

namespace tarvelon::cli {
namespace {

int RunSimplify(const QStringList& args, QString& out, QString& err, QString* input = nullptr)
{
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QTextStream inStream(input);
    Streams io{outStream, errStream, input ? &inStream : nullptr};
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
    EXPECT_EQ(status, 1);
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
    EXPECT_EQ(RunSimplify({"2 x + 3 x", "--", "-x-x"}, out, err), 0);
    EXPECT_EQ(out, "2 x + 3 x   = 5x\n-x-x        = -2x\n");

    out.clear();
    QString input = QStringLiteral("x+x\n\n5/0\n");
    EXPECT_EQ(RunSimplify({"--json"}, out, err, &input), 1);
    EXPECT_EQ(out,
              "{\"expression\": \"x+x\", \"ok\": true, \"result\": \"2x\"}\n"
              "{\"expression\": \"5/0\", \"ok\": false, \"message\": \"Division by 0\"}\n");

    out.clear();
    EXPECT_EQ(RunSimplify({"--fast", "x"}, out, err), 2);
    EXPECT_TRUE(err.contains("usage: tarvelon simplify")) << err.toStdString();
}

}  // namespace
}  // namespace tarvelon::cli
