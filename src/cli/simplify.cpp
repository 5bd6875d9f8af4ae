// tarvelon simplify: not built yet; this placeholder says so instead of pretending.
#include "cli/commands.h"

namespace tarvelon::cli {

int Simplify(const QStringList&, Streams& io)
{
    io.err << "tarvelon simplify: this command is not available in this build yet\n";
    return 2;
}

}  // namespace tarvelon::cli
