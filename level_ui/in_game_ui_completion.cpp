// The completion flow of the interface.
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

void InGameUI::OnGameComplete(Object* /*sender*/, const EventArgs& /*args*/) {
    answerEvent("OnGameComplete", [this] {
        if (GameOverUi->activeSelf()) return;
        completed_bool = true;
        failcount = 0;
        coverLevel(*this);
        IsLevelCurrent = levelNumber(scenes::current());
        LevelCurrentNo->text = std::to_string(IsLevelCurrent);
        GameCompleteUI->setActive(true);
    });
}

// Until every level is built, the next level is the next one that has a scene.
void InGameUI::NextLevel() {
    for (int next = scenes::current() + 1; next < SceneManager::sceneCount(); ++next)
        if (SceneManager::loadScene(next)) return;
}

void InGameUI::CongratesPanelActive() {}

void InGameUI::StarsCongActive1() {}

void InGameUI::StarsCongActive2() {}

void InGameUI::StarsCongActive3() {}

void InGameUI::StarsCongActive4() {}

void InGameUI::StarsCongActive5() {}

void InGameUI::ShowStarsActives() {}

void InGameUI::CongratesPanelDeactive() {}

void InGameUI::complete() {}

void InGameUI::BarActive1() {}

void InGameUI::BarActive2() {}

void InGameUI::BarActive3() {}

void InGameUI::BarActive4() {}

void InGameUI::BarActive5() {}

void InGameUI::BarActive6() {}

void InGameUI::BarActive7() {}

void InGameUI::BarActive8() {}

void InGameUI::BarActive9() {}

void InGameUI::BarActive10() {}

void InGameUI::BarActive11() {}

void InGameUI::BarActive12() {}

void InGameUI::BarActive13() {}

void InGameUI::CompleteActivePanl() {}

void InGameUI::StartCounter() {}

void InGameUI::ShowStars() {}

void InGameUI::NextBtn() {}

void InGameUI::NextLevelNewBtn() {}

void InGameUI::Next_MainMenu() {}

void InGameUI::DoubleCoins() {}

void InGameUI::TenPercentCoins() {}

void InGameUI::ShowRateUsPanel() {}

void InGameUI::ShowRateUsHide() {}

void InGameUI::hide_stars() {}

void InGameUI::show_store_panel_dialogs_fun() {}

void InGameUI::exit_store_panel() {}

void InGameUI::Lines_For_Levels_Above_60() {}

void InGameUI::rate(std::string /*name*/) {}

Routine InGameUI::AddingCoins(int /*RewardedCoins*/) {
    co_return;
}

}  // namespace rc
