/*
 * Carries a study's results into the summary file and the page of charts, and turns what went
 * wrong into the exit status. The summary file is opened first and takes its lines log by log,
 * while the page is created and written only at the end. A failed summary write is remembered and
 * told in Finish.
 */
#include "cli/studysinks.h"

#include "session/logfile.h"

namespace tarvelon::cli {

bool SummaryFile::Open(Streams& io)
{
    // No path counts as success with the file left closed, which makes Take and Finish do nothing.
    if (path_.isEmpty() || OpenPrivateFile(file_, QIODevice::WriteOnly | QIODevice::Truncate)) {
        return true;
    }
    io.err << "tarvelon report: cannot write " << path_ << ": " << file_.errorString() << '\n';
    return false;
}

void SummaryFile::Take(const Slot& slot)
{
    if (file_.isOpen()) {
        failed_ = failed_ || file_.write(RowWriter::SummaryLine(slot.summary).toUtf8()) < 0;
    }
}

bool SummaryFile::Finish(Streams& io)
{
    if (file_.isOpen() && (failed_ || !file_.flush())) {
        io.err << "tarvelon report: cannot write " << path_ << ": " << file_.errorString() << '\n';
        return false;
    }
    return true;
}

bool PageOfCharts::Finish(Streams& io)
{
    if (!Asked()) {
        return true;
    }
    QFile page(path_);
    // The page names learners: it is created for its owner (and a shared folder's group)
    // alone, as the logs are.
    if (!OpenPrivateFile(page, QIODevice::WriteOnly | QIODevice::Truncate) || !html_.Write(page) ||
        !page.flush()) {
        io.err << "tarvelon report: cannot write " << path_ << ": " << page.errorString() << '\n';
        return false;
    }
    return true;
}

void Totals::Take(Slot& slot, Streams& io)
{
    for (const QString& error : slot.errors) {
        io.err << error << '\n';
    }
    io.err.flush();
    problems_ = problems_ || slot.failed;
    unreadable_ = unreadable_ || slot.unopened;
    summary_.Take(slot);
}

// Status 2 outranks 1: an unopened log gives 2 even beside problems in others. A failed summary
// returns before the page is written.
int Totals::Finish(Streams& io, bool emptyFolder)
{
    if (!summary_.Finish(io) || !page_.Finish(io)) {
        return 2;
    }
    if (WriteFailed(io.out)) {
        // The caller's check of the output names the failure, once.
        io.out.setStatus(QTextStream::WriteFailed);
        return 2;
    }
    return unreadable_ ? 2 : problems_ || emptyFolder ? 1 : 0;
}

}  // namespace tarvelon::cli
