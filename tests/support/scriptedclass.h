// A class at work in research mode, played on the windows' models with seeded choices: it
// solves, takes weights and barrels off, subtracts and adds, guesses wrong and right, types
// equations of its own, looks at the About box and gives up now and then. The log it writes
// feeds the replay's differential tests and benchmarks.
#pragma once

#include <QString>
#include <cstdint>

namespace tarvelon::testing {

struct ScriptedClassOptions {
    int puzzles = 100;
    std::uint64_t seed = 1;
    QString className = QStringLiteral("4a");
    QString students = QStringLiteral("Ann and Bo");
    int startLevel = 1;
    bool typesEquations = true;  // false: "Solve a puzzle" every time
    QString language = QStringLiteral("en");  // the session's language (word problems, messages)
};

struct ScriptedClassResult {
    QString log;        // the path of the log written ("logfile.txt" in the directory)
    int score = 0;      // the class's standing when it quit
    int level = 0;
};

// Plays the class in directory dir (the program's directory).
ScriptedClassResult PlayScriptedClass(const QString& dir, const ScriptedClassOptions& options);

}  // namespace tarvelon::testing
