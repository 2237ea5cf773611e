// The failure flow of the interface.
#include <string>

#include "level/scene_rules.h"
#include "level_ui/in_game_ui.h"
#include "level_ui/ui_parts.h"

namespace rc {

using namespace ui_parts;

namespace {

void haltClock() {
    GameManager& gm = controller();
    gm.stopTimer = true;
    gm.timer = true;
    gm.alarm = true;
}

void coverLevel(InGameUI& ui) {
    haltClock();
    ui.HudUI->setActive(false);
    ui.PanelsEnabled = true;
}

}  // namespace

void InGameUI::OnGameOver(Object* /*sender*/, const EventArgs& /*args*/) {
    answerEvent("OnGameOver", [this] {
        if (GameCompleteUI->activeSelf()) return;
        haltClock();
        if (!failed || fail_ad_bool) return;
        failed = false;
        ++failcount;
        FailActive();
    });
}

void InGameUI::FailActive() {
    coverLevel(*this);
    GameOverUi->setActive(true);
}

void InGameUI::over() {}

void InGameUI::full_failed() {}

void InGameUI::GameOverActive() {}

void InGameUI::CrossBtn() {}

void InGameUI::FailActiveCrossBtn() {}

void InGameUI::ReloadReawrdActive() {}

void InGameUI::ReloadReawrDeactive() {}

void InGameUI::TimerReawrdActive() {}

void InGameUI::reload_gun_reward() {}

void InGameUI::timer_increase_reward() {}

void InGameUI::Fail_Reward() {}

void InGameUI::Reward_On_Diamonds_When_Bullets_Ended() {}

void InGameUI::Reward_On_Diamonds_When_Time_Ended() {}

void InGameUI::rewardoff() {}

void InGameUI::timer_reward_off() {}

void InGameUI::cancel_invoke_ads() {}

}  // namespace rc
