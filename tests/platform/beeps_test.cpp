// The sound of the beeps: runs of beeps joined into tones, the silences between them, the
// tune's rhythm heard through a seam that notes when each beep comes, and the samples.
#include "platform/beeps.h"

#include "sessiontest.h"
#include "tunepause.h"
#include "session/scoring.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace tarvelon;

TEST(BeepRuns, BeepsInARowJoinAndGapsStayAsSilence)
{
    // Times are in milliseconds, and a run is its start, length and number of beeps. The lengths
    // fit 40 a beep with 120 as the least: four beeps give 160, three or fewer give 120. Starts
    // count from the first beep, so a lone call at 5 starts at 0. The gap between calls is added
    // after the end of the tone: 120 + 200 = 320.
    const struct {
        std::vector<qint64> calls;
        std::vector<ToneRun> runs;
    } cases[] = {
        {{}, {}},
        {{5}, {{0, 120, 1}}},
        {{0, 1, 2, 3}, {{0, 160, 4}}},
        {{0, 200}, {{0, 120, 1}, {320, 120, 1}}},
        {{0, 0, 0, 60, 60}, {{0, 120, 3}, {180, 120, 2}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BeepRuns(c.calls), c.runs);
    }
}

TEST(BeepSamples, SoundsOnlyWhileATonePlays)
{
    const int rate = 8000;
    const QByteArray bytes = BeepSamples({{0, 120, 1}, {320, 120, 1}}, rate);
    // The last tone ends at 320 + 120 = 440 ms, which is 3520 samples of two bytes, 7040 in all.
    // ASSERT stops here on a wrong size, because the reads below would otherwise run past the
    // data.
    ASSERT_EQ(bytes.size(), 440 * rate / 1000 * 2);
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    // Finds the largest absolute sample in a time window. The windows used below stay at least 5
    // ms away from the edges of the tones.
    const auto loudest = [&](qint64 fromMs, qint64 toMs) {
        int peak = 0;
        for (qint64 k = fromMs * rate / 1000; k < toMs * rate / 1000; ++k) {
            peak = std::max(peak, std::abs(int(samples[k])));
        }
        return peak;
    };
    EXPECT_GT(loudest(10, 110), 5000);
    EXPECT_EQ(loudest(125, 315), 0);
    EXPECT_GT(loudest(330, 430), 5000);
}

namespace {

// Dialogs that note when each beep comes.
class TimedBeeps final : public Dialogs {
public:
    // The timer must run before the first Beep, since elapsed() has no meaning on a timer that was
    // never started.
    TimedBeeps() { clock.start(); }
    void Message(const QString&, const QString&) override {}
    bool RetryCancel(const QString&, const QString&) override { return false; }
    std::optional<QString> Input(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFile(const QString&, const QString&, const QString&, const QString&, bool) override { return {}; }
    QString GetDir(const QString&) override { return {}; }
    void Beep() override { calls.push_back(clock.elapsed()); }

    QElapsedTimer clock;
    std::vector<qint64> calls;
};

}  // namespace

TEST(BeepRuns, TheFinalTuneSoundsAsFourShortTonesAndALongOne)
{
    ManualClock clock;
    ScriptedRandom random;
    TimedBeeps dialogs;
    Session session(clock, random, dialogs);
    {
        // The pause object lives to the end of this block, which covers the one Tune call.
        const tarvelon::testing::ScopedTunePause pause(std::chrono::milliseconds(30));
        Tune(session, QStringLiteral("202020201"));
    }

    const std::vector<ToneRun> runs = BeepRuns(dialogs.calls);
    // The checks below index up to runs[4], so a wrong number of runs must stop the test here.
    ASSERT_EQ(runs.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].beeps, 4);
        // Each group is followed by its own pause and the pause of "0".
        const qint64 silence = runs[i + 1].startMs - runs[i].startMs - runs[i].lengthMs;
        // Two pauses of 30 ms make at least 60. The upper bound leaves room for a late wake-up on
        // a busy machine.
        EXPECT_GE(silence, 60) << i;
        EXPECT_LT(silence, 200) << i;
    }
    EXPECT_EQ(runs[4].beeps, 16);
    EXPECT_GT(runs[4].lengthMs, runs[0].lengthMs);
}
