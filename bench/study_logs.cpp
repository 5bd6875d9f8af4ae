// Writes the logs of a generated study: each the log of a scripted class (see
// tests/support/scriptedclass.h) played with a seed of its own, so that the logs differ in
// their puzzles, levels, mistakes and length as the logs of a real study do. Each class plays
// as many puzzles as take it to about ENTRIES entries at the rate of the classes before it.
//
// The logs belong to as many learners as there are logs, or to LEARNERS, log i to learner
// i modulo LEARNERS (the learner's later sessions).
//
// usage: study_logs FOLDER LOGS ENTRIES [LEARNERS]
#include "scriptedclass.h"
#include "session/scoring.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

qint64 LinesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return file.readAll().count('\n');
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fprintf(stderr, "usage: study_logs FOLDER LOGS ENTRIES [LEARNERS]\n");
        return 2;
    }
    const QString folder = args[1];
    const int logs = args[2].toInt();
    const int entries = args[3].toInt();
    const int learners = args.size() == 5 ? args[4].toInt() : logs;
    if (logs < 1 || entries < 10 || learners < 1 || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "study_logs: LOGS and LEARNERS must be at least 1, ENTRIES at least "
                             "10, FOLDER writable\n");
        return 2;
    }
    // The tunes of a level change are not waited for.
    tarvelon::TunePause = std::chrono::milliseconds(0);
    static const char* const students[] = {"Ann and Bo", "Cy", "Dee, Eli and Fay", "Gus",
                                           "Hana and Ivo", "Jo"};
    qint64 written = 0;
    qint64 played = 0;
    for (int i = 0; i < logs; ++i) {
        tarvelon::testing::ScriptedClassOptions options;
        options.seed = 1000 + std::uint64_t(i);
        // A learner is a class and its students: the students' names carry the learner's number.
        const int learner = i % learners;
        options.className = QStringLiteral("%1%2").arg(4 + learner % 3).arg(QChar(u'a' + learner % 5));
        options.students = QStringLiteral("%1 %2")
                               .arg(QString::fromUtf8(students[learner % std::size(students)]))
                               .arg(learner + 1);
        // About twelve and a half entries a puzzle until the classes before tell better.
        const double perPuzzle = played > 0 ? double(written) / double(played) : 12.5;
        options.puzzles = std::max(1, int(entries / perPuzzle + 0.5));
        QTemporaryDir dir;
        const QString log = tarvelon::testing::PlayScriptedClass(dir.path(), options).log;
        written += LinesOf(log);
        played += options.puzzles;
        const QString name = folder + QStringLiteral("/log%1.txt").arg(i, 5, 10, QLatin1Char('0'));
        QFile::remove(name);
        if (!QFile::copy(log, name)) {
            std::fprintf(stderr, "study_logs: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
