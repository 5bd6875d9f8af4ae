// The floor of the report's figures: reads a log line by line with getline and splits each
// line into its stamp and its text and writes the texts, as little as any report must do.
// Ends with the number of entries read.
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
    std::string text;
    long long entries = 0;
    long long stamps = 0;
    while (std::getline(in, line)) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) {
            continue;
        }
        stamps += std::stoll(line.substr(0, comma));
        const std::size_t open = line.find('"', comma);
        const std::size_t close = line.rfind('"');
        text = open != std::string::npos && close > open ? line.substr(open + 1, close - open - 1)
                                                         : std::string();
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        ++entries;
    }
    std::printf("%lld entries (stamps %lld)\n", entries, stamps);
    return 0;
}
