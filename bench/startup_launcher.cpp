// Runs the start-up programs in turn, each many times, and prints for each the median time
// from exec to its first painted frame and its peak resident memory, with TARVELON's ratios
// to the floor program's. An optional third program (the floor with one label) is shown for
// reference.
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

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Run {
    double milliseconds = 0;
    double megabytes = 0;
    bool ok = false;
};

Run RunOnce(const std::string& program)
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
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_launcher FLOOR PROGRAM [RUNS [REFERENCE]]\n");
        return 2;
    }
    std::vector<std::string> programs = {argv[1], argv[2]};
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    if (argc > 4) {
        programs.push_back(argv[4]);
    }

    // One run of each first, to warm the file cache; then they take turns.
    for (const auto& program : programs) {
        RunOnce(program);
    }
    std::vector<std::vector<double>> times(programs.size()), memory(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (size_t p = 0; p < programs.size(); ++p) {
            const Run run = RunOnce(programs[p]);
            if (!run.ok) {
                std::fprintf(stderr, "startup: %s did not report its first frame\n", programs[p].c_str());
                return 1;
            }
            times[p].push_back(run.milliseconds);
            memory[p].push_back(run.megabytes);
        }
    }
    const char* names[] = {"floor (QMainWindow + QMdiArea)", "tarvelon (standard mode)",
                           "reference: floor + one label"};
    std::printf("%-34s %11s %10s   (median of %d runs)\n", "", "first frame", "peak RSS", runs);
    for (size_t p = 0; p < programs.size(); ++p) {
        std::printf("%-34s %8.1f ms %7.1f MB\n", names[p], Median(times[p]), Median(memory[p]));
    }
    const double timeRatio = Median(times[1]) / Median(times[0]);
    const double memoryRatio = Median(memory[1]) / Median(memory[0]);
    std::printf("%-34s %10.2fx %9.2fx   (goals: time <= 1.50x %s, memory <= 1.30x %s)\n",
                "tarvelon / floor", timeRatio, memoryRatio, timeRatio <= 1.5 ? "met" : "MISSED",
                memoryRatio <= 1.3 ? "met" : "MISSED");
    return 0;
}
