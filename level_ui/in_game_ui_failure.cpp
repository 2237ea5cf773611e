// The failure flow of the interface and its second chances: more shots, more time or a
// skipped level, paid with a rewarded video or with diamonds.
#include <initializer_list>
#include <string>
#include <string_view>

#include "ads/ad_status.h"
#include "ads/loading_ad_panel.h"
#include "ads/rewarded_on_complete.h"
#include "level/balances.h"
#include "level/menu_choices.h"
#include "level/save_keys.h"
#include "level/scene_rules.h"
#include "level_ui/in_game_ui.h"
#include "level_ui/ui_parts.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/ui.h"

namespace rc {

using namespace ui_parts;

namespace {

// The per-scene rules of the failure flow.
enum class Rule {
    HintOnFailure,  ///< the failure panel offers a free hint
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level4, scenes::andLater, Rule::HintOnFailure},
};

constexpr int secondChancePrice = 2;
constexpr float offerCloseDelay = 0.25f;
constexpr float crossDelay = 0.1f;
constexpr float skipVideoDelay = 2;

// Parts of the failure panel that tell the player why the level was lost and offer the
// second chance that fits; a panel without them shows neither.
constexpr std::string_view causePath = "Box/Cause";
constexpr std::string_view moreShotsPath = "Box/More Shots Button";
constexpr std::string_view moreTimePath = "Box/More Time Button";
// The diamond balance shown on each offer, and its button that pays with diamonds.
constexpr std::string_view balancePath = "Box/Balance";
constexpr std::string_view reloadDiamondsPath = "Box/Reload Diamonds Button";
constexpr std::string_view timeDiamondsPath = "Box/Time Diamonds Button";
// How the parts of a diamond button that the balance cannot pay are faded.
constexpr float unaffordableAlpha = 0.45f;

GameObject* partOf(const Ref<GameObject>& panel, std::string_view path) {
    Transform* part = panel ? panel->transform().find(path) : nullptr;
    return part ? &part->gameObject() : nullptr;
}

void setTextOf(GameObject* holder, const std::string& text) {
    if (!holder) return;
    if (auto* shown = holder->getComponent<Text>()) shown->text = text;
}

std::string causeOf(const GameManager& gm) {
    const bool outOfShots = gm.currentShot <= 0, outOfTime = gm.currentTime <= 0;
    if (outOfShots && outOfTime) return "Out of shots and time!";
    if (outOfShots) return "Out of shots!";
    if (outOfTime) return "Out of time!";
    return "A deadly hit!";
}

// Without shots, more time would not help; after a time-out or a death the extra time,
// which also puts the player back on their feet, is the chance that fits.
void explainFailure(const InGameUI& ui) {
    const GameManager& gm = controller();
    setTextOf(partOf(ui.GameOverUi2, causePath), causeOf(gm));
    const bool outOfShots = gm.currentShot <= 0;
    if (GameObject* moreShots = partOf(ui.GameOverUi2, moreShotsPath))
        moreShots->setActive(outOfShots);
    if (GameObject* moreTime = partOf(ui.GameOverUi2, moreTimePath))
        moreTime->setActive(!outOfShots);
}

// A price the balance cannot pay looks disabled, but the button still answers: its press
// explains, with the not-enough notice, why nothing was bought.
void lookAffordable(GameObject* button, bool affordable) {
    if (!button) return;
    if (auto* control = button->getComponent<Button>())
        control->normalColor = affordable ? Color{1, 1, 1, 1} : control->disabledColor;
    for (Graphic* part : button->getComponentsInChildren<Graphic>(true)) {
        if (part->gameObject().getComponent<Button>()) continue;
        part->color.a = affordable ? 1 : unaffordableAlpha;
    }
}

void showBalance(const Ref<GameObject>& offer, std::string_view diamondsButtonPath) {
    const int balance = SaveStore::getInt(keys::Diamonds);
    setTextOf(partOf(offer, balancePath), "You have " + std::to_string(balance) + " diamonds");
    lookAffordable(partOf(offer, diamondsButtonPath), balance >= secondChancePrice);
}

void reportFailureOnce(const InGameUI& ui) {
    const int level = scenes::levelIndexOf(scenes::current());
    const std::string reported = keys::levelFail(level);
    if (SaveStore::getInt(reported) != 0) return;
    Analytics::customEvent("level_fail_" + ui.levelVersionCode, {{"fail", level}});
    save(reported);
}

bool closesOffer(AdStatus status) {
    return status == AdStatus::Closed || status == AdStatus::Reward || status == AdStatus::Canceled;
}

// Diamonds are taken only when the reward can be granted at once, to a level that is lost.
void payDiamondsFor(const InGameUI& ui, int reward) {
    const int balance = SaveStore::getInt(keys::Diamonds);
    if (balance < secondChancePrice) return;
    if (!ui.lost) {
        log::warning("InGameUI: the level is not lost; no diamonds are taken");
        return;
    }
    if (!RewardedOnComplete::instance) {
        log::error("InGameUI: no reward dispatcher in this run; no diamonds are taken");
        return;
    }
    balances::saveDiamonds(std::int64_t{balance} - secondChancePrice);
    MenuChoices::videoNumber = reward;
    RewardedOnComplete::instance->GetReward();
}

void noticeIfShortOfDiamonds(const InGameUI& ui) {
    if (SaveStore::getInt(keys::Diamonds) < secondChancePrice)
        ui.NoRewardedTxtDiamond->setActive(true);
}

// The level's one outcome is now a loss; a second loss report changes nothing.
void loseTheLevel(InGameUI& ui) {
    if (ui.lost) return;
    ui.lost = true;
    ui.endPlay();
}

}  // namespace

void InGameUI::OnGameOver(Object* /*sender*/, const EventArgs& /*args*/) {
    answerEvent("OnGameOver", [this] {
        // One outcome a run: a level won, lost already or being left is not lost again.
        if (outcomeDecided() || beingLeft()) return;
        PauseBtn->setActive(false);
        HintBulbPerma->setActive(false);
        GameManager& gm = controller();
        gm.stopTimer = true;
        gm.timer = true;
        gm.alarm = true;
        if (gm.alarmaudio) gm.alarmaudio->pause();
        if (gm.clockaudio) gm.clockaudio->pause();
        over();
        showIfSet(gm.ArrowsBtn, false);
    });
}

void InGameUI::over() {
    // No enemy left means the level is being won; a panel already up means this game over
    // comes second.
    if (controller().StickManCount <= 0 || GameOverUi->activeSelf() || GameCompleteUI->activeSelf())
        return;
    loseTheLevel(*this);
    LevelFailHintText->text =
        scenes::holds(sceneRules, Rule::HintOnFailure) ? "Try Again For Free Hint!" : "Try Again!";
    if (failed) {
        full_failed();
        failed = false;
    }
    if (AudioSource* music = levelMusic(soundcontrol)) music->setEnabled(false);
    ShootBtn->setActive(false);
    showIfSet(TimeBar, false);
}

void InGameUI::full_failed() {
    ++failcount;
    // A death opens the panel itself, after its own scene.
    if (!fail_ad_bool) {
        const GameManager& gm = controller();
        const bool shotsLeft = gm.currentShot > 0, timeLeft = gm.currentTime > 0;
        if (!timeLeft) failcount = 1;
        if (!shotsLeft || !timeLeft) FailActive();
    }
    reportFailureOnce(*this);
    showIfSet(help, false);
    PanelsEnabled = true;
}

void InGameUI::FailActive() {
    // A won level shows no failure; a death reported without a game over loses it now.
    if (completionBegun) return;
    loseTheLevel(*this);
    PanelsEnabled = true;
    GameOverUi->setActive(false);
    GameOverUi2->setActive(true);
    const GameManager& gm = controller();
    showEntries(gm.LeftRihgtBtnObj, false);
    silenceLevelSounds(gm);
    explainFailure(*this);
}

void InGameUI::GameOverActive() {
    if (!lost) return;
    GameOverUi->setActive(true);
}

void InGameUI::CrossBtn() {
    invoke("FailActiveCrossBtn", 0);
}

void InGameUI::FailActiveCrossBtn() {
    invoke("ReloadReawrDeactive", crossDelay);
    invoke("GameOverActive", crossDelay);
    GameOverUi2->setActive(false);
    if (SaveStore::getInt(keys::LevelFiveFirsttime) != 0) return;
    HomeFirstTimeBtn.at(2)->setActive(true);
    HomeBtnMain.at(2)->setActive(false);
}

void InGameUI::ReloadReawrdActive() {
    ReloadRewardPanel->setActive(true);
    const GameManager& gm = controller();
    silenceLevelSounds(gm);
    showIfSet(gm.HelpPrincesImg, false);
    showBalance(ReloadRewardPanel, reloadDiamondsPath);
}

void InGameUI::ReloadReawrDeactive() {
    ReloadRewardPanel->setActive(false);
}

void InGameUI::TimerReawrdActive() {
    TimerRewardPanel->setActive(true);
    silenceLevelSounds(controller());
    showBalance(TimerRewardPanel, timeDiamondsPath);
}

void InGameUI::reload_gun_reward() {
    failcount = 1;
    MenuChoices::videoNumber = rewards::reload;
    cancelInvoke("rewardoff");
    // The video may end after this interface has gone (a restart while it loads).
    const Ref<InGameUI> self = this;
    const StatusCallback closeOffer([self](AdStatus status) {
        if (!closesOffer(status) || !self) return;
        answerEvent("rewardoff", [&self] { self->rewardoff(); });
    });
    if (!LoadingAdPanel::requestRewarded(closeOffer, 0)) rewardoff();
}

void InGameUI::timer_increase_reward() {
    MenuChoices::videoNumber = rewards::extraTime;
}

void InGameUI::Fail_Reward() {
    failcount = 0;
    MenuChoices::videoNumber = rewards::skipLevel;
    LoadingAdPanel::requestRewarded({}, skipVideoDelay);
}

void InGameUI::Reward_On_Diamonds_When_Bullets_Ended() {
    if (failcount == 1) {
        payDiamondsFor(*this, rewards::reload);
    } else if (failcount == 2) {
        failcount = 0;
        payDiamondsFor(*this, rewards::reload);
    }
    noticeIfShortOfDiamonds(*this);
}

void InGameUI::Reward_On_Diamonds_When_Time_Ended() {
    if (failcount == 1 || failcount == 2) payDiamondsFor(*this, rewards::extraTime);
    noticeIfShortOfDiamonds(*this);
}

void InGameUI::rewardoff() {
    if (!ReloadRewardPanel->activeSelf()) return;
    invoke("ReloadReawrDeactive", offerCloseDelay);
    invoke("FailActive", offerCloseDelay);
}

void InGameUI::timer_reward_off() {
    if (!TimerRewardPanel->activeSelf()) return;
    TimerRewardPanel->setActive(false);
    invoke("FailActive", offerCloseDelay);
}

void InGameUI::cancel_invoke_ads() {
    showIfSet(shoot_collider_obj, true);
    cancelInvoke("timer_reward_off");
    cancelInvoke("rewardoff");
    // A close that ran just before the reward must not bring a failure panel back over
    // the resumed level either.
    cancelInvoke("FailActive");
    cancelInvoke("GameOverActive");
}

}  // namespace rc
