// Standard output's write errors: a form whose output could not be written ends with status 2
// and says why, rather than report success.
#pragma once

#include "cli/commands.h"

namespace tarvelon::cli {

// True once anything written to io.out has failed to reach its device. Long outputs ask this
// as they go and stop early.
bool OutputFailed(Streams& io);

// The end of every form: flushes io.out and returns status, or, when the output could not be
// written, prints "tarvelon: write error: REASON" to io.err and returns 2.
int FinishOutput(Streams& io, int status);

}  // namespace tarvelon::cli
