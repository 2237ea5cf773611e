#pragma once
// The loader of the start-up scenes: it carries the daily reward's cool-down through them
// and moves on to the next scene at once. Placed in any other scene it saves the cool-down
// and loads nothing.

#include "platform/device.h"
#include "platform/engine.h"

namespace rc {

class loadScene : public Behaviour {
public:
    /// Seconds left of the daily reward's cool-down.
    float d_Time = 0;
    DateTime startTimeDailyReward;
    DateTime endTimeDailyReward;
    /// Length of the cool-down, seconds.
    double myRewardTime = 86400;

    void start() override;
    void onApplicationFocus(bool focused) override;

    void LoadNextLevel();
    void ReturnedFocused();
    void InitializeTimeFocusOut();
    void InitializeTimeFocusIn();
};

}  // namespace rc
