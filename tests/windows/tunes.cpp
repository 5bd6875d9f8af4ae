// The beeps a class hears, played by the Windows program's own beeper through its sound
// library (libtarvelon-sound.dll beside this program) for tests/windows/heard.sh, which
// records the sound server's sink meanwhile and measures what it heard: the beep of a right
// answer, a tune of two notes and the completion tune, the sounds the Linux sound test plays.
// Each sound is followed by a second and a half of silence once it has played (the longest,
// the completion tune, lasts 1.8 s), so that the recording can tell them apart; standard
// output says what was played, one line each.
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/ui/qtdialogs.h"
#include "session/scoring.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// Runs the event loop for ms, so that the beeper plays what was gathered.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace tarvelon;
    // No window opens: the beeper needs the event loop alone.
    QCoreApplication app(argc, argv);
    ManualClock clock;
    ScriptedRandom random;
    QtDialogs dialogs;
    Session session(clock, random, dialogs);
    const struct {
        const char* name;
        std::function<void()> play;
        int ms;
    } sounds[] = {
        {"beep", [&] { dialogs.Beep(); }, 120},
        {"tune 31", [&] { Tune(session, QStringLiteral("31")); }, 800},
        {"tune 202020201", [&] { Tune(session, QStringLiteral("202020201")); }, 1800},
    };
    Wait(1500);
    for (const auto& sound : sounds) {
        sound.play();
        Wait(sound.ms + 1500);
        std::printf("played %s\n", sound.name);
        std::fflush(stdout);
    }
    return 0;
}
