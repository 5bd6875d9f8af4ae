// The forms `tarvelon report` writes: a table, CSV and JSON Lines, one row per section or per
// action, DataShop's tab-delimited transactions, and a page of charts. Each form is a small
// writer behind RowWriter, made afresh for every log.
#pragma once

#include "log/codes.h"
#include "log/sectionreport.h"
#include "log/steprows.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace tarvelon::cli {

// How the rows are written out.
enum class Format { Table, Csv, Json, DataShop, Codes };
// What a row stands for: a section, or an action (DataShop's transactions and the codes are
// placed by the actions).
enum class Rows { Sections, Steps };

struct Form {
    Format format = Format::Table;
    Rows rows = Rows::Sections;
};

// Whose log and session a row comes from, with names already pseudonymised when asked.
struct LogIdentity {
    QString log;
    int session = 1;  // 1-based within the log: every "Start: " entry begins one
    QString className;
    QString students;
    QString learner;  // the class and learners as one id (Pseudonyms::Learner)
    QString started;  // ISO 8601, or empty
    QDateTime start;  // invalid when the start could not be read
    // The condition the session ran under, as its log states it; empty when it does not.
    QString feedback;  // "on" or "off"
    QString language;
    QString version;
    QString mode;
};

// What one log held, for the table's footing and the summary file.
struct LogSummary {
    LogIdentity identity;  // the first session's
    // Each session with rows, in the log's order, and its sections.
    std::vector<std::pair<LogIdentity, int>> sessionSections;
    qint64 entries = 0;
    int sections = 0;
    int sessions = 0;
    int skippedLines = 0;
    QStringList problems;
};

// Writes one log's rows onto out, in the order the replay gives them.
class RowWriter {
public:
    virtual ~RowWriter() = default;

    // The line printed once before every log's rows (empty for the table and JSON).
    virtual QString Heading() const { return {}; }
    // True when a log's sessions stay together under its name, the logs in the order of their
    // earliest start; false when every session takes its own place in time.
    virtual bool KeepsLogsWhole() const { return false; }
    // The rows left out of a session whose start cannot be read, as a message names them
    // ("its DataShop rows"); empty when the form writes them without a start. A form that
    // leaves them out makes an unread start fail the report.
    virtual QString LeftOutWithoutStart() const { return {}; }
    // A log's lines of the summary file (--summary): one JSON object of the same keys for
    // every session (one for a log without any), its log's entries, skipped lines and
    // problems on each.
    static QString SummaryLine(const LogSummary& log);

    virtual void Section(const LogIdentity& who, const SectionRow& row, QString& out);
    virtual void Step(const LogIdentity& who, const StepRow& row, QString& out);
    // A code marked beside the log (its codes file), with the section and step it fell in
    // (0 for both after the session's last step).
    virtual void Code(const LogIdentity& who, const CodeMark& mark, int section, int step, QString& out);
    // After the log's last row.
    virtual void End(const LogSummary& summary, QString& out);
};

std::unique_ptr<RowWriter> MakeRowWriter(Form form);

// A field of comma-separated values, quoted when needed.
QString CsvField(const QString& text);

}  // namespace tarvelon::cli
