#pragma once
// The app-wide front of the advertising SDK: it starts the SDK once per run and requests
// rewarded videos for the loading panel. It survives every scene change.

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_status.h"
#include "ads/rewarded_video_slot.h"
#include "platform/engine.h"

namespace rc {

class MediationAdsManager : public Behaviour {
public:
    static Ref<MediationAdsManager> instance;

    std::string rewardedID;
    bool enableTestAds = false;
    std::unique_ptr<RewardedVideoSlot> rewardedSlot;

    void awake() override;
    void start() override;

    void CanShowRewarded(bool canShow);
    /// Requests one rewarded video; returns at once, the outcome arrives through `event`.
    void ShowRewardedVideo(StatusCallback event);
    /// Waits `delay` seconds of real time, stops every routine of the manager, runs `call`.
    Routine AdShowDelay(std::function<void()> call, float delay);

private:
    void requestRewarded(const StatusCallback& chain);
};

}  // namespace rc
