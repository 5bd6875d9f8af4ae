// The codes form: one line of comma-separated values for each code a researcher marked
// beside a log while replaying it, with the section and step it fell in.
#include "cli/reportwriters.h"
#include "log/logstart.h"

namespace tarvelon::cli {

namespace {

class CodesCsv final : public RowWriter {
public:
    void Code(const LogIdentity& who, const CodeMark& mark, int section, int step, QString& out) override
    {
        out += CsvField(who.log) + QLatin1Char(',') + QString::number(who.session) + QLatin1Char(',') +
               CsvField(IsoEntryTime(who.start, mark.stamp)) + QLatin1Char(',') + CsvField(mark.code) +
               QLatin1Char(',') + CsvField(mark.note) + QLatin1Char(',') +
               (section > 0 ? QString::number(section) : QString()) + QLatin1Char(',') +
               (step > 0 ? QString::number(step) : QString()) + QLatin1Char('\n');
    }

public:
    QString Heading() const override { return QStringLiteral("log,session,time,code,note,section,step\n"); }
};

}  // namespace

std::unique_ptr<RowWriter> MakeCodesWriter() { return std::make_unique<CodesCsv>(); }

}  // namespace tarvelon::cli
