// Runs the start-up programs in turn, each many times, and prints for each the median time
// from exec to its first painted frame and its peak resident memory, with TARVELON's ratios
// to the floor with a label (the goals) and to the bare floor.
//
// usage: startup_launcher RUNS PROBE FLOOR LABEL_FLOOR PROGRAM [ARGUMENT...]
// The floors print their first frame themselves; PROGRAM runs with PROBE preloaded, which
// prints the main menu's.
#include "timing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    double megabytes = 0;
    bool ok = false;
};

struct Program {
    std::vector<char*> command;  // ends with a null
    const char* preload = nullptr;
};

Run RunOnce(const Program& program)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {};
    }
    const long long start = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (program.preload != nullptr) {
            setenv("LD_PRELOAD", program.preload, 1);
        }
        execv(program.command[0], program.command.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    const long long painted = std::atoll(output.c_str());
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > start;
    run.milliseconds = (painted - start) / 1e6;
    run.megabytes = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: startup_launcher RUNS PROBE FLOOR LABEL_FLOOR PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Program> programs(3);
    programs[0].command = {argv[3], nullptr};
    programs[1].command = {argv[4], nullptr};
    programs[2].command.assign(argv + 5, argv + argc);
    programs[2].command.push_back(nullptr);
    programs[2].preload = argv[2];

    // One run of each first, to warm the file cache; then they take turns.
    for (const auto& program : programs) {
        RunOnce(program);
    }
    std::vector<std::vector<double>> times(programs.size()), memory(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (size_t p = 0; p < programs.size(); ++p) {
            const Run run = RunOnce(programs[p]);
            if (!run.ok) {
                std::fprintf(stderr, "startup: %s did not report its first frame\n", programs[p].command[0]);
                return 1;
            }
            times[p].push_back(run.milliseconds);
            memory[p].push_back(run.megabytes);
        }
    }
    const char* names[] = {"floor (QMainWindow + QMdiArea)", "floor + one label", "tarvelon (standard mode)"};
    std::printf("%-34s %11s %10s   (median of %d runs)\n", "", "first frame", "peak RSS", runs);
    for (size_t p = 0; p < programs.size(); ++p) {
        std::printf("%-34s %8.1f ms %7.1f MB\n", names[p], Median(times[p]), Median(memory[p]));
    }
    const auto ratio = [&](size_t floor, const std::vector<std::vector<double>>& figures) {
        return Median(figures[2]) / Median(figures[floor]);
    };
    std::printf("%-34s %10.2fx %9.2fx\n", "tarvelon / bare floor", ratio(0, times), ratio(0, memory));
    const double timeRatio = ratio(1, times);
    const double memoryRatio = ratio(1, memory);
    std::printf("%-34s %10.2fx %9.2fx   (goals: time <= 1.30x %s, memory <= 1.30x %s)\n",
                "tarvelon / floor + label", timeRatio, memoryRatio, timeRatio <= 1.3 ? "met" : "MISSED",
                memoryRatio <= 1.3 ? "met" : "MISSED");
    return 0;
}
