// The floor of the report's figures: reads a log line by line with getline, splits each line
// at its first comma and writes the text after it, as little as any report must do. Ends
// with the number of entries read.
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_floor LOG\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "report_floor: cannot read %s\n", argv[1]);
        return 2;
    }
    std::string line;
    long long entries = 0;
    while (std::getline(in, line)) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) {
            continue;
        }
        std::fwrite(line.data() + comma + 1, 1, line.size() - comma - 1, stdout);
        std::fputc('\n', stdout);
        ++entries;
    }
    std::printf("%lld entries\n", entries);
    return 0;
}
