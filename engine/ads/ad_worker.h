#pragma once
// The advertising network's own thread and its clock. Tasks fall due on the network's
// clock, which only the frame thread moves, at the start of each frame, to the engine's
// real time; a move returns once the worker has run every task due by then. So a report
// due at a moment is heard in the same frame on every machine, and the worker never runs
// while the frame thread goes on: what a task touches needs no lock of the game's.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace rc {

class AdWorker {
public:
    using Task = std::function<void()>;

    /// Starts the thread; the clock starts at `now` seconds.
    explicit AdWorker(double now = 0);
    /// Stops and joins the thread; tasks that have not run are dropped.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    /// Runs `task` on the worker once the clock has reached `now() + delay` (seconds, 0 or
    /// more). Tasks due at the same moment run in posting order. Callable from any thread;
    /// a task posted by a task for no later than the clock runs in the same move.
    void post(double delay, Task task);
    /// The network's clock, in seconds of the engine's real time.
    double now() const;
    /// Moves the clock to `time` (never back) and waits until every task due by then has run
    /// on the worker. Frame thread only.
    void advanceTo(double time);
    /// Whether the caller is the worker thread.
    bool onWorker() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    using Key = std::pair<double, std::uint64_t>;

    void run();
    bool dueNow() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable caughtUp_;
    std::map<Key, Task> tasks_;
    double now_;
    std::uint64_t posted_ = 0;
    /// Set by the frame thread to let the worker run what is due; cleared by the worker.
    bool open_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace rc
