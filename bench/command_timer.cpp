// Runs a floor command and a program's command in turn, each many times, and prints the
// median time from exec to exit of each, their ratio and whether it meets the goal.
//
// usage: command_timer RUNS GOAL FLOOR_NAME FLOOR_INPUT PROGRAM_NAME PROGRAM_INPUT
//                      FLOOR_COMMAND... -- PROGRAM_COMMAND...
// Each INPUT is the file the command reads as standard input, or - for none; GOAL is the
// greatest ratio that meets the goal, or - for a ratio shown for reference.
#include "timing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Milliseconds from fork to the end of the command; negative when it did not end by itself
// with status 0 or 1 (a command that rejects one of its inputs ends with 1).
double RunOnce(const std::vector<char*>& command, const char* input)
{
    const long long start = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(std::strcmp(input, "-") == 0 ? "/dev/null" : input, O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execv(command[0], command.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const long long end = MonotonicNanoseconds();
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        return -1;
    }
    return (end - start) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 10) {
        std::fprintf(stderr, "usage: command_timer RUNS GOAL FLOOR_NAME FLOOR_INPUT PROGRAM_NAME "
                             "PROGRAM_INPUT FLOOR_COMMAND... -- PROGRAM_COMMAND...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const bool hasGoal = std::strcmp(argv[2], "-") != 0;
    const double goal = std::atof(argv[2]);
    const char* names[] = {argv[3], argv[5]};
    const char* inputs[] = {argv[4], argv[6]};
    std::vector<char*> commands[2];
    int which = 0;
    for (int i = 7; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && which == 0) {
            which = 1;
        } else {
            commands[which].push_back(argv[i]);
        }
    }
    if (commands[0].empty() || commands[1].empty()) {
        std::fprintf(stderr, "command_timer: give both commands, separated by --\n");
        return 2;
    }
    for (auto& command : commands) {
        command.push_back(nullptr);
    }

    // One run of each first, to warm the file cache; then they take turns.
    std::vector<double> times[2];
    for (int i = -1; i < runs; ++i) {
        for (int c = 0; c < 2; ++c) {
            const double ms = RunOnce(commands[c], inputs[c]);
            if (ms < 0) {
                std::fprintf(stderr, "command_timer: %s failed\n", commands[c][0]);
                return 1;
            }
            if (i >= 0) {
                times[c].push_back(ms);
            }
        }
    }
    const double floor = Median(times[0]);
    const double program = Median(times[1]);
    std::printf("%-44s %9.2f ms   (median of %d runs)\n", names[0], floor, runs);
    std::printf("%-44s %9.2f ms\n", names[1], program);
    if (hasGoal) {
        std::printf("%-44s %9.2fx     (goal <= %.2fx: %s)\n", "ratio", program / floor, goal,
                    program / floor <= goal ? "met" : "MISSED");
    } else {
        std::printf("%-44s %9.2fx     (for reference)\n", "ratio", program / floor);
    }
    return 0;
}
