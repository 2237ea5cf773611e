// The level panels' navigation and the shortcuts back to the boss levels: the menu's ways
// into a level that do not go through a level button.

#include <cstddef>

#include "level/build_indices.h"
#include "level/save_keys.h"
#include "level/scene_flow.h"
#include "menu/level_progress.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "platform/device.h"

namespace rc {
namespace {

constexpr float comingSoonShown = 1.6f;

void showIfSet(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// A boss level that is not built yet says so instead of doing nothing.
bool startLevel(MainMenu& menu, int buildIndex) {
    if (scenes::loadLevel(buildIndex)) return true;
    menu.ComingSoonActive();
    menu.invoke("ComingSoonDeactive", comingSoonShown);
    return false;
}

// The gun shop's play-this-level buttons of the first three bosses: the level once the one
// before it is completed; until then the tutorial button gives way to the boss gun, put in use.
bool selectBossLevel(MainMenu& menu, int before, int bossLevel, std::size_t tutorialButton) {
    if (level_progress::isCompleted(keys::levelScene(before))) return startLevel(menu, bossLevel);
    if (tutorialButton < menu.Tutorial_select_button.size())
        showIfSet(menu.Tutorial_select_button[tutorialButton], false);
    menu.SelectGun(static_cast<int>(tutorialButton) + 1);
    return false;
}

}  // namespace

// Before the level selection has started in this menu scene there is no panel to choose.
void MainMenu::OpenLSPanel() {
    if (LevelSelection* selection = LevelSelection::instance.get())
        selection->Panel(LevelSelection::panelByProgress());
}

void MainMenu::LevelSelectionBackButton() {
    showIfSet(ModeSelectionUI, true);
    showIfSet(LevelSelectionUI, false);
}

void MainMenu::LevelTenOpen() {
    startLevel(*this, scenes::level10);
}
void MainMenu::LevelTowentyOpen() {
    startLevel(*this, scenes::level20);
}
void MainMenu::LevelThirtyOpen() {
    startLevel(*this, scenes::level30);
}
void MainMenu::LevelFortyOpen() {
    startLevel(*this, scenes::level40);
}
void MainMenu::LevelFiftyOpen() {
    startLevel(*this, scenes::level50);
}
void MainMenu::LevelSixtyOpen() {
    startLevel(*this, scenes::level60);
}
void MainMenu::LevelSeventyOpen() {
    startLevel(*this, scenes::level70);
}

// The shop's requests are cleared only when the level really starts.
void MainMenu::SelectLevelActive10() {
    if (!selectBossLevel(*this, 9, scenes::level10, 0)) return;
    SaveStore::setInt(keys::Is_Store, 0);
    SaveStore::setInt(keys::IsFalseMenu, 0);
}
void MainMenu::SelectLevelActive20() {
    selectBossLevel(*this, 19, scenes::level20, 1);
}
void MainMenu::SelectLevelActive30() {
    selectBossLevel(*this, 29, scenes::level30, 2);
}
void MainMenu::SelectLevelActive40() {
    startLevel(*this, scenes::level40);
}
void MainMenu::SelectLevelActive50() {
    startLevel(*this, scenes::level50);
}
void MainMenu::SelectLevelActive60() {
    startLevel(*this, scenes::level60);
}
void MainMenu::SelectLevelActive70() {
    startLevel(*this, scenes::level70);
}

}  // namespace rc
