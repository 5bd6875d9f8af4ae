// What `tarvelon --print-config` tells an administrator: which settings file a run reads and
// where its research log goes.
#pragma once

#include "app/home.h"
#include "app/startoptions.h"
#include "platform/clock.h"

#include <QString>

namespace tarvelon {

// The folders searched for tarvelon.ini, the file read (or that none was), the feedback
// switch, and the research log's folder and name with its placeholders filled in as a
// session starting at clock.Now() would have them, the mode and language a run with the
// options would use, and the values the administrator locked, each with its file. Nothing is
// written and nobody is asked. Sets failed when the settings file could not be read.
QString ConfigurationText(const Home& home, Clock& clock, bool& failed, const StartOptions& options = {});

}  // namespace tarvelon
