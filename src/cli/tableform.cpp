// The table for people: each log's names and start, its sections in aligned columns, and a
// footing with the counts of sections and entries.
#include "cli/reportwriters.h"

namespace tarvelon::cli {

namespace {

class TableWriter final : public RowWriter {
public:
    void Section(const LogIdentity& who, const SectionRow& row, QString& out) override
    {
        Head(who, out);
        if (rows_++ == 0) {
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
                   .arg(row.outcome, -7)
                   .arg(row.tries, 5)
                   .arg(row.seconds, 7)
                   .arg(row.score, 5)
                   .arg(row.levelAfter, 11);
    }

    void End(const LogSummary& summary, QString& out) override
    {
        Head(summary.identity, out);
        out += QStringLiteral("%1Sections: %2, entries: %3\n\n")
                   .arg(rows_ > 0 ? QStringLiteral("\n") : QString())
                   .arg(summary.sections)
                   .arg(summary.entries);
    }

private:
    // The log's names and start, once, before its first row or its footing.
    void Head(const LogIdentity& who, QString& out)
    {
        if (headed_) {
            return;
        }
        headed_ = true;
        out += QStringLiteral("Log:      ") + who.log + QLatin1Char('\n');
        out += QStringLiteral("Class:    ") + who.className + QLatin1Char('\n');
        out += QStringLiteral("Students: ") + who.students + QLatin1Char('\n');
        out += QStringLiteral("Started:  ") +
               (who.started.isEmpty() ? QStringLiteral("unknown") : who.started) +
               QStringLiteral("\n\n");
    }

    bool headed_ = false;
    int rows_ = 0;
};

}  // namespace

std::unique_ptr<RowWriter> MakeTableWriter()
{
    return std::make_unique<TableWriter>();
}

}  // namespace tarvelon::cli
