#pragma once
// The reward dispatcher: grants what `MainMenu::videoNumber` names when the viewer has
// earned the reward of a rewarded video, or when the player pays diamonds instead.

#include "platform/engine.h"

namespace rc {

class RewardedOnComplete : public Behaviour {
public:
    static Ref<RewardedOnComplete> instance;
    static bool isShareOrRewardedDoneForUnlockLevel_16;
    static bool isShareOrRewardedDoneForUnlockLevel_31;
    static bool isShareOrRewardedDoneForUnlockLevel_46;

    /// Raised when the viewer earns a reward; bound in content (to `GetReward`).
    CallList onUserEarnedReward;

    void awake() override;

    /// Grants the reward selected by `MainMenu::videoNumber`.
    void GetReward();
};

}  // namespace rc
