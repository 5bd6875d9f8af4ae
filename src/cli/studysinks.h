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
#include <functional>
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
// session and handed to the page in the same order, each as soon as every part before it is
// in, so that the page holds the study's figures and not every session's part.
class TimeOrder {
public:
    TimeOrder(Printer& printer, const StudyOrder& order, std::function<void(StudyPart&&)> page)
        : printer_(printer), order_(order), page_(std::move(page)), held_(std::size_t(order.units)),
          complete_(std::size_t(order.units), false), parts_(std::size_t(order.units)),
          partReady_(std::size_t(order.units), false), last_(order.ranks.size(), 1)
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
            partReady_[std::size_t(rank)] = true;
        }
        Advance();
        HandParts(false);
    }

    // The parts not handed yet (of logs not replayed when the output failed), in order.
    void Close() { HandParts(true); }

private:
    void HandParts(bool all)
    {
        for (; nextPart_ < order_.units && (all || partReady_[std::size_t(nextPart_)]); ++nextPart_) {
            if (page_) {
                page_(std::move(parts_[std::size_t(nextPart_)]));
            }
            parts_[std::size_t(nextPart_)] = StudyPart{};
        }
    }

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
    const std::function<void(StudyPart&&)> page_;
    std::vector<QByteArray> held_;
    std::vector<bool> complete_;
    std::vector<StudyPart> parts_;
    std::vector<bool> partReady_;
    int nextPart_ = 0;  // the first part not yet handed to the page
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
    void Add(StudyPart&& part) { html_.Add(std::move(part)); }
    // Writes the page; false, with the reason told, when it could not be.
    bool Finish(Streams& io);

private:
    const QString path_;
    HtmlReport html_;
};

// What the printed logs add up to: their errors told, the study's sinks fed, and the exit
// status.
class Totals {
public:
    explicit Totals(const ReportOptions& options) : summary_(options.summary), page_(options.html) {}

    bool Open(Streams& io) { return summary_.Open(io); }
    // Takes a printed log's errors and its line of the summary file.
    void Take(Slot& slot, Streams& io);
    // Where the page's parts go, in the study's order; nothing when no page is asked for.
    std::function<void(StudyPart&&)> Page()
    {
        return page_.Asked() ? std::function<void(StudyPart&&)>([this](StudyPart&& part) { page_.Add(std::move(part)); })
                             : nullptr;
    }
    // The summary file, the page of charts and the exit status.
    int Finish(Streams& io, bool emptyFolder);

private:
    SummaryFile summary_;
    PageOfCharts page_;
    bool problems_ = false;
    bool unreadable_ = false;
};

}  // namespace tarvelon::cli
