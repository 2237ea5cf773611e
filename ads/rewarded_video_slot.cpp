#include "ads/rewarded_video_slot.h"

#include <cassert>
#include <utility>

#include "ads/rewarded_on_complete.h"
#include "platform/engine/log.h"

namespace rc {

// What the SDK's handlers share with the slot. A report reaches the slot only on the frame
// thread, and only while the slot lives and still holds the advert the report is about.
struct RewardedVideoSlot::Reports {
    RewardedVideoSlot* slot = nullptr;

    RewardedVideoSlot* holderOf(std::uint64_t advert) const {
        if (!slot || !slot->rewarded || slot->advert_ != advert) return nullptr;
        assert(ads::MainThreadDispatcher::onFrameThread());
        return slot;
    }
};

RewardedVideoSlot::RewardedVideoSlot(std::string unitId)
    : id(std::move(unitId)), reports_(std::make_shared<Reports>()) {
    reports_->slot = this;
}

RewardedVideoSlot::~RewardedVideoSlot() {
    reports_->slot = nullptr;
}

void RewardedVideoSlot::RequestRewarded(StatusCallback chain) {
    if (rewarded) return;
    callBack = std::move(chain);
    ++advert_;
    shown_ = false;
    rewarded = std::make_unique<ads::RewardedAd>(id);
    rewarded->onAdLoaded = handOver(&RewardedVideoSlot::loaded);
    rewarded->onAdFailedToLoad = [reports = reports_, advert = advert_](const ads::AdError& e) {
        ads::MainThreadDispatcher::enqueue([reports, advert, error = e] {
            if (RewardedVideoSlot* slot = reports->holderOf(advert)) slot->failedToLoad(error);
        });
    };
    rewarded->onAdClosed = handOver(&RewardedVideoSlot::closed);
    rewarded->onUserEarnedReward = handOver(&RewardedVideoSlot::rewardEarned);
    rewarded->loadAd(ads::AdRequest{});
}

std::function<void()> RewardedVideoSlot::handOver(void (RewardedVideoSlot::*report)()) const {
    return [reports = reports_, advert = advert_, report] {
        ads::MainThreadDispatcher::enqueue([reports, advert, report] {
            if (RewardedVideoSlot* slot = reports->holderOf(advert)) (slot->*report)();
        });
    };
}

void RewardedVideoSlot::ShowRewarded() {
    if (!rewarded || !rewarded->isLoaded() || !canShow) return;
    const std::uint64_t advert = advert_;
    if (callBack) callBack(AdStatus::Opening);
    // A member of the chain may have given the request up.
    if (!rewarded || advert_ != advert || !rewarded->isLoaded()) return;
    shown_ = true;
    rewarded->show();
}

void RewardedVideoSlot::CancelRequest() {
    if (shown_) return;
    callBack = {};
    rewarded.reset();
}

StatusCallback RewardedVideoSlot::release() {
    // The slot is idle before the chain hears the end, so a request made from the chain is
    // taken.
    rewarded.reset();
    shown_ = false;
    return std::exchange(callBack, {});
}

void RewardedVideoSlot::loaded() {
    log::info("Rewarded video loaded.");
    if (callBack) callBack(AdStatus::Loaded);
    ShowRewarded();
}

void RewardedVideoSlot::failedToLoad(const ads::AdError& error) {
    log::warning("Rewarded video failed to load: " + error.message);
    if (StatusCallback chain = release()) chain(AdStatus::Failed);
}

void RewardedVideoSlot::closed() {
    log::info("Rewarded video closed.");
    if (StatusCallback chain = release()) chain(AdStatus::Closed);
}

void RewardedVideoSlot::rewardEarned() {
    RewardedOnComplete* dispatcher = RewardedOnComplete::instance.get();
    if (!dispatcher) log::warning("A rewarded video paid out, but no reward dispatcher runs.");
    if (dispatcher && !dispatcher->onUserEarnedReward.calls.empty())
        dispatcher->onUserEarnedReward.invoke();
    // The advert stays held until it reports its close.
    if (StatusCallback chain = std::exchange(callBack, {})) chain(AdStatus::Reward);
}

}  // namespace rc
