// The table for people: each log's name, a line for each session it holds (class, students,
// start) with that session's sections in aligned columns under it, and a footing with the
// counts of sections and entries. Its columns are some of the declared section columns, each
// read by the column's own reader and laid out in a width of its own.
#include "cli/reportcolumns.h"
#include "cli/reportwriters.h"

#include <algorithm>
#include <array>

namespace tarvelon::cli {

namespace {

// A column of the table: the declared column it shows, its heading and its width (below 0:
// aligned left); a longer value overflows it, but a cut column's text is cut to the width, its
// last character an ellipsis.
struct TableColumn {
    const char* column;
    const char* heading;
    int width;
    bool cut = false;
};

constexpr std::array<TableColumn, 8> kTableColumns{{
    {"section", "Section", 7},
    {"level", "Level", 5},
    {"puzzle", "Puzzle", -40, true},
    {"outcome", "Outcome", -7},
    {"tries", "Tries", 5},
    {"seconds", "Seconds", 7},
    {"score", "Score", 5},
    {"level_after", "Level after", 11},
}};

// A field's value as the table prints it.
class CellText final : public FieldSink {
public:
    void Text(QStringView text) override { value = text.toString(); }
    void Number(int number) override { value = QString::number(number); }
    void Digits(QStringView digits) override { value = digits.toString(); }
    void Missing() override { value.clear(); }

    QString value;
};

// The declared section columns the table shows, in its order.
std::array<const Column<SectionRow>*, kTableColumns.size()> TableColumns()
{
    std::array<const Column<SectionRow>*, kTableColumns.size()> found{};
    for (std::size_t i = 0; i < kTableColumns.size(); ++i) {
        for (const Column<SectionRow>& column : SectionColumns()) {
            if (QLatin1String(column.name) == QLatin1String(kTableColumns[i].column)) {
                found[i] = &column;
            }
        }
        Q_ASSERT(found[i] != nullptr);
    }
    return found;
}

void AppendCell(QString& out, const QString& text, int width, bool cut)
{
    const qsizetype room = width < 0 ? -width : width;
    if (cut && text.size() > room) {
        out += QStringView(text).left(room - 1);
        out += QChar(0x2026);
        return;
    }
    const qsizetype pad = std::max<qsizetype>(0, room - text.size());
    if (width > 0) {
        out += QString(pad, QLatin1Char(' '));
    }
    out += text;
    if (width < 0) {
        out += QString(pad, QLatin1Char(' '));
    }
}

class TableWriter final : public RowWriter {
public:
    bool KeepsLogsWhole() const override { return true; }

    void Section(const LogIdentity& who, const SectionRow& row, QString& out) override
    {
        Head(who, out);
        if (rows_++ == 0 || who.session != session_) {
            if (rows_ > 1) {
                out += QLatin1Char('\n');
            }
            Session(who, out);
            for (std::size_t i = 0; i < kTableColumns.size(); ++i) {
                if (i > 0) {
                    out += QLatin1String("  ");
                }
                // The last heading stands as it is: it is as wide as its column.
                const bool last = i + 1 == kTableColumns.size();
                const QString heading = QString::fromLatin1(kTableColumns[i].heading);
                AppendCell(out, heading, last ? int(heading.size()) : kTableColumns[i].width, false);
            }
            out += QLatin1Char('\n');
        }
        CellText cell;
        for (std::size_t i = 0; i < kTableColumns.size(); ++i) {
            if (i > 0) {
                out += QLatin1String("  ");
            }
            columns_[i]->write(who, row, cell);
            AppendCell(out, cell.value, kTableColumns[i].width, kTableColumns[i].cut);
        }
        out += QLatin1Char('\n');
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

    const std::array<const Column<SectionRow>*, kTableColumns.size()> columns_ = TableColumns();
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
