// The JSON Lines form: one object a row, every row with the same keys, the column names; what
// each log held goes to a summary file of its own (see RowWriter::SummaryLine), so that the
// rows read as one table.
#include "cli/reportcolumns.h"
#include "cli/reportwriters.h"

namespace tarvelon::cli {

namespace {

class SectionJson final : public RowWriter {
public:
    void Section(const LogIdentity& who, const SectionRow& row, QString& out) override
    {
        JsonSink(out, keys_).Write(SectionColumns(), who, row, &identity_);
    }

private:
    IdentityFields identity_;
    const std::vector<QString> keys_ = JsonKeys(SectionColumns());
};

class StepJson final : public RowWriter {
public:
    void Step(const LogIdentity& who, const StepRow& row, QString& out) override
    {
        JsonSink(out, keys_).Write(StepColumns(), who, row, &identity_);
    }

private:
    IdentityFields identity_;
    const std::vector<QString> keys_ = JsonKeys(StepColumns());
};

}  // namespace

std::unique_ptr<RowWriter> MakeJsonWriter(bool steps)
{
    if (steps) {
        return std::make_unique<StepJson>();
    }
    return std::make_unique<SectionJson>();
}

}  // namespace tarvelon::cli
