// The rewards that the level's interface grants: the second chances of a lost level (more
// shots, more time, the next level) and the completion panel's coin offers.

#include <cstdint>
#include <exception>
#include <string>

#include "ads/rewarded_on_complete.h"
#include "level/balances.h"
#include "level/game_manager.h"
#include "level/menu_choices.h"
#include "level/scene_flow.h"
#include "level/scene_rules.h"
#include "level_ui/in_game_ui.h"
#include "level_ui/ui_parts.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

constexpr float reloadSeconds = 1;
constexpr int reloadShots = 5;
constexpr float extraSeconds = 15;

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
    MenuChoices::videoNumber = 0;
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
    if (gm.LeftRightBtn)
        ui_parts::showChild(*gm.LeftRightBtn, MenuChoices::current_character, true);
    showIfSet(gm.ArrowsBtn, true);
    ui_parts::showEntries(gm.LeftRihgtBtnObj, true);
}

void secondChance(int reward) {
    if (levelLost(reward))
        resumeLevel(*InGameUI::instance, *GameManager::instance, reward == rewards::extraTime);
}

void giveTenPercent() {
    if (!levelRuns(rewards::tenPercent)) return;
    const int balance = balances::coins();
    balances::saveCoins(std::int64_t{balance} + balance / 10);
    ui_parts::showIfSet(InGameUI::instance->TenPerc, false);
}

// The offer is one a completion: once it has paid, its button goes for this run.
void doubleCoins() {
    balances::saveCoins(std::int64_t{balances::coins()} * 2);
    if (InGameUI::instance) ui_parts::showIfSet(InGameUI::instance->DoubleCoinsBtn, false);
}

const bool granted =
    RewardedOnComplete::addGrant(rewards::reload, [] { secondChance(rewards::reload); }) &&
    RewardedOnComplete::addGrant(rewards::extraTime, [] { secondChance(rewards::extraTime); }) &&
    RewardedOnComplete::addGrant(rewards::skipLevel, scenes::loadNextLevelOrMenu) &&
    RewardedOnComplete::addGrant(rewards::tenPercent, giveTenPercent) &&
    RewardedOnComplete::addGrant(rewards::doubleCoins, doubleCoins);

}  // namespace
}  // namespace rc
