#include "cli/logsinflight.h"

#include <algorithm>

namespace tarvelon::cli {

// Workers, from --jobs or one a core, never more than there are logs.
int JobCount(int asked, qsizetype logs)
{
    return std::max(1, std::min<int>(asked > 0 ? asked : QThread::idealThreadCount(), int(logs)));
}

}  // namespace tarvelon::cli
