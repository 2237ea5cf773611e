#pragma once
// The actions that the advertising SDK's handlers hand to the frame thread
// (MainThreadDispatcher::enqueue), run at the start of the next frame.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace rc {

/// Whether the advert a report belongs to is still alive; everything the report leaves
/// behind holds it.
using AdLifeline = std::shared_ptr<const std::atomic<bool>>;

class MainThreadQueue {
public:
    /// Queues `action`; callable from any thread. An action queued while a report of an
    /// advert runs on this thread (see ReportScope) is dropped if the advert is destroyed
    /// before the action's turn.
    void enqueue(std::function<void()> action);
    /// Runs, on the frame thread, the actions queued before this call, in queueing order;
    /// actions they queue wait for the next call. A throwing action is logged.
    void runQueued();
    /// Drops every queued action.
    void clear();

    /// Ties the actions that this thread queues to `lifeline` until the scope ends.
    class ReportScope {
    public:
        explicit ReportScope(AdLifeline lifeline);
        ~ReportScope();
        ReportScope(const ReportScope&) = delete;
        ReportScope& operator=(const ReportScope&) = delete;

    private:
        AdLifeline previous_;
    };

private:
    struct Queued {
        std::function<void()> action;
        AdLifeline lifeline;
    };

    std::mutex mutex_;
    std::vector<Queued> queue_;
};

}  // namespace rc
