#pragma once
// The reward dispatcher: grants what `MenuChoices::videoNumber` names when the viewer has
// earned the reward of a rewarded video, or when the player pays diamonds instead. What a
// reward grants belongs to the part of the game that owns what it changes (the level's
// interface its second chances and coin offers, the menu its gifts and unlocks); each
// registers its grants here, so the dispatcher knows none of them.

#include <functional>

#include "platform/engine.h"

namespace rc {

/// The rewards that `MenuChoices::videoNumber` selects, shared by the callers that choose one
/// and the parts that grant it.
namespace rewards {
constexpr int menuCoins = 1;
constexpr int unlockLevel16 = 2;
constexpr int unlockLevel31 = 3;
constexpr int unlockLevel46 = 4;
constexpr int reload = 5;
constexpr int extraTime = 6;
constexpr int skipLevel = 7;
constexpr int tenPercent = 8;
constexpr int menuGift = 9;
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

    /// Grants the reward selected by `MenuChoices::videoNumber`.
    void GetReward();

    /// Registers what `reward` grants; a reward has one grant. Returns whether it was
    /// added, for registration at start-up.
    static bool addGrant(int reward, std::function<void()> grant);
};

}  // namespace rc
