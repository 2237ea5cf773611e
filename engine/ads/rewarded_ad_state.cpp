/*
 * Runs an advert's handlers under a recursive lock and silences them once it is retired. Each kind
 * of report goes through report, which checks alive_ and counts its nesting in reporting_. Another
 * thread's retire waits for the lock; one made inside a handler passes through and leaves the
 * clearing to report.
 */
#include "engine/ads/rewarded_ad_state.h"

namespace rc::ads {

void RewardedAd::State::takeHandlers(Handlers handlers) {
    std::lock_guard lock(mutex_);
    handlers_ = std::move(handlers);
}

void RewardedAd::State::retire() {
    std::lock_guard lock(mutex_);
    *alive_ = false;
    // A handler that destroys its own advert is still running; its report lets go of the
    // handlers when it returns.
    if (reporting_ == 0) handlers_ = {};
}

template <class Call>
void RewardedAd::State::report(Call call) {
    std::lock_guard lock(mutex_);
    if (!*alive_) return;
    // Lowers the depth even when a handler throws.
    struct Reporting {
        int& depth;
        explicit Reporting(int& d) : depth(d) { ++depth; }
        ~Reporting() { --depth; }
    };
    {
        Reporting reporting(reporting_);
        MainThreadQueue::ReportScope scope(alive_);
        call(handlers_);
    }
    // If a handler destroyed its own advert, retire saw a depth of 1 and kept the handlers; the
    // depth is 0 here, so they can go.
    if (!*alive_ && reporting_ == 0) handlers_ = {};
}

void RewardedAd::State::reportLoaded() {
    report([this](Handlers& h) {
        // Set inside report, so a retired advert keeps its phase, and before the handler, which
        // may already ask isLoaded.
        phase = Phase::Loaded;
        if (h.loaded) h.loaded();
    });
}

void RewardedAd::State::reportFailedToLoad(const AdError& error) {
    report([this, &error](Handlers& h) {
        phase = Phase::Failed;
        if (h.failedToLoad) h.failedToLoad(error);
    });
}

void RewardedAd::State::reportOpening() {
    report([](Handlers& h) {
        if (h.opening) h.opening();
    });
}

void RewardedAd::State::reportClosed() {
    report([](Handlers& h) {
        if (h.closed) h.closed();
    });
}

void RewardedAd::State::reportEarned() {
    report([](Handlers& h) {
        if (h.earned) h.earned();
    });
}

}  // namespace rc::ads
