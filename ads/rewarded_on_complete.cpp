#include "ads/rewarded_on_complete.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "level/game_manager.h"
#include "level/save_keys.h"
#include "level/scene_rules.h"
#include "level_ui/in_game_ui.h"
#include "level_ui/ui_parts.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/engine/log.h"
#include "platform/ui.h"

namespace rc {
namespace {

// Coins paid in the menu; its coin counters show the new balance.
struct CoinGift {
    int reward;
    int coins;
};
constexpr CoinGift coinGifts[] = {{rewards::menuCoins, 250}, {9, 100}};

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
    {2, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16, 45, 15, 18},
    {3, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31, 88, 45, 33},
    {4, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46, 125, 60, 48},
};

constexpr float reloadSeconds = 1;
constexpr int reloadShots = 5;
constexpr float extraSeconds = 15;

const bool registered = registerClass<RewardedOnComplete>(
    "RewardedOnComplete", [](ClassBuilder<RewardedOnComplete>& c) {
        c.field("onUserEarnedReward", &RewardedOnComplete::onUserEarnedReward);
        c.operation("GetReward", &RewardedOnComplete::GetReward);
        c.classField("isShareOrRewardedDoneForUnlockLevel_16",
                     &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16);
        c.classField("isShareOrRewardedDoneForUnlockLevel_31",
                     &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31);
        c.classField("isShareOrRewardedDoneForUnlockLevel_46",
                     &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46);
        c.statics([] {
            RewardedOnComplete::instance.reset();
            RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16 = false;
            RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31 = false;
            RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46 = false;
        });
        c.inspectable();
    });

template <class Row, std::size_t N>
const Row* rowFor(const Row (&table)[N], int reward) {
    for (const Row& row : table)
        if (row.reward == reward) return &row;
    return nullptr;
}

int coins() {
    return SaveStore::getInt(keys::TotalCoins);
}

// A balance beyond what the store holds stays at its largest value instead of wrapping round.
int saveCoins(std::int64_t balance) {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min();
    const auto kept = static_cast<std::int32_t>(std::clamp(balance, least, most));
    SaveStore::setInt(keys::TotalCoins, kept);
    return kept;
}

void giveCoins(const CoinGift& gift) {
    const int balance = saveCoins(std::int64_t{coins()} + gift.coins);
    const MainMenu* menu = MainMenu::Instance.get();
    if (!menu) return;
    for (const Ref<Text>& counter : menu->TotalCoinsText)
        if (counter) counter->text = std::to_string(balance);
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

// A step into another class whose required objects may be missing: the rest of the reward
// is still granted.
template <class Step>
void guarded(const char* what, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        log::error(std::string("RewardedOnComplete: ") + what + ": " + e.what());
    }
}

bool levelRuns(int reward) {
    if (InGameUI::instance && GameManager::instance) return true;
    log::warning("RewardedOnComplete: reward " + std::to_string(reward) +
                 " needs a running level; nothing is granted");
    return false;
}

// A second chance resumes a level that is lost; one that was won or is playing on keeps
// its run as it is.
bool levelLost(int reward) {
    if (!levelRuns(reward)) return false;
    if (InGameUI::instance->lost) return true;
    log::warning("RewardedOnComplete: reward " + std::to_string(reward) +
                 " needs a lost level; nothing is granted");
    return false;
}

// Back to playing after a second chance: the failure panels go and the display, the countdown
// and the controls come back.
void resumeLevel(InGameUI& ui, GameManager& gm, bool extraTime) {
    using ui_parts::showIfSet;
    // The second chance itself: the loss is undone and the level can end again.
    ui.failed = true;
    ui.lost = false;
    ui.fail_ad_bool = false;
    MainMenu::videoNumber = 0;
    if (!extraTime) {
        gm.totalTime += reloadSeconds;
        gm.currentShot += reloadShots;
    }

    // The failure panels go; the display and the countdown come back.
    showIfSet(ui.ShootBtn, true);
    showIfSet(ui.TimeBar, true);
    showIfSet(ui.ReloadRewardPanel, false);
    showIfSet(ui.GameOverUi, false);
    showIfSet(ui.GameOverUi2, false);
    showIfSet(ui.PauseBtn, true);
    showIfSet(ui.HintBulbPerma, true);
    if (extraTime) showIfSet(ui.TimerRewardPanel, false);
    ui.PanelsEnabled = false;
    gm.stopTimer = false;
    // More shots after the player was killed would be fired by a figure lying dead; a fall
    // still on its way would kill the figure in the resumed level.
    gm.callOffTimeOut();
    if (!extraTime && gm.playerDown) guarded("PlayerAlive", [&gm] { gm.PlayerAlive(); });
    if (extraTime) {
        guarded("PlayerAlive", [&gm] { gm.PlayerAlive(); });
        gm.totalTime += extraSeconds;
        // The time-out banner would otherwise stay over the level that plays on.
        showIfSet(ui.Alarm, false);
    }

    // No pending close of an offer may reopen the failure panel; the controls come back.
    guarded("cancel_invoke_ads", [&ui] { ui.cancel_invoke_ads(); });
    gm.timer = true;
    gm.alarm = true;
    if (gm.LeftRightBtn) ui_parts::showChild(*gm.LeftRightBtn, MainMenu::current_character, true);
    showIfSet(gm.ArrowsBtn, true);
    ui_parts::showEntries(gm.LeftRihgtBtnObj, true);
}

void giveTenPercent() {
    if (!levelRuns(rewards::tenPercent)) return;
    const int balance = coins();
    saveCoins(std::int64_t{balance} + balance / 10);
    ui_parts::showIfSet(InGameUI::instance->TenPerc, false);
}

// The offer is one a completion: once it has paid, its button goes for this run.
void doubleCoins() {
    saveCoins(std::int64_t{coins()} * 2);
    if (InGameUI::instance) ui_parts::showIfSet(InGameUI::instance->DoubleCoinsBtn, false);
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
    const int reward = MainMenu::videoNumber;
    if (const CoinGift* gift = rowFor(coinGifts, reward)) return giveCoins(*gift);
    if (const LevelUnlock* unlock = rowFor(levelUnlocks, reward)) return unlockLevel(*unlock);
    switch (reward) {
        case rewards::reload:
        case rewards::extraTime:
            if (levelLost(reward))
                resumeLevel(*InGameUI::instance, *GameManager::instance,
                            reward == rewards::extraTime);
            return;
        case rewards::skipLevel:
            scenes::loadNextBuilt();
            return;
        case rewards::tenPercent:
            return giveTenPercent();
        case rewards::doubleCoins:
            return doubleCoins();
        default:
            return;
    }
}

}  // namespace rc
