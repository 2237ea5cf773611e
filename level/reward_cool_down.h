#pragma once
// The daily reward's cool-down while the app is away. Whichever scene has the focus when it
// goes saves the moment and the seconds left; when the focus comes back the time away is
// taken off, or, after a whole cool-down away, the reward is due again.

#include "platform/device.h"

namespace rc::reward_cool_down {

/// Saves the moment of leaving ("TimeAtLeave") and the seconds left ("Ctime").
void saveLeaving(const DateTime& now, float secondsLeft);
/// The seconds left on coming back at `now`: the saved seconds less the time away. After
/// `rewardTime` seconds or more away the reward is due again ("Claimed" := 0) and 0 is
/// returned. An absent or unreadable leaving moment counts as now.
float secondsLeftOnReturn(const DateTime& now, double rewardTime);

}  // namespace rc::reward_cool_down
