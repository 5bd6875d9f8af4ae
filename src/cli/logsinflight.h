// The logs in flight: workers replay the study's logs in turn, a few ahead of the one being
// printed, and the printer takes each log's text in the study's order.
#pragma once

#include "cli/logreplayer.h"

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace tarvelon::cli {

// Workers, from --jobs or one a core, never more than there are logs.
int JobCount(int asked, qsizetype logs);

// The logs in flight. Workers take the logs in turn but run at most `ahead` logs beyond the
// one being printed; the text of those they finish early waits in their slots. Log i uses
// slot i % ahead, which the printer has emptied by the time a worker may start on it. With
// one job there are no workers: the printer replays each log itself.
class LogsInFlight {
public:
    LogsInFlight(const std::vector<LogName>& logs, int jobs, const Replayer& replayer)
        : logs_(logs), jobs_(jobs), ahead_(jobs * 2), ring_(ahead_), retired_(ahead_), replayer_(replayer)
    {
        if (jobs_ > 1) {
            for (int j = 0; j < jobs_; ++j) {
                // Qt's own threads: Qt tidies up after them in order on every system, where
                // a plain thread that used Qt can fault at its end (Windows).
                workers_.emplace_back(QThread::create([this] { Work(); }));
                workers_.back()->start();
            }
        }
    }
    ~LogsInFlight() { Join(); }

    // Hands log i's text to take, with its session, as it becomes ready and returns its slot
    // once the log is done.
    Slot& Print(int i, const std::function<void(int, const QByteArray&)>& take)
    {
        Slot& slot = ring_[i % ahead_];
        if (jobs_ == 1) {
            replayer_.Run(logs_[i], slot, [&](int session, QByteArray&& chunk) { take(session, chunk); });
            return slot;
        }
        for (;;) {
            std::vector<std::pair<int, QByteArray>> chunks;
            bool done = false;
            {
                std::unique_lock guard(lock_);
                printable_.wait(guard, [&] { return slot.done || !slot.chunks.empty(); });
                chunks.swap(slot.chunks);
                done = slot.done;
            }
            for (auto& printed : chunks) {
                take(printed.first, printed.second);
                slot.printed.push_back(std::move(printed));
            }
            if (done) {
                return slot;
            }
        }
    }

    // Log i is printed: its slot is emptied and the workers may go one log further, or, when
    // the output failed, start no more logs. What the slot held is freed by the worker that
    // takes the slot next, on its own thread: glibc gives each thread a heap of its own, and
    // memory freed by another thread takes the lock of the heap it came from, which the
    // worker allocating there holds again and again.
    void Printed(int i, bool failed)
    {
        Slot& slot = ring_[i % ahead_];
        if (jobs_ == 1) {
            slot = Slot{};
            return;
        }
        {
            std::lock_guard guard(lock_);
            retired_[i % ahead_] = std::move(slot);
            slot = Slot{};
            head_ = i + 1;
            abandoned_ = failed;
        }
        room_.notify_all();
    }

    void Join()
    {
        for (const std::unique_ptr<QThread>& worker : workers_) {
            worker->wait();
        }
        workers_.clear();
    }

private:
    void Work()
    {
        for (;;) {
            const int i = next_++;
            if (i >= int(logs_.size())) {
                return;
            }
            {
                std::unique_lock guard(lock_);
                room_.wait(guard, [&] { return abandoned_ || i < head_ + ahead_; });
                if (abandoned_) {
                    return;
                }
            }
            Slot& slot = ring_[i % ahead_];
            {
                Slot retired;
                {
                    std::lock_guard guard(lock_);
                    retired = std::move(retired_[i % ahead_]);
                    retired_[i % ahead_] = Slot{};
                }
            }
            // Only the log being printed wakes the printer; the others are read when it
            // comes to them.
            auto hand = [&](int session, QByteArray&& chunk) {
                bool wake = false;
                {
                    std::lock_guard guard(lock_);
                    slot.chunks.emplace_back(session, std::move(chunk));
                    wake = i == head_;
                }
                if (wake) {
                    printable_.notify_one();
                }
            };
            replayer_.Run(logs_[i], slot, hand);
            bool wake = false;
            {
                std::lock_guard guard(lock_);
                slot.done = true;
                wake = i == head_;
            }
            if (wake) {
                printable_.notify_one();
            }
        }
    }

    const std::vector<LogName>& logs_;
    const int jobs_;
    const int ahead_;
    std::vector<Slot> ring_;
    std::vector<Slot> retired_;  // per slot, what its last log left, for the next worker to free
    const Replayer& replayer_;
    std::mutex lock_;
    std::condition_variable printable_;  // the log being printed has text, or is done
    std::condition_variable room_;       // the log being printed moved on
    std::atomic<int> next_{0};
    int head_ = 0;            // the log being printed
    bool abandoned_ = false;  // standard output failed: no more logs are started
    std::vector<std::unique_ptr<QThread>> workers_;
};

}  // namespace tarvelon::cli
