#pragma once
// The advertising SDK: a start-up that reports its mediation adapters, and rewarded
// adverts loaded for an ad unit and shown on demand.
//
// The SDK reports on a thread of its own, never on the frame thread. A handler that
// touches game state must hand its work to the frame thread with
// `MainThreadDispatcher::enqueue` first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rc::ads {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    std::string name;
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

/// What the SDK's start-up found: one entry per mediation adapter, in a fixed order.
struct InitializationStatus {
    std::vector<AdapterStatus> adapters;
};

namespace MobileAds {
/// Starts the SDK. `done` is called once, on an SDK thread, when the start-up has ended.
/// Calling it again starts nothing and reports the same status again.
void initialize(std::function<void(const InitializationStatus&)> done);
/// The published test unit of rewarded adverts, which always serves the network's test
/// advert.
std::string rewardedTestUnitId();
}  // namespace MobileAds

namespace MainThreadDispatcher {
/// Runs `action` on the frame thread at the start of the next frame, before the updates,
/// in the order of enqueueing. Callable from any thread. Actions still queued when the
/// engine stops are dropped.
void enqueue(std::function<void()> action);
/// Whether the caller runs on the frame thread.
bool onFrameThread();
}  // namespace MainThreadDispatcher

/// A plain advert request (no targeting).
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

/// One rewarded advert for one ad unit. Set the handlers, then load it once; each handler
/// that is set is called on an SDK thread. After destruction no handler is called any
/// more, even for reports already under way. Create, load, show and destroy it on the
/// frame thread.
class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    /// Handlers; read when `loadAd` is called, so set them before.
    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    std::function<void()> onUserEarnedReward;

    /// Starts loading; a second call does nothing. The outcome is `onAdLoaded` or
    /// `onAdFailedToLoad`.
    void loadAd(const AdRequest& request);
    /// Whether the advert has loaded and has not been shown yet.
    bool isLoaded() const;
    /// Shows the loaded advert over the game: `onAdOpening`, then, when the viewer has
    /// watched it to the end, `onUserEarnedReward`, and `onAdClosed` when it closes. Does
    /// nothing unless `isLoaded()`.
    void show();
    const std::string& adUnitId() const { return adUnitId_; }

    struct State;

private:
    std::string adUnitId_;
    std::shared_ptr<State> state_;
};

}  // namespace rc::ads
