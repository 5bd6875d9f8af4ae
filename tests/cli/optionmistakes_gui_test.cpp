// Every form reads its command line the same way: a value after a space or "=", and each
// mistake told in the same words, with status 2 and the form's usage after it.
#include "guisession.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using tarvelon::testing::TarvelonProgram;

TEST(OptionMistakesTest, EveryFormWordsEachMistakeAlike)
{
    if (!QFile::exists(TarvelonProgram())) {
        GTEST_SKIP() << "the tarvelon program is not built";
    }
    const QString log = QStringLiteral(TARVELON_TEST_DATA "/logs/file_played_in_order.txt");
    struct Case {
        QStringList args;
        const char* firstLine;
    };
    const Case cases[] = {
        // A flag given a value.
        {{"check", "--json=yes", "x.txt"}, "tarvelon check: --json takes no value"},
        {{"report", "--json=yes", log}, "tarvelon report: --json takes no value"},
        {{"simplify", "--json=1", "x"}, "tarvelon simplify: --json takes no value"},
        {{"analyse", "--json=", "b = 3"}, "tarvelon analyse: --json takes no value"},
        {{"generate", "--json=on", "--level", "3"}, "tarvelon generate: --json takes no value"},
        {{"--mute=yes"}, "tarvelon: --mute takes no value"},
        // An option nobody declared.
        {{"check", "--fast", "x.txt"}, "tarvelon check: unknown option --fast"},
        {{"generate", "--level=3", "--colour=red"}, "tarvelon generate: unknown option --colour=red"},
        {{"report", "--xml", log}, "tarvelon report: unknown option --xml"},
        {{"edit", "--fast", "x.txt"}, "tarvelon edit: unknown option --fast"},
        {{"--colour"}, "tarvelon: unknown option --colour"},
        // A value missing or empty, however it is given.
        {{"generate", "--level"}, "tarvelon generate: --level needs a value"},
        {{"report", log, "--html"}, "tarvelon report: --html needs a value"},
        {{"--home"}, "tarvelon: --home needs a value"},
        {{"generate", "--level="}, "tarvelon generate: --level has an empty value"},
        {{"report", "--summary", "", log}, "tarvelon report: --summary has an empty value"},
        // Values after "=" and after a space are read alike: the mistake is in the value.
        {{"generate", "--level=19"}, "tarvelon generate: --level takes a whole number from 1 to 18, not 19"},
        {{"generate", "--level", "x"}, "tarvelon generate: --level takes a whole number from 1 to 18, not x"},
        {{"generate", "--level=2", "--count", "0"}, "tarvelon generate: --count takes a whole number of at least 1, not 0"},
        {{"report", "--jobs=0", log}, "tarvelon report: --jobs takes a whole number from 1 to 256, not 0"},
        {{"report", "--jobs", "many", log}, "tarvelon report: --jobs takes a whole number from 1 to 256, not many"},
        // Options that exclude each other.
        {{"report", "--json", "--csv", log}, "tarvelon report: only one of --json and --csv"},
        {{"report", "--steps", "--datashop", log}, "tarvelon report: only one of --steps and --datashop"},
        {{"report", "--json", "--codes", log}, "tarvelon report: only one of --codes and --json"},
        // An argument where the form takes none.
        {{"generate", "--level", "3", "stray"}, "tarvelon generate: unexpected argument stray"},
        {{"stray"}, "tarvelon: unknown command stray"},
        {{"--mode", "free", "stray"}, "tarvelon: unexpected argument stray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(TarvelonProgram(), c.args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        const QStringList err = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
        EXPECT_EQ(err.value(0), QString::fromUtf8(c.firstLine));
        // The usage follows the mistake: the form's own, or the program's.
        EXPECT_TRUE(err.value(1).startsWith(QLatin1String("usage: tarvelon")) || err.value(2) == QLatin1String("Usage:"))
            << err.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
