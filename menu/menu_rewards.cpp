// The rewards that the menu grants: coin gifts, shown on the menu's counters, and the
// unlocks of level groups bought in the level selection.

#include <cstdint>
#include <string>

#include "ads/rewarded_on_complete.h"
#include "level/balances.h"
#include "level/build_indices.h"
#include "level/save_keys.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/engine/log.h"
#include "platform/ui.h"

namespace rc {
namespace {

struct CoinGift {
    int reward;
    int coins;
};
constexpr CoinGift coinGifts[] = {{rewards::menuCoins, 250}, {rewards::menuGift, 100}};

// Unlocks bought in the level selection: the stars the selection counts from then on, the
// level marked completed (so the selection opens on the unlocked level's panel) and the
// scene of the unlocked level, which starts at once.
struct LevelUnlock {
    int reward;
    bool* granted;
    int stars;
    int completedLevel;
    int scene;
};
constexpr LevelUnlock levelUnlocks[] = {
    {rewards::unlockLevel16, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16, 45, 15,
     scenes::level16},
    {rewards::unlockLevel31, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31, 88, 45,
     scenes::level31},
    {rewards::unlockLevel46, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46, 125, 60,
     scenes::level46},
};

void showCoins() {
    if (MainMenu* menu = MainMenu::Instance.get()) menu->showBalances();
}

void unlockLevel(const LevelUnlock& unlock) {
    LevelSelection* selection = LevelSelection::instance.get();
    if (!selection) {
        log::warning("RewardedOnComplete: reward " + std::to_string(unlock.reward) +
                     " needs the level selection; nothing is granted");
        return;
    }
    *unlock.granted = true;
    selection->TotalStars = unlock.stars;
    selection->CheckTotalStars = unlock.stars;
    SaveStore::setInt(keys::levelScene(unlock.completedLevel), 1);
    SceneManager::loadScene(unlock.scene);
}

bool addGrants() {
    bool added = balances::addDisplay(showCoins);
    for (const CoinGift& gift : coinGifts)
        added &= RewardedOnComplete::addGrant(gift.reward, [&gift] {
            balances::saveCoins(std::int64_t{balances::coins()} + gift.coins);
            balances::show();
        });
    for (const LevelUnlock& unlock : levelUnlocks)
        added &= RewardedOnComplete::addGrant(unlock.reward, [&unlock] { unlockLevel(unlock); });
    return added;
}

const bool granted = addGrants();

}  // namespace
}  // namespace rc
