// Writes a research log of ENTRIES entries whose puzzles are all different, for measuring the
// report where no memo of earlier puzzles can help: balance puzzles (level 3) played with a
// take-off, a wrong and a right guess, and algebra puzzles (level 9) with a wrong and a right
// guess, each puzzle's constant the number of the puzzle. Streams to standard output, so any
// length costs no memory.
//
// usage: unique_log ENTRIES
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

long long gStamp = 0;
long long gStep = 300;  // milliseconds between entries
long long gWritten = 0;

void Add(const char* format, long long a = 0, long long b = 0, long long c = 0, long long d = 0,
         long long e = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c, d, e);
    std::printf("%lld,\"%s\"\r\n", gStamp, text);
    gStamp += gStep;
    ++gWritten;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long entries = argc == 2 ? std::atoll(argv[1]) : 0;
    if (entries < 20) {
        std::fprintf(stderr, "usage: unique_log ENTRIES (at least 20)\n");
        return 2;
    }
    // A log's stamps stay under 2^31 milliseconds: a longer log has its entries closer.
    gStep = std::min(300LL, 2'000'000'000LL / entries);
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    Add("Start: 15/12/2026, 09:00:00 UTC");
    Add("Class: bench");
    Add("Students: many");
    Add("=====================");
    for (long long p = 0; gWritten + 14 < entries; ++p) {
        const long long x = 1 + p % 17;
        const long long a = 1 + p % 4;
        const long long d = a + 1 + p % 3;
        const long long e = 1 + p;  // never the same twice
        const long long c = (d - a) * x + e;
        const bool algebra = p % 3 == 2;
        Add("Level: %lld", algebra ? 9 : 3);
        Add("Solve");
        if (algebra) {
            Add("Puzzle: %lldx + %lld = %lldx + %lld", a, c, d, e);
        } else {
            Add("Puzzle: %lldb + %lld = %lldb + %lld", a, c, d, e);
            Add("Take off weights");
            Add("Entry: %lld", e);
        }
        Add("Guess");
        Add("Entry: %lld", x + 1);
        Add("Guess");
        Add("Entry: %lld", x);
        Add("Continue");
        Add("=====================");
    }
    while (gWritten < entries - 1) {
        Add("Level 3");
    }
    Add("Quit");
    return 0;
}
