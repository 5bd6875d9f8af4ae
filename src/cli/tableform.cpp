// The table for people: each log's name, a line for each session it holds (class, students,
// start) with that session's sections in aligned columns under it, and a footing with the
// counts of sections and entries.
#include "cli/reportwriters.h"

namespace tarvelon::cli {

namespace {

class TableWriter final : public RowWriter {
public:
    void Section(const LogIdentity& who, const SectionRow& row, QString& out) override
    {
        Head(who, out);
        if (rows_++ == 0 || who.session != session_) {
            if (rows_ > 1) {
                out += QLatin1Char('\n');
            }
            Session(who, out);
            out += QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
                       .arg(QStringLiteral("Section"), 7)
                       .arg(QStringLiteral("Level"), 5)
                       .arg(QStringLiteral("Puzzle"), -40)
                       .arg(QStringLiteral("Outcome"), -7)
                       .arg(QStringLiteral("Tries"), 5)
                       .arg(QStringLiteral("Seconds"), 7)
                       .arg(QStringLiteral("Score"), 5)
                       .arg(QStringLiteral("Level after"));
        }
        const QString puzzle =
            row.puzzle.size() <= 40 ? row.puzzle : row.puzzle.left(39) + QChar(0x2026);
        out += QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
                   .arg(row.section, 7)
                   .arg(row.level, 5)
                   .arg(puzzle, -40)
                   .arg(Word(row.outcome), -7)
                   .arg(row.tries, 5)
                   .arg(row.seconds, 7)
                   .arg(row.score, 5)
                   .arg(row.levelAfter, 11);
    }

    void End(const LogSummary& summary, QString& out) override
    {
        Head(summary.identity, out);
        if (rows_ == 0) {
            Session(summary.identity, out);
        }
        out += QStringLiteral("\nSections: %1, entries: %2\n\n")
                   .arg(summary.sections)
                   .arg(summary.entries);
    }

private:
    // The log's name, once, before its first session.
    void Head(const LogIdentity& who, QString& out)
    {
        if (headed_) {
            return;
        }
        headed_ = true;
        out += QStringLiteral("Log:      ") + who.log + QStringLiteral("\n\n");
    }

    // The line that opens a session's rows.
    void Session(const LogIdentity& who, QString& out)
    {
        session_ = who.session;
        out += QStringLiteral("Session %1  Class: %2  Students: %3  Started: %4\n")
                   .arg(who.session)
                   .arg(who.className, who.students,
                        who.started.isEmpty() ? QStringLiteral("unknown") : who.started);
    }

    bool headed_ = false;
    int rows_ = 0;
    int session_ = 0;
};

}  // namespace

std::unique_ptr<RowWriter> MakeTableWriter()
{
    return std::make_unique<TableWriter>();
}

}  // namespace tarvelon::cli
