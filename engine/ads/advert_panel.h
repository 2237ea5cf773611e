#pragma once
// The advert itself: a full-screen panel over every interface of the game, kept across
// scene loads while it shows. It counts 5 s of real time down ("Reward in 5" …), then
// grants the reward; its button "Close Advert" closes it at any time, and closing before
// the end grants nothing. In a window it then waits for the viewer to close it; headless
// (no viewer) it closes itself when the countdown ends. A viewer simulated to close early
// presses close 2 s after the opening. While it is shown the game has lost the focus, as on
// a phone whose full-screen advert takes it.

#include <memory>

#include "engine/ads/rewarded_ad_state.h"
#include "platform/engine/behaviour.h"
#include "platform/ui/text.h"

namespace rc {

class AdvertPanel : public Behaviour {
public:
    /// Puts the panel of `advert` over the running scene; its reward and closing go to
    /// `advert`'s handlers. Frame thread.
    static AdvertPanel* open(std::shared_ptr<ads::RewardedAd::State> advert,
                             bool viewerClosesEarly);

    void update() override;
    void onDestroy() override;
    /// Closes the advert as its button does: the closing is reported and the panel goes.
    void close();

private:
    void earn();
    void showCountdown(double watched);

    std::shared_ptr<ads::RewardedAd::State> advert_;
    Ref<Text> countdown_;
    double openedAt_ = 0;
    /// The whole seconds the countdown shows; its text changes only when they do.
    int secondsShown_ = 5;
    bool viewerClosesEarly_ = false;
    bool earned_ = false;
    bool closed_ = false;
    bool coversFocus_ = false;
};

}  // namespace rc
