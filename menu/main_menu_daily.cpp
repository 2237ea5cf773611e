// The daily reward's seven-day track, its cool-down countdown and the coin gifts beside it.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "ads/loading_ad_panel.h"
#include "ads/rewarded_on_complete.h"
#include "level/balances.h"
#include "level/reward_cool_down.h"
#include "level/save_keys.h"
#include "menu/daily_rewards.h"
#include "menu/main_menu.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/engine/log.h"
#include "platform/ui.h"

namespace rc {
namespace {

// The track, by day of the week: a claim grants the day that "Day" falls on, so the track
// goes round again after the seventh day while "Day" keeps counting the claims.
struct DayReward {
    std::string_view balance;
    int amount;
};
constexpr std::array<DayReward, 7> track{{
    {keys::TotalCoins, 50},
    {keys::TotalCoins, 100},
    {keys::Diamonds, 10},
    {keys::TotalCoins, 150},
    {keys::TotalCoins, 200},
    {keys::TotalCoins, 300},
    {keys::Diamonds, 50},
}};
constexpr int days = static_cast<int>(track.size());

constexpr float panelCloseDelay = 1;
constexpr float packagePanelCloseDelay = 2;
constexpr float focusCheckDelay = 0.5f;
constexpr float shareGiftDelay = 4;
constexpr float notEnoughNoticeTime = 2;
constexpr float awayTimeScale = 0.0001f;
constexpr int shareGiftCoins = 250;
constexpr int exchangedDiamonds = 30;
constexpr int exchangedCoins = 400;
constexpr int packageCoins = 50;

int dayOfWeek(int day) {
    return ((day % days) + days) % days;
}

// The days of the current week already claimed. While the cool-down runs the week of the
// last claim stays in view, all seven ticks after the seventh; a fresh week shows once the
// next reward is due.
int claimedThisWeek(int day, bool due) {
    if (day == 0) return 0;
    return due ? dayOfWeek(day) : dayOfWeek(day - 1) + 1;
}

void showEntry(const std::vector<Ref<GameObject>>& entries, int i, bool shown) {
    const auto at = static_cast<std::size_t>(i);
    if (at < entries.size() && entries[at]) entries[at]->setActive(shown);
}

void addCoins(int amount) {
    balances::saveCoins(std::int64_t{balances::coins()} + amount);
}

void addDiamonds(int amount) {
    const std::int64_t sum = std::int64_t{SaveStore::getInt(keys::Diamonds)} + amount;
    const std::int64_t top = std::numeric_limits<std::int32_t>::max();
    SaveStore::setInt(keys::Diamonds, static_cast<std::int32_t>(sum < top ? sum : top));
}

void sendLevelUnlockEvent() {
    Analytics::customEvent("crossButton", {{"button", 2}});
}

}  // namespace

// Set-up.

void MainMenu::findDailyRewards() {
    dailyRewards = gameObject().getComponent<DailyRewards>();
}

void MainMenu::restoreDailyReward() {
    if (SaveStore::getInt(keys::weeklyReward) == 0) {
        SaveStore::setInt(keys::weeklyReward, 1);
        SaveStore::setInt(keys::Claimed, 0);
        if (!SaveStore::hasKey(keys::Day)) SaveStore::setInt(keys::Day, 0);
        cTime = 0;
        markDays();
        return;
    }
    cTime = reward_cool_down::secondsLeftAt(WallClock::now(), myRewardTime);
    InitializeDailyRewardItems();
    timeNow = !reward_cool_down::due();
    if (timeNow) return;
    if (!GunSelectionUi->activeSelf()) DailyRewardPanel->setActive(true);
    MenuUI->setActive(false);
}

void MainMenu::InitializeDailyRewardItems() {
    markDays();
}

void MainMenu::markDays() {
    const bool due = reward_cool_down::due();
    const int claimed = claimedThisWeek(SaveStore::getInt(keys::Day), due);
    for (int i = 0; i < days; ++i) {
        showEntry(rewards, i, i >= claimed);
        showEntry(ticks, i, i < claimed);
        showEntry(todayrewardimg, i, i == claimed);
        showEntry(animatedBgImg, i, due && i == claimed);
    }
    if (GetRewardButton) GetRewardButton->interactable = due;
}

// The panel and the claim.

void MainMenu::RewardButton() {
    markDays();
    DailyRewardPanel->setActive(true);
}

void MainMenu::ClaimYourReward() {
    if (!reward_cool_down::due()) return;
    CharacterStickman->setActive(false);
    const int day = SaveStore::getInt(keys::Day);
    GiveRewardHere(day);
    if (BGFirstTime.size() > 2 && BGFirstTime[2]) BGFirstTime[2]->setActive(false);
    if (Player_First_Btn) Player_First_Btn->setActive(true);
    log::info("IN TUTORIAL 2");
    invoke("OffDailyRewardPanel", panelCloseDelay);
    invoke("MainMenuPanelActive", panelCloseDelay);
    SaveStore::setInt(keys::FirstLoad, 1);
    if (day < std::numeric_limits<std::int32_t>::max()) SaveStore::setInt(keys::Day, day + 1);
    timeNow = true;
    cTime = static_cast<float>(myRewardTime);
    startTimeDailyReward = WallClock::now();
    reward_cool_down::start(startTimeDailyReward);
    markDays();
}

void MainMenu::GiveRewardHere(int day) {
    const DayReward& reward = track[static_cast<std::size_t>(dayOfWeek(day))];
    if (reward.balance == keys::Diamonds)
        addDiamonds(reward.amount);
    else
        addCoins(reward.amount);
    showBalances();
}

// Claims through the package pay once for each time the claim button is offered.
void MainMenu::GetDailyReward() {
    if (!GetRewardButton || !GetRewardButton->interactable) return;
    GetRewardButton->interactable = false;
    if (dailyRewards) dailyRewards->ClaimPrize();
    addCoins(packageCoins);
    showBalances();
    if (DailyRewardPanel->transform().childCount() > 0)
        DailyRewardPanel->transform().getChild(0)->gameObject().setActive(true);
    invoke("CloseDailyReward", packagePanelCloseDelay);
}

// The countdown, every frame while it runs.

void MainMenu::countDownDailyReward() {
    if (!timeNow || reward_cool_down::due()) return;
    Time::setTimeScale(1);
    cTime = reward_cool_down::secondsLeftAt(WallClock::now(), myRewardTime);
    showCountdown();
    if (cTime <= 0) showRewardDue();
}

void MainMenu::showCountdown() {
    if (!textTimeDue) return;
    const auto s = static_cast<long long>(std::trunc(cTime));
    const long long hours = s / 3600 - (s / 86400) * 24;
    const long long minutes = s / 60 - (s / 3600) * 60;
    const long long seconds = s % 60;
    textTimeDue->text = " Come Back in    " + std::to_string(hours) + ":" +
                        std::to_string(minutes) + ":" + std::to_string(seconds);
}

void MainMenu::showRewardDue() {
    cTime = 0;
    timeNow = false;
    showCountdown();
    markDays();
}

// Focus: the cool-down runs on the wall clock while the app is away.

void MainMenu::onApplicationFocus(bool focused) {
    if (!focused) {
        InitializeRewardTime();
        return;
    }
    invoke("ReturnedFocused", focusCheckDelay);
    Time::setTimeScale(1);
}

void MainMenu::InitializeRewardTime() {
    startTimeDailyReward = WallClock::now();
    reward_cool_down::saveAt(startTimeDailyReward);
    Time::setTimeScale(awayTimeScale);
}

void MainMenu::ReturnedFocused() {
    FinalizeRewardTime();
}

void MainMenu::FinalizeRewardTime() {
    endTimeDailyReward = WallClock::now();
    cTime = reward_cool_down::secondsLeftAt(endTimeDailyReward, myRewardTime);
    timeNow = !reward_cool_down::due();
    if (!timeNow) showRewardDue();
}

// The gifts: coins for a video, for a share and for diamonds, and the videos that unlock a
// later level. A handler that only chooses the reward shares its button with the request.

void MainMenu::Coin_Reward1() {
    videoNumber = rewards::menuGift;
    LoadingAdPanel::requestRewarded({}, 0);
}

void MainMenu::Coin_Reward2() {
    invoke("ShareRewardActive", shareGiftDelay);
}

void MainMenu::ShareRewardActive() {
    addCoins(shareGiftCoins);
    showBalances();
}

void MainMenu::Coin_Reward3() {
    if (SaveStore::getInt(keys::Diamonds) < exchangedDiamonds) {
        ShopUi->setActive(true);
        invoke("CloseShop", notEnoughNoticeTime);
        return;
    }
    addDiamonds(-exchangedDiamonds);
    addCoins(exchangedCoins);
    showBalances();
}

void MainMenu::WatchVidReward() {
    videoNumber = rewards::menuCoins;
}

void MainMenu::WatchVidRewardOnPanal1() {
    videoNumber = rewards::unlockLevel16;
    sendLevelUnlockEvent();
}

void MainMenu::WatchVidRewardOnPanal2() {
    videoNumber = rewards::unlockLevel31;
    sendLevelUnlockEvent();
}

void MainMenu::WatchVidRewardOnPanal3() {
    videoNumber = rewards::unlockLevel46;
    sendLevelUnlockEvent();
}

}  // namespace rc
