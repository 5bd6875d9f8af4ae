// The beeps as a class hears them: played by the program's sound library through a sound
// server the test starts for itself, into a sink that plays nowhere, and recorded from that
// sink's monitor. A tone counts as heard for as long as the recording carries it.
//
// Each test runs in a process of its own, so each meets the sound client fresh: one with the
// test's server, one with no server at all.
#include "platform/beeps.h"
#include "platform/random.h"
#include "platform/ui/beeper.h"
#include "platform/ui/qtdialogs.h"
#include "session/scoring.h"
#include "session/session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace tarvelon {
namespace {

// The sink, the recorder, the player and the length arithmetic all use this one rate, so a sample
// index divided by it is a time in seconds.
constexpr int Rate = 22050;

// The environment of the test's sound programs: everything of theirs in dir, no desktop
// session's bus or display to reach for, no server of the machine's to find.
QProcessEnvironment SoundEnvironment(const QString& dir, const QString& server)
{
    // Starts from the machine's environment so that PATH still finds the sound programs; only what
    // could lead them to another server or to the user's own settings is removed or replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("HOME"), dir + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir + QStringLiteral("/run"));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/run/pulse"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir + QStringLiteral("/state"));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), dir + QStringLiteral("/client.conf"));
    env.insert(QStringLiteral("PULSE_SERVER"), server);
    return env;
}

// Makes dir ready for the sound programs and points this process's sound client at server.
void UseSoundDirectory(const QString& dir, const QString& server)
{
    for (const char* sub : {"/home", "/run", "/run/pulse", "/state"}) {
        QDir().mkpath(dir + QLatin1String(sub));
    }
    QFile client(dir + QStringLiteral("/client.conf"));
    if (client.open(QIODevice::WriteOnly)) {
        // Without this the client library may start a server by itself when none answers, and the
        // test that needs silence would get sound.
        client.write("autospawn = no\n");
    }
    // The sound client takes its server from these variables, so this has to run before the
    // process plays its first sound.
    const QProcessEnvironment env = SoundEnvironment(dir, server);
    for (const QString& name : env.keys()) {
        qputenv(name.toLocal8Bit().constData(), env.value(name).toLocal8Bit());
    }
    // The loop above can only set variables, and those missing from env would keep their old
    // values here, so these two are unset by hand. DISPLAY is left as it was for this process.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"}) {
        qunsetenv(name);
    }
}

// A sound server of the test's own, with one sink that plays nowhere ("rec") as its default.
class SoundServer {
public:
    // Does not throw on a missing tool or a server that fails: it returns early with the reason in
    // why_, and ready_ becomes true only after the server has answered a client.
    SoundServer()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        for (const char* tool : {"parec", "pacat", "pactl"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                why_ = QStringLiteral("%1 is not installed (scripts/setup)").arg(QLatin1String(tool));
            }
        }
        if (pulseaudio.isEmpty()) {
            why_ = QStringLiteral("pulseaudio is not installed (scripts/setup)");
        }
        if (!why_.isEmpty() || !dir_.isValid()) {
            why_ = why_.isEmpty() ? QStringLiteral("no temporary folder") : why_;
            return;
        }
        // Must name the same socket that the script below tells the server to open.
        server_ = QStringLiteral("unix:") + dir_.path() + QStringLiteral("/run/native");
        UseSoundDirectory(dir_.path(), server_);
        QFile script(dir_.path() + QStringLiteral("/server.pa"));
        if (!script.open(QIODevice::WriteOnly)) {
            why_ = QStringLiteral("cannot write the server's script");
            return;
        }
        // Anonymous access spares the clients a shared cookie. The sink runs mono at Rate, as the
        // recorder and player do, and being the default it receives the sound of clients that name
        // no device.
        script.write(QStringLiteral("load-module module-native-protocol-unix socket=%1/run/native auth-anonymous=1\n"
                                    "load-module module-null-sink sink_name=rec rate=%2 channels=1\n"
                                    "set-default-sink rec\n")
                         .arg(dir_.path())
                         .arg(Rate)
                         .toLocal8Bit());
        script.close();
        process_.setProcessEnvironment(SoundEnvironment(dir_.path(), server_));
        // Merged so that readAll below can put the server's log, which goes to standard error,
        // into why_.
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setStandardInputFile(QProcess::nullDevice());
        // -n leaves out the default script, so only the modules above are loaded. Without
        // daemonizing, process_ is the server itself and the destructor can stop it; the idle time
        // of -1 keeps it running between clients.
        process_.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("-F"), script.fileName(),
                                    QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                                    QStringLiteral("--log-target=stderr")});
        if (!process_.waitForStarted(5000)) {
            why_ = QStringLiteral("pulseaudio does not start: ") + process_.errorString();
            return;
        }
        QElapsedTimer waited;
        waited.start();
        // A started process need not have opened its socket yet, so pactl asks every 100 ms until
        // it gets an answer. A server that has died ends the wait early with its log.
        while (waited.elapsed() < 10000) {
            if (process_.state() != QProcess::Running) {
                why_ = QStringLiteral("pulseaudio stopped: ") + QString::fromLocal8Bit(process_.readAll());
                return;
            }
            QProcess info;
            info.setProcessEnvironment(SoundEnvironment(dir_.path(), server_));
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            if (info.waitForFinished(3000) && info.exitCode() == 0) {
                ready_ = true;
                return;
            }
            QTest::qWait(100);
        }
        why_ = QStringLiteral("pulseaudio does not answer: ") + QString::fromLocal8Bit(process_.readAll());
    }
    ~SoundServer()
    {
        if (process_.state() != QProcess::NotRunning) {
            // Asks politely first and kills only after five seconds. The server has to be gone
            // before dir_ is destroyed, since its socket and state lie in that folder.
            process_.terminate();
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished(2000);
            }
        }
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool Ready() const { return ready_; }
    QString Why() const { return why_; }
    QProcessEnvironment Environment() const { return SoundEnvironment(dir_.path(), server_); }

private:
    // Declared before process_ and therefore destroyed after it.
    QTemporaryDir dir_;
    QString server_;
    QProcess process_;
    // Empty when the server is ready, otherwise the reason the test prints as it skips.
    QString why_;
    bool ready_ = false;
};

// What the sink plays while the recording runs: mono 16-bit samples at Rate.
class Recording {
public:
    // Blocks until audio really arrives, for five seconds at most, so that a sound played right
    // after construction is not lost while parec is still connecting.
    explicit Recording(const SoundServer& server)
    {
        process_.setProcessEnvironment(server.Environment());
        process_.setStandardInputFile(QProcess::nullDevice());
        process_.start(QStringLiteral("parec"),
                       {QStringLiteral("--device=rec.monitor"), QStringLiteral("--format=s16le"),
                        QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--channels=1"),
                        QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
        // The monitor gives silence while nothing plays: once some has come, it records.
        QElapsedTimer waited;
        waited.start();
        // Rate / 10 is 2205 bytes, or about 1102 samples of two bytes, some 50 ms of sound.
        // waitForStarted is false once the recorder has failed or ended, which also leaves the
        // loop.
        while (process_.waitForStarted(100) && bytes_.size() < Rate / 10 && waited.elapsed() < 5000) {
            process_.waitForReadyRead(100);
            bytes_ += process_.readAllStandardOutput();
        }
        // Drops the silence of the lead-in.
        bytes_.clear();
    }
    ~Recording()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // Records for ms more, with the event loop running, then gives everything recorded.
    QByteArray For(int ms)
    {
        // Waits in short steps with qWait so that timers and other events of the program's player
        // are served while its sound is recorded. The bytes add up over calls: a second call
        // returns the first call's sound too.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            QTest::qWait(20);
            bytes_ += process_.readAllStandardOutput();
        }
        return bytes_;
    }

private:
    QProcess process_;
    QByteArray bytes_;
};

// The tones of a recording, in ms each: runs of loud samples, a silence shorter than 25 ms
// counted into the tone around it.
std::vector<double> HeardTones(const QByteArray& bytes)
{
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    // 22050 * 25 / 1000 gives 551 samples. The quiet samples where a wave crosses zero are bridged
    // by this as well, otherwise every half wave would count as a tone.
    constexpr qsizetype joined = Rate * 25 / 1000;
    std::vector<double> tones;
    qsizetype first = -1;
    qsizetype last = -1;
    // Runs one step past the last sample so that a tone still sounding at the end is closed; loud
    // tests k < count first, so nothing is read there.
    for (qsizetype k = 0; k <= count; ++k) {
        const bool loud = k < count && std::abs(int(samples[k])) > 1500;
        // A tone is closed only when a later loud sample shows that the gap was long enough, and
        // it ends at last, not at k. With last at 1000, a loud sample at 1551 still joins and one
        // at 1552 starts a new tone. A tone from 0 to 1000 is 1001 samples, about 45.4 ms.
        if (first >= 0 && (k == count || (loud && k - last > joined))) {
            tones.push_back(double(last - first + 1) * 1000.0 / Rate);
            first = -1;
        }
        if (loud) {
            if (first < 0) {
                first = k;
            }
            last = k;
        }
    }
    return tones;
}

// A tone of ms: the server's own player plays one first, to show that the sink and its
// recording work before the program's sounds are measured.
QByteArray ToneOf(qint64 ms)
{
    return BeepSamples({ToneRun{0, ms, 1}}, Rate);
}

std::string Lengths(const std::vector<double>& tones)
{
    std::string text;
    for (const double ms : tones) {
        text += (text.empty() ? "" : ", ") + std::to_string(std::lround(ms)) + " ms";
    }
    return text.empty() ? "nothing" : text;
}

TEST(HeardSound, EverySoundPlaysToItsEnd)
{
    // Has to come before the first beep, since its constructor points this process's sound client
    // at the test's server.
    SoundServer server;
    if (!server.Ready()) {
        GTEST_SKIP() << "no sound server for the test: " << server.Why().toStdString();
    }
    {
        // A trial run in its own block: if a tone from pacat is not recorded, the fault lies in
        // the surroundings and the test is skipped, not failed.
        Recording recording(server);
        QProcess player;
        player.setProcessEnvironment(server.Environment());
        player.start(QStringLiteral("pacat"), {QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                                              QStringLiteral("--channels=1"), QStringLiteral("--raw")});
        player.write(ToneOf(300));
        // The end of input lets pacat play out what it has and exit, which waitForFinished waits
        // for.
        player.closeWriteChannel();
        player.waitForFinished(5000);
        const std::vector<double> heard = HeardTones(recording.For(500));
        // 270 is nine tenths of the 300 ms played, the same lower bound the program's tones get
        // below.
        if (heard.size() != 1 || heard[0] < 270) {
            GTEST_SKIP() << "the test's sound server records nothing it plays: " << Lengths(heard);
        }
    }

    ManualClock clock;
    ScriptedRandom random;
    QtDialogs dialogs;
    Session session(clock, random, dialogs);
    // The expected length in ms: BeepMs for each beep, but never under ShortestToneMs.
    const auto tone = [](int beeps) { return double(std::max(ShortestToneMs, beeps * BeepMs)); };
    const struct {
        const char* name;
        std::function<void()> play;
        std::vector<double> sent;
    } cases[] = {
        {"the beep of a right answer", [&] { dialogs.Beep(); }, {tone(1)}},
        {"a tune of two notes", [&] { Tune(session, QStringLiteral("31")); }, {tone(2), tone(16)}},
        {"the completion tune", [&] { Tune(session, QStringLiteral("202020201")); },
         {tone(4), tone(4), tone(4), tone(4), tone(16)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recording starts before the sound and is new for each case, so no tone of the case
        // before is counted.
        Recording recording(server);
        c.play();
        double total = 0;
        for (const double ms : c.sent) {
            // Allows two pauses per tone; together with the 1500 ms added below this only sets how
            // long to listen, not what is expected.
            total += ms + 2 * TunePause.count();
        }
        const std::vector<double> heard = HeardTones(recording.For(int(total) + 1500));
        std::cout << c.name << ": sent " << Lengths(c.sent) << "; heard " << Lengths(heard) << "\n";
        // Has to stop the test on a mismatch, because the loop below indexes c.sent by the tones
        // heard.
        ASSERT_EQ(heard.size(), c.sent.size()) << Lengths(heard);
        for (std::size_t i = 0; i < heard.size(); ++i) {
            // A tone of 300 ms may be heard as 270 to 320 ms: cut off by no more than a tenth, and
            // longer by at most 20 ms.
            EXPECT_GE(heard[i], 0.9 * c.sent[i]) << "tone " << i + 1;
            EXPECT_LE(heard[i], c.sent[i] + 20) << "tone " << i + 1;
        }
    }
}

// Standard error while it lives, kept in a file.
class CapturedErrors {
public:
    CapturedErrors()
    {
        // Text buffered before the capture belongs to the real standard error and must leave
        // before descriptor 2 is switched.
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = dup(2);
        // Redirects the descriptor and not just the stream, so that whatever a C library writes to
        // descriptor 2 is caught too.
        dup2(fileno(file_), 2);
    }
    ~CapturedErrors() { Release(); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    QString Text()
    {
        // Ends the capture for good: later errors go to the real standard error, and a second call
        // reads the same text again.
        Release();
        // Descriptor 2 shared its file position with file_, which therefore stands behind the last
        // text written.
        std::rewind(file_);
        QByteArray text;
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file_)) > 0;) {
            text.append(chunk, qsizetype(n));
        }
        return QString::fromLocal8Bit(text);
    }

private:
    void Release()
    {
        // Called by both Text and the destructor; saved_ at -1 marks the work as done, so the
        // descriptor is restored and closed once.
        if (saved_ >= 0) {
            // Flushed before the switch back, so that buffered text still lands in the file.
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
    }

    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

TEST(HeardSound, WithNoSoundServerTheBeepsAreSilentSaidOnceInPlainWordsAndAtOnce)
{
    const QString library = QDir(QStringLiteral(TARVELON_SCREENS_DIR "/.."))
                                .absoluteFilePath(QString::fromLatin1(kSoundLibraryFile));
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in the process.
    // Then an earlier test has used sound, and this one could not see the first failure to
    // connect.
    if (dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_NOLOAD) != nullptr) {
        GTEST_SKIP() << "this process has played sound already (run the tests one by one, as CTest does)";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No server listens on this socket, so every attempt to connect fails.
    UseSoundDirectory(dir.path(), QStringLiteral("unix:") + dir.path() + QStringLiteral("/run/none"));
    Beeper beeper;
    CapturedErrors errors;
    QElapsedTimer took;
    took.start();
    // The waits alone take 150 ms of the 1500 allowed below, so a beep that blocked on the missing
    // server for long would show.
    for (int i = 0; i < 3; ++i) {
        beeper.Beep();
        QTest::qWait(50);
    }
    const qint64 ms = took.elapsed();
    // Taken after the time is read and before the checks, so standard error is back in place when
    // they report.
    const QString said = errors.Text();
    EXPECT_LT(ms, 1500);
    EXPECT_EQ(said.count(QStringLiteral("tarvelon: no sound")), 1) << said.toStdString();
    // Equality with the whole note also rules out any message of the sound library's own beside
    // it.
    EXPECT_EQ(said, QString::fromLatin1(Beeper::SilentNote())) << said.toStdString();
}

}  // namespace
}  // namespace tarvelon
