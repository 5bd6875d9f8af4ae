// POSIX streams have no text mode, and a desktop gives a program no terminal of its own.
#include "platform/console.h"

namespace tarvelon {

void UseBinaryOutput() {}

void ReleaseOwnConsole() {}

}  // namespace tarvelon
