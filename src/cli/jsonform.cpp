// The JSON Lines form: one object a row, its keys the column names; the summary of every log
// follows the last row (see RowWriter::SummaryLine).
#include "cli/reportcolumns.h"
#include "cli/reportwriters.h"

namespace tarvelon::cli {

namespace {

class SectionJson final : public RowWriter {
public:
    void Section(const LogIdentity& who, const SectionRow& row, QString& out) override
    {
        JsonSink(out).Write(SectionColumns(), who, row);
    }
};

class StepJson final : public RowWriter {
public:
    void Step(const LogIdentity& who, const StepRow& row, QString& out) override
    {
        JsonSink(out).Write(StepColumns(), who, row);
    }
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
