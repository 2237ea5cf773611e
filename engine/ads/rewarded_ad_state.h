#pragma once
// What a rewarded advert shares with the reports under way for it: its handlers, copied
// when it loads, its phase, and whether it still lives. Reports and the advert's panel
// hold it; the advert retires it when destroyed, after which no handler runs.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/ads/main_thread_queue.h"
#include "platform/ads.h"

namespace rc::ads {

struct RewardedAd::State {
    enum class Phase { Idle, Loading, Loaded, Shown, Closed, Failed };

    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        std::function<void()> earned;
    };

    std::atomic<Phase> phase{Phase::Idle};

    /// Frame thread, at loading: the advert's handlers from now on.
    void takeHandlers(Handlers handlers);
    /// Frame thread, at the advert's destruction: no handler runs from now on, and no
    /// action that a handler handed to the frame thread either. Waits for a handler that
    /// runs at this moment on another thread.
    void retire();
    bool alive() const { return *alive_; }

    // Reports, on the worker: each calls its handler, if set, unless the advert is gone.
    void reportLoaded();
    void reportFailedToLoad(const AdError& error);
    void reportOpening();
    void reportClosed();
    void reportEarned();

private:
    template <class Call>
    void report(Call call);

    /// Held while a handler runs; recursive, so that a handler may destroy its own advert.
    std::recursive_mutex mutex_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    int reporting_ = 0;
    Handlers handlers_;
};

}  // namespace rc::ads
