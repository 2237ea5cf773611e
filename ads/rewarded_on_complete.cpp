/*
 * Keeps a table from reward numbers to the functions that grant them, and runs the one that the
 * current menu choice selects. `addGrant` fills the table; `GetReward` reads the choice only when
 * it is called, so the number must still stand when the reward is paid out.
 */
#include "ads/rewarded_on_complete.h"

#include <map>
#include <string>
#include <utility>

#include "level/menu_choices.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

const bool registered = registerClass<RewardedOnComplete>(
    "RewardedOnComplete", [](ClassBuilder<RewardedOnComplete>& c) {
        RC_FIELDS(c, onUserEarnedReward);
        c.classField("isShareOrRewardedDoneForUnlockLevel_16",
                     &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16);
        c.classField("isShareOrRewardedDoneForUnlockLevel_31",
                     &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31);
        c.classField("isShareOrRewardedDoneForUnlockLevel_46",
                     &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46);
        RC_OPERATIONS(c, GetReward);
        // The table of grants is not part of this reset, so grants registered at start-up still
        // hold after it.
        c.statics([] {
            RewardedOnComplete::instance.reset();
            RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16 = false;
            RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31 = false;
            RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46 = false;
        });
        c.inspectable();
    });

// The map is built on the first call, so static initializers in other files can register grants
// whatever order they run in.
std::map<int, std::function<void()>>& grants() {
    static std::map<int, std::function<void()>> byReward;
    return byReward;
}

}  // namespace

Ref<RewardedOnComplete> RewardedOnComplete::instance;
bool RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16 = false;
bool RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31 = false;
bool RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46 = false;

void RewardedOnComplete::awake() {
    instance = this;
}

void RewardedOnComplete::GetReward() {
    // A number without a grant does nothing. Indexing the map instead would insert an empty
    // function, and calling that throws.
    const auto grant = grants().find(MenuChoices::videoNumber);
    if (grant != grants().end()) grant->second();
}

bool RewardedOnComplete::addGrant(int reward, std::function<void()> grant) {
    // `emplace` keeps an existing entry: a second grant for reward 5 returns false and the first
    // stays in force.
    const bool added = grants().emplace(reward, std::move(grant)).second;
    if (!added) log::error("RewardedOnComplete: reward " + std::to_string(reward) + " has a grant");
    return added;
}

}  // namespace rc
