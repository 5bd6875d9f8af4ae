// The forms `tarvelon report` prints rows in: a table, CSV and JSON Lines, one row per
// section or per action, and DataShop's tab-delimited transactions.
#pragma once

#include "log/sectionreport.h"
#include "log/steprows.h"

#include <QDateTime>
#include <QString>
#include <map>

namespace tarvelon::cli {

enum class Form { Table, Csv, Json, StepsCsv, StepsJson, DataShop };

bool WantsSteps(Form form);

// Whose log a row comes from, with names already pseudonymised when asked.
struct LogIdentity {
    QString log;
    QString className;
    QString students;
    QString started;  // ISO 8601, or empty
    QDateTime start;  // invalid when the start could not be read
};

// What one log held, for the table's footing and the JSON summary.
struct LogSummary {
    LogIdentity identity;
    qint64 entries = 0;
    int sections = 0;
    int skippedLines = 0;
    QStringList problems;
};

// Writes one log's rows; a new writer for each log.
class RowWriter {
public:
    explicit RowWriter(Form form) : form_(form) {}

    // The line printed once before every log's rows (empty for the table and JSON).
    static QString Heading(Form form);
    // The JSON summary line printed after every log.
    static QString SummaryLine(const std::vector<LogSummary>& logs);

    void Section(const LogIdentity& who, const SectionRow& row, QString& out);
    void Step(const LogIdentity& who, const StepRow& row, QString& out);
    // After the log's last row (the table's footing).
    void End(const LogSummary& summary, QString& out);

private:
    void TableHeading(const LogIdentity& who, QString& out);

    Form form_;
    bool headed_ = false;
    int rows_ = 0;
    // DataShop: attempts at each step name within the current problem.
    int dataShopSection_ = -1;
    std::map<QString, int> attempts_;
};

// A field of comma-separated values, quoted when needed.
QString CsvField(const QString& text);

}  // namespace tarvelon::cli
