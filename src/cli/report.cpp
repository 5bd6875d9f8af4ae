// tarvelon report: replays a research log on the windows' models, without a display, and
// prints one row per section with its level, puzzle, outcome, costly tries, seconds, score
// and level.
#include "cli/commands.h"

#include "app/headlesswindows.h"
#include "log/logclock.h"
#include "log/sectionreport.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/unattendeddialogs.h"
#include "session/session.h"

#include <QFile>
#include <QFileInfo>

namespace tarvelon::cli {

namespace {

enum class Format { Human, Json, Csv };

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void PrintJson(QTextStream& out, const QString& path, const ReplayModel& replay,
               const std::vector<SectionRow>& rows)
{
    out << "{\"log\": " << JsonString(path) << ", \"date\": " << JsonString(replay.SessionDate)
        << ", \"students\": " << JsonString(replay.Students)
        << ", \"sections\": " << replay.Sections.SectionCount << "}\n";
    for (const SectionRow& row : rows) {
        out << "{\"section\": " << row.section << ", \"level\": " << row.level
            << ", \"puzzle\": " << JsonString(row.puzzle) << ", \"outcome\": "
            << JsonString(row.outcome) << ", \"tries\": " << row.tries
            << ", \"seconds\": " << row.seconds << ", \"score\": " << row.score
            << ", \"level_after\": " << row.levelAfter << "}\n";
    }
}

void PrintCsv(QTextStream& out, const std::vector<SectionRow>& rows)
{
    out << "section,level,puzzle,outcome,tries,seconds,score,level_after\n";
    for (const SectionRow& row : rows) {
        out << row.section << ',' << row.level << ',' << CsvField(row.puzzle) << ','
            << row.outcome << ',' << row.tries << ',' << row.seconds << ',' << row.score << ','
            << row.levelAfter << '\n';
    }
}

void PrintHuman(QTextStream& out, const QString& path, const ReplayModel& replay,
                const std::vector<SectionRow>& rows)
{
    out << "Log:      " << path << '\n';
    out << "Date:     " << (replay.SessionDate.isEmpty() ? QStringLiteral("Unknown date")
                                                         : replay.SessionDate)
        << '\n';
    out << "Students: " << replay.Students << '\n';
    out << "Sections: " << replay.Sections.SectionCount << "\n\n";
    if (rows.empty()) {
        return;
    }
    qsizetype puzzleWidth = 6;
    for (const SectionRow& row : rows) {
        puzzleWidth = std::max(puzzleWidth, std::min<qsizetype>(row.puzzle.size(), 40));
    }
    auto shortened = [](const QString& text) {
        return text.size() <= 40 ? text : text.left(39) + QChar(0x2026);
    };
    out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
               .arg(QStringLiteral("Section"), 7)
               .arg(QStringLiteral("Level"), 5)
               .arg(QStringLiteral("Puzzle"), -int(puzzleWidth))
               .arg(QStringLiteral("Outcome"), -7)
               .arg(QStringLiteral("Tries"), 5)
               .arg(QStringLiteral("Seconds"), 7)
               .arg(QStringLiteral("Score"), 5)
               .arg(QStringLiteral("Level after"));
    for (const SectionRow& row : rows) {
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
                   .arg(row.section, 7)
                   .arg(row.level, 5)
                   .arg(shortened(row.puzzle), -int(puzzleWidth))
                   .arg(row.outcome, -7)
                   .arg(row.tries, 5)
                   .arg(row.seconds, 7)
                   .arg(row.score, 5)
                   .arg(row.levelAfter, 11);
    }
}

}  // namespace

int Report(const QStringList& args, Streams& io)
{
    Format format = Format::Human;
    QString path;
    bool optionsEnded = false;
    for (const QString& arg : args) {
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == QLatin1String("--json") || arg == QLatin1String("--csv"))) {
            const Format chosen = arg == QLatin1String("--json") ? Format::Json : Format::Csv;
            if (format != Format::Human && format != chosen) {
                io.err << "tarvelon report: choose one of --json and --csv\n";
                return 2;
            }
            format = chosen;
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--"))) {
            io.err << "tarvelon report: unknown option " << arg << '\n';
            return 2;
        } else if (path.isEmpty()) {
            path = arg;
        } else {
            io.err << "tarvelon report: give one log file\n";
            return 2;
        }
    }
    if (path.isEmpty()) {
        io.err << "usage: tarvelon report [--json | --csv] LOG\n";
        return 2;
    }
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        io.err << "tarvelon report: cannot read " << path << ": " << probe.errorString() << '\n';
        return 2;
    }
    probe.close();

    SystemClock system;
    LogFollowingClock clock(system);
    SeededRandom random(1);
    UnattendedDialogs dialogs;
    Session session(clock, random, dialogs);
    session.Mode = OperatingMode::ReplayMode;
    session.SessionStartTime = system.Now();
    session.EndProgram = [](int) {};
    std::vector<SectionRow> rows;
    QString date, students;
    {
        HeadlessWindows windows(session);
        ReplayModel replay(session, windows, &clock);
        replay.Start();
        if (!replay.LoadLog(path)) {
            io.err << "tarvelon report: cannot read " << path << '\n';
            return 2;
        }
        // What the window would have told the researcher (lines that could not be read).
        const QStringList loadMessages = dialogs.messages;
        const QString shown = QFileInfo(path).absoluteFilePath();
        rows = ReplaySections(replay, session);
        switch (format) {
        case Format::Json:
            PrintJson(io.out, shown, replay, rows);
            break;
        case Format::Csv:
            PrintCsv(io.out, rows);
            break;
        case Format::Human:
            PrintHuman(io.out, shown, replay, rows);
            break;
        }
        io.out.flush();
        replay.Start();
        for (const QString& message : loadMessages) {
            io.err << "tarvelon report: " << path << ": " << message << '\n';
        }
        if (!loadMessages.isEmpty()) {
            return 1;
        }
    }
    return 0;
}

}  // namespace tarvelon::cli
