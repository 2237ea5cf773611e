#pragma once
// The one holder of a rewarded advert: it loads the advert for a request, shows it as soon
// as it has loaded (when allowed), and turns the SDK's reports into statuses on the
// request's callback chain, on the frame thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/ad_status.h"
#include "platform/ads.h"

namespace rc {

class RewardedVideoSlot {
public:
    explicit RewardedVideoSlot(std::string id);
    ~RewardedVideoSlot();

    std::string id;
    /// The held advert; none while no request is in progress.
    std::unique_ptr<ads::RewardedAd> rewarded;
    StatusCallback callBack;
    /// A loaded advert may be shown now.
    bool canShow = false;

    /// Starts a request with `chain` unless an advert is held (then `chain` hears nothing).
    void RequestRewarded(StatusCallback chain);
    /// Shows the held advert if it has loaded and `canShow` is set.
    void ShowRewarded();
    /// Gives up the request in progress: the advert is released unshown, the chain hears
    /// nothing more, and the slot takes the next request. An advert already on the screen
    /// plays on to its close.
    void CancelRequest();

private:
    struct Reports;

    // The SDK's four reports, heard on the frame thread.
    void loaded();
    void failedToLoad(const ads::AdError& error);
    void closed();
    void rewardEarned();

    /// A handler for the SDK that hands `report` of the advert held now to the frame thread.
    std::function<void()> handOver(void (RewardedVideoSlot::*report)()) const;
    /// Lets go of the advert and returns the chain of its request.
    StatusCallback release();

    std::shared_ptr<Reports> reports_;
    /// Numbers the adverts of this slot, so that a report of an earlier one is told apart.
    std::uint64_t advert_ = 0;
    /// The held advert has been shown.
    bool shown_ = false;
};

}  // namespace rc
