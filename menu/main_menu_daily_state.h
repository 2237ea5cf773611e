#pragma once
// The daily reward's track and countdown as the menu shows them. Part of MainMenu; its
// operations are in main_menu_daily.cpp.

#include <vector>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class DailyRewards;

struct MainMenuDaily {
    /// The countdown runs and is shown.
    bool timeNow = false;
    /// Length of the cool-down, seconds.
    double myRewardTime = 86400;
    /// The moments of the last focus loss and focus regain.
    DateTime startTimeDailyReward;
    DateTime endTimeDailyReward;
    /// Interactable exactly while a reward can be claimed.
    Ref<Button> GetRewardButton;
    Ref<Text> textTimeDue;
    // One entry per day of the track, day 0 first: the reward's picture, the claimed tick,
    // the marker of the next reward and the highlight of a reward that can be claimed now.
    std::vector<Ref<GameObject>> rewards;
    std::vector<Ref<GameObject>> ticks;
    std::vector<Ref<GameObject>> todayrewardimg;
    std::vector<Ref<GameObject>> animatedBgImg;
    /// The daily-rewards package beside the menu controller; found at creation.
    Ref<DailyRewards> dailyRewards;
};

}  // namespace rc
