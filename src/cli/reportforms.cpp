// What every form of `tarvelon report` shares: the choice of writer, the line before the rows
// and a log's line of the summary file.
#include "cli/reportforms.h"

#include "cli/reportcolumns.h"
#include "cli/reportwriters.h"

namespace tarvelon::cli {

// The choice between sections and steps reaches the CSV and JSON writers alone; for the other
// formats form.rows is ignored. Table leaves the switch for the last return, so that a format
// value outside the enumerators gets a table too.
std::unique_ptr<RowWriter> MakeRowWriter(Form form)
{
    const bool steps = form.rows == Rows::Steps;
    switch (form.format) {
    case Format::Csv:
        return MakeCsvWriter(steps);
    case Format::Json:
        return MakeJsonWriter(steps);
    case Format::DataShop:
        return MakeDataShopWriter();
    case Format::Codes:
        return MakeCodesWriter();
    case Format::Table:
        break;
    }
    return MakeTableWriter();
}

// The row events do nothing by default: a writer overrides those its form prints, and the rest
// leave out untouched.
void RowWriter::Section(const LogIdentity&, const SectionRow&, QString&) {}

void RowWriter::Step(const LogIdentity&, const StepRow&, QString&) {}

void RowWriter::End(const LogSummary&, QString&) {}

void RowWriter::Code(const LogIdentity&, const CodeMark&, int, int, QString&) {}

QString RowWriter::SummaryLine(const LogSummary& log)
{
    // A copy, so that a log without session rows can be given one entry, its own identity and
    // section total, and still gets a line.
    std::vector<std::pair<LogIdentity, int>> sessions = log.sessionSections;
    if (sessions.empty()) {
        sessions.emplace_back(log.identity, log.sections);
    }
    QString lines;
    for (const auto& [who, sections] : sessions) {
        QString& line = lines;
        line += QStringLiteral("{\"log\": ");
        AppendJson(line, who.log);
        line += QLatin1String(", \"session\": ");
        AppendNumber(line, who.session);
        line += QLatin1String(", \"class\": ");
        AppendJson(line, who.className);
        line += QLatin1String(", \"students\": ");
        AppendJson(line, who.students);
        line += QLatin1String(", \"learner\": ");
        AppendJson(line, who.learner);
        line += QLatin1String(", \"started\": ");
        AppendJson(line, who.started);
        // entries is a qint64, which AppendNumber's int could cut short.
        line += QLatin1String(", \"entries\": ") + QString::number(log.entries);
        line += QLatin1String(", \"sections\": ");
        // This count is the session's own, while entries belong to the whole log: two sessions in
        // a log of 100 entries give 100 on both lines, so adding up the lines would count them
        // twice.
        AppendNumber(line, sections);
        line += QLatin1String(", \"skipped_lines\": ");
        AppendNumber(line, log.skippedLines);
        line += QLatin1String(", \"problems\": [");
        for (qsizetype p = 0; p < log.problems.size(); ++p) {
            if (p > 0) {
                line += QLatin1String(", ");
            }
            AppendJson(line, log.problems[p]);
        }
        line += QLatin1String("]}\n");
    }
    return lines;
}

}  // namespace tarvelon::cli
