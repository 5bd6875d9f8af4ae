// POSIX streams have no text mode, a desktop gives a program no terminal of its own, and a
// process ends as usual.
#include "platform/console.h"

#include <cstdlib>

namespace tarvelon {

void UseBinaryOutput() {}

void ReleaseOwnConsole() {}

void EndProcess(int status)
{
    std::exit(status);
}

}  // namespace tarvelon
