#pragma once
// The reward dispatcher: grants what `MainMenu::videoNumber` names when the viewer has
// earned the reward of a rewarded video, or when the player pays diamonds instead.

#include "platform/engine.h"

namespace rc {

/// The rewards that `MainMenu::videoNumber` selects, shared by the callers that choose one
/// and the dispatcher that grants it.
namespace rewards {
constexpr int menuCoins = 1;
constexpr int reload = 5;
constexpr int extraTime = 6;
constexpr int skipLevel = 7;
constexpr int tenPercent = 8;
constexpr int doubleCoins = 10;
}  // namespace rewards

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
