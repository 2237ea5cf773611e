/*
 * Passes actions from any thread to the frame thread, each stamped with the lifeline of the advert
 * whose report queued it, if any. ReportScope sets the stamp for its own thread, enqueue copies
 * it, and runQueued checks it just before running the action.
 */
#include "engine/ads/main_thread_queue.h"

#include <string>
#include <utility>

#include "engine/guarded_call.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

AdLifeline& reportingLifeline() {
    thread_local AdLifeline lifeline;
    return lifeline;
}

}  // namespace

void MainThreadQueue::enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(action), reportingLifeline()});
}

void MainThreadQueue::runQueued() {
    std::vector<Queued> due;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list frees the lock before any action runs, so an action may itself
        // call enqueue.
        due.swap(queue_);
    }
    for (const auto& queued : due)
        if (!queued.lifeline || *queued.lifeline)
            guardedRun("advertising: an action handed to the frame thread failed", queued.action);
}

void MainThreadQueue::clear() {
    // Declared before the lock, so the dropped actions are destroyed after its release, and what
    // they captured may safely enqueue.
    std::vector<Queued> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
}

// Keeps the outer lifeline, so nested scopes on one thread restore it in turn.
MainThreadQueue::ReportScope::ReportScope(AdLifeline lifeline)
    : previous_(std::exchange(reportingLifeline(), std::move(lifeline))) {}

MainThreadQueue::ReportScope::~ReportScope() {
    reportingLifeline() = std::move(previous_);
}

}  // namespace rc
