// The CSV form: a heading of column names, then one line of comma-separated values a row.
#include "cli/reportcolumns.h"
#include "cli/reportwriters.h"

namespace tarvelon::cli {

namespace {

// Turns report rows into CSV text, with each writer taking its heading and its rows from the same
// column list, so that names and values keep one order.
class SectionCsv final : public RowWriter {
public:
    void Section(const LogIdentity& who, const SectionRow& row, QString& out) override
    {
        CsvSink(out).Write(SectionColumns(), who, row, &identity_);
    }

public:
    QString Heading() const override { return CsvHeading(SectionColumns()); }

private:
    // Kept in the writer because a new CsvSink is made for each row; what must last from row to
    // row lives here.
    IdentityFields identity_;
};

class StepCsv final : public RowWriter {
public:
    void Step(const LogIdentity& who, const StepRow& row, QString& out) override
    {
        CsvSink(out).Write(StepColumns(), who, row, &identity_);
    }

public:
    QString Heading() const override { return CsvHeading(StepColumns()); }

private:
    IdentityFields identity_;
};

}  // namespace

std::unique_ptr<RowWriter> MakeCsvWriter(bool steps)
{
    // Each writer overrides one kind of row, so the choice must match the rows the caller will
    // send.
    if (steps) {
        return std::make_unique<StepCsv>();
    }
    return std::make_unique<SectionCsv>();
}

}  // namespace tarvelon::cli
