// tarvelon report: replays research logs with the entry player on the windows' models,
// without a display, each log read as a stream and replayed alone on worker threads, and
// prints their rows with each session in time order: per section or per action, as a table,
// CSV, JSON Lines or DataShop transactions, and optionally a page of charts. By job: the
// options (reportoptions), the study's logs and their order (studywalk), the replay of one
// log (logreplayer), the logs in flight on the workers (logsinflight), and where the text,
// the summary file and the page go (studysinks).
#include "cli/commands.h"

#include "cli/codebook.h"
#include "cli/logreplayer.h"
#include "cli/logsinflight.h"
#include "cli/reportoptions.h"
#include "cli/studysinks.h"
#include "cli/studywalk.h"

namespace tarvelon::cli {

int Report(const QStringList& args, Streams& io)
{
    if (args == QStringList{QStringLiteral("--codebook")}) {
        io.out << Codebook();
        return WriteFailed(io.out) ? 2 : 0;
    }
    ReportOptions options;
    if (!ParseReportOptions(args, io, options)) {
        return 2;
    }
    Totals totals(options);
    if (!totals.Open(io)) {
        return 2;
    }
    bool emptyFolder = false;
    const std::vector<LogName> given = GatherLogs(options.inputs, options.names, io, emptyFolder);
    PrepareForReplay();
    const int jobs = JobCount(options.jobs, given.size());
    const StudyOrder order = OrderByTime(given, options, jobs);
    // A session placed last for want of a start is named by its log's message about that start.
    options.knownStarts = order.knownStarts;
    options.classSpelling = order.classSpelling;
    if (options.names.Active()) {
        options.namePattern = order.namePattern;
    }
    if (!order.otherSpellings.isEmpty()) {
        const qsizetype count = order.otherSpellings.size();
        io.err << "tarvelon report: " << count << (count == 1 ? " other spelling" : " other spellings")
               << " of a class " << (count == 1 ? "is" : "are") << " read as its first";
        // The spellings are the classes' names: under pseudonyms they are not told.
        if (!options.names.Active()) {
            io.err << ": " << order.otherSpellings.join(QStringLiteral(", "));
        }
        io.err << '\n';
    }
    Replayer replayer(options);
    LogsInFlight inFlight(order.logs, jobs, replayer);

    Printer printer(io.out);
    TimeOrder timeOrder(printer, order, totals.Page());
    io.out << MakeRowWriter(options.form)->Heading();
    for (int i = 0; i < int(order.logs.size()); ++i) {
        Slot& slot = inFlight.Print(
            i, [&](int session, const QByteArray& chunk) { timeOrder.Take(i, session, chunk); });
        timeOrder.Done(i, std::move(slot.chart));
        printer.Flush();
        totals.Take(slot, io);
        // Output that cannot be written ends the report: replaying the rest would only
        // make text for nowhere.
        const bool failed = io.out.status() != QTextStream::Ok;
        inFlight.Printed(i, failed);
        if (failed) {
            break;
        }
    }
    inFlight.Join();
    timeOrder.Close();
    return totals.Finish(io, emptyFolder);
}

}  // namespace tarvelon::cli
