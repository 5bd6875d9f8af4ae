// The peer of `tarvelon simplify` reading standard input: GiNaC parses each line (implicit
// multiplication written out), expands it and prints the result, or the parser's error.
#include <ginac/ginac.h>

#include <iostream>
#include <string>

int main()
{
    std::ios::sync_with_stdio(false);
    GiNaC::parser reader;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << line << " = ";
        try {
            std::cout << reader(line).expand() << '\n';
        } catch (const std::exception& error) {
            std::cout << "failed: " << error.what() << '\n';
        }
    }
    return 0;
}
