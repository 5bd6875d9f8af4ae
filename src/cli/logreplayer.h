// One log replayed for the report: the entry player on the windows' models, the log read as a
// stream, each row handed to the log's sinks (the form's writer and, when asked, the page's),
// with the learners' names scrubbed and the researcher's codes placed at their steps. Its text
// comes out as finished UTF-8 chunks, each marked with its session.
#pragma once

#include "cli/htmlreport.h"
#include "cli/reportforms.h"
#include "cli/reportoptions.h"
#include "cli/studywalk.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace tarvelon::cli {

// Everything one log gives the printer, filled by the worker that replays it. The printer
// takes the chunks as they come while the log is the one being printed; the rest it reads
// once done is set.
struct Slot {
    std::vector<std::pair<int, QByteArray>> chunks;  // finished UTF-8 text not yet printed, by session
    bool done = false;
    bool unopened = false;  // the log could not be opened: an unreadable file, status 2
    bool failed = false;    // a message of the log's fails the report (status 1)
    QStringList errors;     // its messages for standard error
    LogSummary summary;
    StudyPart chart;  // what the log adds to the page of charts
    // The chunks printed, kept to be freed on the worker's thread (LogsInFlight::Printed).
    std::vector<std::pair<int, QByteArray>> printed;
};

class Replayer {
public:
    explicit Replayer(const ReportOptions& options) : options_(options) {}

    // Replays one log, handing its text to hand as finished UTF-8 chunks, in order, each with
    // the session (1-based within the log) it belongs to; fills slot's summary, errors and
    // part of the page of charts.
    void Run(const LogName& log, Slot& slot, const std::function<void(int, QByteArray&&)>& hand) const;

private:
    const ReportOptions& options_;
};

// The process set up for replaying many logs in a row.
void PrepareForReplay();

}  // namespace tarvelon::cli
