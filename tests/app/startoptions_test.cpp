// The windowed program's options: values after a space or "=", and the messages for mistakes.
#include "app/startoptions.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace tarvelon;

// Each group parses into a fresh StartOptions, so a field checked as false shows that a parse
// leaves an option off unless the arguments name it.
TEST(StartOptionsTest, ValuesFollowAfterASpaceOrAnEqualsSign)
{
    StartOptions options;
    QString error;
    // The value runs from the first "=" to the end of the argument: "--home=/srv/a=b" gives
    // "/srv/a=b". Splitting at the last "=" or at each one would cut the path.
    ASSERT_TRUE(ParseStartOptions({"--mode=free", "--home=/srv/a=b", "-h"}, options, error)) << error.toStdString();
    EXPECT_EQ(options.mode, OperatingMode::FreeLevelMode);
    EXPECT_EQ(options.home, QStringLiteral("/srv/a=b"));
    EXPECT_TRUE(options.help);
    EXPECT_FALSE(options.mute);

    StartOptions quiet;
    ASSERT_TRUE(ParseStartOptions({"--mute", "--mode=free"}, quiet, error));
    EXPECT_TRUE(quiet.mute);

    StartOptions replay;
    ASSERT_TRUE(ParseStartOptions({"--log=class.txt", "--mode", "replay", "--version"}, replay, error));
    EXPECT_EQ(replay.mode, OperatingMode::ReplayMode);
    EXPECT_EQ(replay.logFile, QStringLiteral("class.txt"));
    EXPECT_TRUE(replay.version);
    EXPECT_FALSE(replay.printConfig);

    StartOptions config;
    ASSERT_TRUE(ParseStartOptions({"--print-config", "--home", "/srv/lab"}, config, error));
    EXPECT_TRUE(config.printConfig);
    EXPECT_EQ(config.home, QStringLiteral("/srv/lab"));
}

TEST(StartOptionsTest, MistakesAreNamed)
{
    // Messages are compared whole, so rewording one means changing its row. "--mode" as the last
    // argument has no value at all and "needs a value", while "--home=" and a separate "" both
    // count as an empty value. The --video rows without replay mode fail whether another mode is
    // named or none is.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--mode"}, "--mode needs a value"},
        {{"--mode=fast"}, "unknown mode fast (standard, free, research or replay)"},
        {{"--colour=red"}, "unknown option --colour=red"},
        {{"-x"}, "unknown option -x"},
        {{"stray"}, "unexpected argument stray"},
        {{"--version=2"}, "--version takes no value"},
        {{"--mute=yes"}, "--mute takes no value"},
        {{"--home="}, "--home has an empty value"},
        {{"--log", ""}, "--log has an empty value"},
        {{"--lang="}, "--lang has an empty value"},
        {{"--mode="}, "--mode has an empty value"},
        {{"--log", "a.txt", "--mode=research"}, "--log opens a log in replay mode; it goes with --mode replay"},
        {{"--video", "class.mp4"}, "--video opens a recording beside a replay; it goes with --mode replay"},
        {{"--video=class.mp4", "--mode", "free"}, "--video opens a recording beside a replay; it goes with --mode replay"},
        {{"--mode", "replay", "--video="}, "--video has an empty value"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        StartOptions options;
        QString error;
        EXPECT_FALSE(ParseStartOptions(args, options, error));
        EXPECT_EQ(error, QString::fromUtf8(message));
    }
}

TEST(StartOptionsTest, ModesHomeAndLog)
{
    StartOptions options;
    QString error;
    ASSERT_TRUE(ParseStartOptions({"--mode", "research", "--home", "/tmp/x"}, options, error));
    EXPECT_EQ(options.mode, OperatingMode::ResearchMode);
    EXPECT_EQ(options.home, QStringLiteral("/tmp/x"));

    StartOptions replay;
    // --log brings replay mode with it when no --mode is given, whereas --log beside --mode
    // research is a mistake.
    ASSERT_TRUE(ParseStartOptions({"--log", "a.txt"}, replay, error));
    EXPECT_EQ(replay.mode, OperatingMode::ReplayMode);

    // --video accepts replay mode from either source, named by --mode or implied by --log. In the
    // second list it comes before --log, so whether it fits the mode can be judged only after the
    // last argument.
    for (const QStringList& args : {QStringList{"--mode", "replay", "--video", "class.mp4"},
                                    QStringList{"--video=class.mp4", "--log", "a.txt"}}) {
        StartOptions withVideo;
        ASSERT_TRUE(ParseStartOptions(args, withVideo, error)) << error.toStdString();
        EXPECT_EQ(withVideo.mode, OperatingMode::ReplayMode);
        EXPECT_EQ(withVideo.videoFile, QStringLiteral("class.mp4"));
    }

    StartOptions bad;
    EXPECT_FALSE(ParseStartOptions({"--mode", "fast"}, bad, error));
    EXPECT_FALSE(ParseStartOptions({"--log", "a.txt", "--mode", "research"}, bad, error));
}
