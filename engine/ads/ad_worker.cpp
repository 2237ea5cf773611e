#include "engine/ads/ad_worker.h"

#include <algorithm>
#include <string>

#include "engine/guarded_call.h"
#include "platform/engine/log.h"

namespace rc {

AdWorker::AdWorker(double now) : now_(now), thread_([this] { run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::post(double delay, Task task) {
    std::lock_guard lock(mutex_);
    tasks_.emplace(Key{now_ + std::max(0.0, delay), posted_++}, std::move(task));
}

double AdWorker::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void AdWorker::advanceTo(double time) {
    std::unique_lock lock(mutex_);
    now_ = std::max(now_, time);
    if (!dueNow()) return;
    open_ = true;
    wake_.notify_all();
    caughtUp_.wait(lock, [this] { return !open_; });
}

bool AdWorker::dueNow() const {
    return !tasks_.empty() && tasks_.begin()->first.first <= now_;
}

void AdWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return open_ || stopping_; });
        if (stopping_) return;
        while (dueNow()) {
            auto node = tasks_.extract(tasks_.begin());
            lock.unlock();
            // A task calls the game's handler; a throw must not end the process from a thread
            // nobody watches.
            guardedRun("advertising network: a report failed", node.mapped());
            // The task's captures may own an advert's state; they go outside the lock too.
            node = {};
            lock.lock();
        }
        open_ = false;
        caughtUp_.notify_all();
    }
}

}  // namespace rc
