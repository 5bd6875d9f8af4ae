// Replaying research logs as `tarvelon report` does, on the windows' models, against the
// same replay on never-shown windows: entries read and re-executed a second, each run on a
// 4999-entry log it has never seen, whose puzzles are all different; and
// the memory held after 1000 replayed puzzles against the memory after 100 (screens closed
// must be freed).
#include "app/headlesswindows.h"
#include "app/ui/mainwindow.h"
#include "log/logclock.h"
#include "log/replay.h"
#include "log/sectionreport.h"
#include "app/ui/replaywindows.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/rememberedtranslations.h"
#include "platform/ui/focusringstyle.h"
#include "timing.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace tarvelon {
namespace {

// A research log of many puzzles: balance puzzles (level 3) played with a take-off, a wrong
// and a right guess, and algebra puzzles (level 9); with giveUps, every puzzle is given up
// at once (four entries a puzzle). From a firstPuzzle of zero or more, every puzzle's
// constant is its number counted on from firstPuzzle, so that no two puzzles are the same.
QString MakeLog(int puzzles, bool giveUps, int maxEntries, int firstPuzzle = -1)
{
    QStringList lines;
    int stamp = 0;
    auto add = [&](const QString& text) {
        lines << QStringLiteral("%1,\"%2\"").arg(stamp).arg(text);
        stamp += 300;
    };
    const QString separator(21, QLatin1Char('='));
    add(QStringLiteral("Start: 15/12/2026, 09:00:00 UTC"));
    add(QStringLiteral("Class: bench"));
    add(QStringLiteral("Students: many"));
    add(separator);
    for (int p = 0; p < puzzles && lines.size() + 12 < maxEntries; ++p) {
        const int x = 1 + p % 17;
        const int a = 1 + p % 4;
        const int d = a + 1 + p % 3;
        const int e = firstPuzzle >= 0 ? 1 + firstPuzzle + p : 1 + p % 9;
        const int c = (d - a) * x + e;
        const bool algebra = p % 3 == 2;
        const QString letter = algebra ? QStringLiteral("x") : QStringLiteral("b");
        if (!giveUps) {
            add(QStringLiteral("Level: %1").arg(algebra ? 9 : 3));
        }
        add(QStringLiteral("Solve"));
        add(QStringLiteral("Puzzle: %1%2 + %3 = %4%2 + %5").arg(a).arg(letter).arg(c).arg(d).arg(e));
        if (giveUps) {
            add(algebra ? QStringLiteral("Give up") : QStringLiteral("Give Up"));
        } else {
            if (!algebra) {
                add(QStringLiteral("Take off weights"));
                add(QStringLiteral("Entry: %1").arg(e));
            }
            add(QStringLiteral("Guess"));
            add(QStringLiteral("Entry: %1").arg(x + 1));
            add(QStringLiteral("Guess"));
            add(QStringLiteral("Entry: %1").arg(x));
            add(QStringLiteral("Continue"));
        }
        add(separator);
    }
    while (lines.size() < maxEntries - 1) {
        add(QStringLiteral("Level 3"));
    }
    add(QStringLiteral("Quit"));
    add(QString());
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString WriteLog(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

// Resident memory of this process in bytes.
double ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// Dialogs that answer nothing but the search's question, which gets `find`.
class BenchDialogs final : public Dialogs {
public:
    void Message(const QString&, const QString&) override {}
    bool RetryCancel(const QString&, const QString&) override { return false; }
    std::optional<QString> Input(const QString&, const QString&, const QString&) override
    {
        return find.isEmpty() ? std::nullopt : std::optional<QString>(find);
    }
    QString OpenFile(const QString&, const QString&, const QString&, const QString&, bool) override
    {
        return {};
    }
    QString GetDir(const QString&) override { return {}; }
    void Beep() override {}
    QString find;
};

struct Replayer {
    SystemClock system;
    LogFollowingClock clock{system};
    SeededRandom random{1};
    BenchDialogs dialogs;
    Session session{clock, random, dialogs};
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ReplayHost> host;
    std::unique_ptr<ReplayModel> replay;

    // On the windows' models (the report), or on never-shown windows (the replay window).
    explicit Replayer(bool onWindows)
    {
        session.Mode = OperatingMode::ReplayMode;
        session.SessionStartTime = system.Now();
        if (onWindows) {
            window = std::make_unique<MainWindow>(session);
            host = std::make_unique<ReplayWindows>(*window);
        } else {
            host = std::make_unique<HeadlessWindows>(session);
        }
        replay = std::make_unique<ReplayModel>(session, *host, &clock);
        replay->Start();
    }
    ~Replayer()
    {
        replay.reset();
        host.reset();
        window.reset();
    }
};

QTemporaryDir* gDir = nullptr;

// Each run: the replay loads a log no run before it has read and replays it as the report
// does; the log is written with the clock stopped. The windows are made once, as the replay
// window keeps its own while one log after another is opened.
void ReplayReport(benchmark::State& state, bool onWindows)
{
    static int logsWritten = 0;
    qint64 entries = 0;
    int sections = 0;
    // The report's workers look the models' texts up once, as the command does; the replay
    // window follows the translators.
    std::optional<RememberedTranslations> translations;
    if (!onWindows) {
        translations.emplace();
    }
    Replayer r(onWindows);
    for (auto _ : state) {
        state.PauseTiming();
        const int first = 2000 * logsWritten++;
        const QString path = WriteLog(*gDir, QStringLiteral("cold%1.txt").arg(logsWritten),
                                      MakeLog(2000, false, 4999, first));
        state.ResumeTiming();
        r.replay->LoadLog(path);
        const auto rows = ReplaySections(r.replay->Player());
        benchmark::DoNotOptimize(rows.data());
        entries += r.replay->EntryCount();
        sections = r.replay->Sections().SectionCount;
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(entries);
    state.counters["sections"] = sections;
}
void BM_ReportOnModels(benchmark::State& state) { ReplayReport(state, false); }
void BM_ReplayOnWindows(benchmark::State& state) { ReplayReport(state, true); }
BENCHMARK(BM_ReportOnModels)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReplayOnWindows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Memory after 100 and after 1000 replayed puzzles of one long replay.
void MemoryCheck()
{
    Replayer r(false);
    const QString path = WriteLog(*gDir, QStringLiteral("thousand.txt"), MakeLog(1000, true, 4999));
    r.replay->LoadLog(path);
    r.replay->ResetReplay();
    double after100 = 0, after1000 = 0;
    // Puzzles are counted as they start; the log has more of them than there are sections.
    int done = 0;
    r.replay->Player().StepDone = [&](int entry, bool) {
        if (!r.replay->Log().LogTexts[entry].startsWith(QLatin1String("Puzzle: "))) {
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++done;
        if (done == 101) {
            after100 = ResidentBytes();
        } else if (done == 1000) {
            after1000 = ResidentBytes();
        }
    };
    while (r.replay->NextEntry() < r.replay->EntryCount()) {
        r.replay->RStepButton_Click();
    }
    const double growth = (after1000 - after100) / (1024.0 * 1024.0);
    std::printf("memory: %.1f MB after 100 puzzles, %.1f MB after 1000 puzzles: %+.1f MB "
                "(goal: within 10 MB) %s\n",
                after100 / (1024.0 * 1024.0), after1000 / (1024.0 * 1024.0), growth,
                (done >= 1000 && growth <= 10) ? "OK" : "FAILED");
}

// The replay window's jumps on the real windows of a 4999-entry log: to the last section by
// the list, the next and the previous section, the search for the last puzzle, and the
// recording's jump to the log's last entry; each against the goal of 100 ms and beside
// stepping from the first entry to the last section.
void JumpCheck()
{
    Replayer r(true);
    const QString path = WriteLog(*gDir, QStringLiteral("jumps.txt"), MakeLog(2000, false, 4999, 0));
    auto timed = [](const auto& jump) {
        const long long start = MonotonicNanoseconds();
        jump();
        QCoreApplication::processEvents();
        return double(MonotonicNanoseconds() - start) / 1e6;
    };
    const double plain = timed([&] { r.replay->LoadLog(path); });
    // As the program opens a log: what stepping leaves at each section is worked out with it.
    r.replay->SectionStarts = SectionStarts;
    const double loaded = timed([&] { r.replay->LoadLog(path); });
    std::printf("replay, loading the log: %.1f ms, of which %.1f ms working out what stepping "
                "leaves at each section\n", loaded, loaded - plain);
    const int last = r.replay->Sections().SectionCount;
    auto line = [](const char* what, double ms) {
        std::printf("replay jump, %s: %.1f ms (goal within 100 ms: %s)\n", what, ms,
                    ms <= 100 ? "OK" : "NOT MET");
    };
    r.replay->ResetReplay();
    line("the list, to the last section", timed([&] { r.replay->PuzzleScroll_Change(last); }));
    line("previous section", timed([&] { r.replay->PuzzleScroll_Change(last - 1); }));
    line("next section", timed([&] { r.replay->PuzzleScroll_Change(last); }));
    r.replay->ResetReplay();
    r.dialogs.find = r.replay->Log().LogTexts[r.replay->Sections().SectionStart[last - 1] + 3];
    line("the search, to the last puzzle", timed([&] { r.replay->FindButton_Click(); }));
    r.replay->ResetReplay();
    line("to the log's last entry", timed([&] { r.replay->GoToEntry(r.replay->EntryCount() - 1); }));
    r.replay->ResetReplay();
    const double stepped = timed([&] {
        while (r.replay->PuzzleNum() < last && r.replay->NextEntry() < r.replay->EntryCount()) {
            r.replay->RStepButton_Click();
        }
    });
    std::printf("replay, stepping from the first entry to the last section (for comparison): "
                "%.1f ms, %d entries\n", stepped, r.replay->Sections().SectionStart[last]);
}

}  // namespace
}  // namespace tarvelon

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    // The windows wear the program's own style, as in the program.
    tarvelon::UseFocusRingStyle();
    QTemporaryDir dir;
    tarvelon::gDir = &dir;
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--write-log")) {
        // Only writes a log to standard output, for timing the command itself: 4999 entries,
        // or as many as the next argument says.
        const int entries = argc > 2 ? std::atoi(argv[2]) : 4999;
        std::fputs(tarvelon::MakeLog(entries / 2, false, entries).toUtf8().constData(), stdout);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    tarvelon::MemoryCheck();
    tarvelon::JumpCheck();
    return 0;
}
