// Where the study's replayed logs go: the printer of their text, in time order, and the
// study's own sinks, the summary file and the page of charts, with the totals that make the
// exit status.
#pragma once

#include "cli/htmlreport.h"
#include "cli/logreplayer.h"
#include "cli/reportoptions.h"
#include "cli/studywalk.h"

#include <QByteArray>
#include <QFile>
#include <QTextStream>
#include <vector>

namespace tarvelon::cli {

// Writes finished UTF-8 text where io.out writes: straight to its device (after whatever the
// stream still buffers), or, for a stream into a string, through the stream.
class Printer {
public:
    explicit Printer(QTextStream& out) : out_(out) {}

    void Write(const QByteArray& bytes)
    {
        if (bytes.isEmpty()) {
            return;
        }
        QIODevice* device = out_.device();
        if (device == nullptr) {
            out_ << QString::fromUtf8(bytes);
            return;
        }
        out_.flush();
        // A stream that failed once writes nothing more, as QTextStream itself does.
        if (out_.status() == QTextStream::Ok && device->write(bytes) != bytes.size()) {
            out_.setStatus(QTextStream::WriteFailed);
        }
    }

    // Passes everything written so far on, so that it comes out before what follows on
    // standard error.
    void Flush()
    {
        out_.flush();
        if (auto* file = qobject_cast<QFileDevice*>(out_.device());
            file != nullptr && out_.status() == QTextStream::Ok && !file->flush()) {
            out_.setStatus(QTextStream::WriteFailed);
        }
    }

private:
    QTextStream& out_;
};

// Puts the logs' text out in the study's order: a session's text is written as it comes when
// every session before it is out, and held until then otherwise. The page's parts are kept by
// session, to be added in the same order.
class TimeOrder {
public:
    TimeOrder(Printer& printer, const StudyOrder& order)
        : printer_(printer), order_(order), held_(std::size_t(order.units)),
          complete_(std::size_t(order.units), false), parts_(std::size_t(order.units)),
          last_(order.ranks.size(), 1)
    {
        // A log is counted by the part of its first session alone.
        for (StudyPart& part : parts_) {
            part.logs = 0;
        }
    }

    // Text of session `session` of the log replayed `log`-th.
    void Take(int log, int session, const QByteArray& bytes)
    {
        const std::vector<int>& ranks = order_.ranks[std::size_t(log)];
        const int n = std::clamp(session, 1, int(ranks.size()));
        // A log's text comes session after session: those before this one are complete.
        for (int& last = last_[std::size_t(log)]; last < n; ++last) {
            complete_[std::size_t(ranks[std::size_t(last) - 1])] = true;
        }
        const int rank = ranks[std::size_t(n) - 1];
        if (rank == next_) {
            printer_.Write(bytes);
        } else {
            held_[std::size_t(rank)] += bytes;
        }
        Advance();
    }

    // The log replayed `log`-th is done; chart is its part of the page.
    void Done(int log, StudyPart&& chart)
    {
        const std::vector<int>& ranks = order_.ranks[std::size_t(log)];
        auto place = [&](int session) {
            return std::size_t(ranks[std::size_t(std::clamp(session, 1, int(ranks.size()))) - 1]);
        };
        StudyPart& first = parts_[place(1)];
        first.logs += chart.logs;
        first.puzzles = std::move(chart.puzzles);
        for (SessionPart& session : chart.sessions) {
            const std::size_t at = place(session.session);
            parts_[at].sessions.push_back(std::move(session));
        }
        for (auto& [session, tally] : chart.curves) {
            parts_[place(session)].curves[session] = std::move(tally);
        }
        for (const int rank : ranks) {
            complete_[std::size_t(rank)] = true;
        }
        Advance();
    }

    // The page's parts in the study's order.
    std::vector<StudyPart>& Parts() { return parts_; }

private:
    void Advance()
    {
        while (next_ < order_.units && complete_[std::size_t(next_)]) {
            ++next_;
            if (next_ < order_.units && !held_[std::size_t(next_)].isEmpty()) {
                printer_.Write(held_[std::size_t(next_)]);
                held_[std::size_t(next_)] = QByteArray();
            }
        }
    }

    Printer& printer_;
    const StudyOrder& order_;
    std::vector<QByteArray> held_;
    std::vector<bool> complete_;
    std::vector<StudyPart> parts_;
    std::vector<int> last_;  // per log, the session of its latest text
    int next_ = 0;           // the first session not yet out
};

// The summary file (--summary): a log's lines as each log is printed.
class SummaryFile {
public:
    explicit SummaryFile(const QString& path) : path_(path), file_(path) {}

    // Opens the file, when asked for; false, with the reason told, when it cannot be.
    bool Open(Streams& io);
    void Take(const Slot& slot);
    // False, with the reason told, when the file could not be written.
    bool Finish(Streams& io);

private:
    const QString path_;
    QFile file_;
    bool failed_ = false;
};

// The page of charts (--html): the study's parts, in the study's order, written at the end.
class PageOfCharts {
public:
    explicit PageOfCharts(const QString& path) : path_(path) {}

    bool Asked() const { return !path_.isEmpty(); }
    // Takes the parts and writes the page; false, with the reason told, when it could not be.
    bool Finish(Streams& io, std::vector<StudyPart>& parts);

private:
    const QString path_;
};

// What the printed logs add up to: their errors told, the study's sinks fed, and the exit
// status.
class Totals {
public:
    explicit Totals(const ReportOptions& options) : summary_(options.summary), page_(options.html) {}

    bool Open(Streams& io) { return summary_.Open(io); }
    // Takes a printed log's errors and its line of the summary file.
    void Take(Slot& slot, Streams& io);
    // The summary file, the page of charts (of parts in the study's order) and the exit status.
    int Finish(Streams& io, bool emptyFolder, std::vector<StudyPart>& parts);

private:
    SummaryFile summary_;
    PageOfCharts page_;
    bool problems_ = false;
    bool unreadable_ = false;
};

}  // namespace tarvelon::cli
