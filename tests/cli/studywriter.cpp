// Writes a small study for the report's end-to-end tests: three classes of three or four
// learner groups, each group playing two or three sessions on days one after the other, each
// session a log of its own that starts at the level the one before ended on.
//
//   report_studywriter FOLDER
//
// The logs go to FOLDER/CLASS/GROUP-N.txt; the same seeds give the same study every time.
#include "scriptedclass.h"
#include "session/scoring.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Group {
    const char* className;
    const char* students;
    int sessions;
};

constexpr Group kGroups[] = {
    {"7a", "Ann and Bo", 3},   {"7a", "Cy", 2},         {"7a", "Dee and Eli", 2},
    {"7b", "Fay", 3},          {"7b", "Gus and Hana", 2}, {"7b", "Ivo", 2},
    {"7b", "Jo and Kim", 3},   {"8c", "Lea", 2},        {"8c", "Max and Noor", 3},
    {"8c", "Ola", 2},
};

// The log with its "Start: " entry moved to the given day at nine, in UTC.
QByteArray StartedOn(const QByteArray& log, int day, int minute)
{
    qsizetype end = log.indexOf('\n');
    end -= end > 0 && log[end - 1] == '\r';
    const QByteArray start = QStringLiteral("0,\"Start: %1 Dec 2026, 09:%2:00 UTC\"")
                                 .arg(day)
                                 .arg(minute, 2, 10, QLatin1Char('0'))
                                 .toUtf8();
    return end < 0 || !log.startsWith("0,\"Start: ") ? log : start + log.mid(end);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: report_studywriter FOLDER\n");
        return 2;
    }
    tarvelon::TunePause = std::chrono::milliseconds(0);
    std::uint64_t seed = 7;
    int index = 0;
    for (const Group& group : kGroups) {
        const QString folder = args[1] + QLatin1Char('/') + QLatin1String(group.className);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "report_studywriter: cannot make %s\n", qPrintable(folder));
            return 1;
        }
        int level = 1;
        for (int s = 1; s <= group.sessions; ++s) {
            tarvelon::testing::ScriptedClassOptions options;
            options.seed = ++seed;
            options.className = QLatin1String(group.className);
            options.students = QString::fromUtf8(group.students);
            options.startLevel = level;
            options.puzzles = 12 + int(seed * 7 % 13);
            QTemporaryDir dir;
            const tarvelon::testing::ScriptedClassResult played =
                tarvelon::testing::PlayScriptedClass(dir.path(), options);
            level = std::max(1, played.level);
            QFile in(played.log);
            QFile out(folder + QStringLiteral("/%1-%2.txt").arg(QString::fromUtf8(group.students).section(u' ', 0, 0)).arg(s));
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(StartedOn(in.readAll(), 13 + s, index % 50)) < 0) {
                std::fprintf(stderr, "report_studywriter: cannot write %s\n", qPrintable(out.fileName()));
                return 1;
            }
        }
        ++index;
    }
    return 0;
}
