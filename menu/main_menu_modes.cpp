// The mode panels: the choice between the classic modes and the adventure chapter, the seven
// classic modes shown a page at a time, and the play button that goes back to the last one.

#include <cstddef>

#include "level/save_keys.h"
#include "menu/main_menu.h"
#include "platform/analytics.h"
#include "platform/animation.h"
#include "platform/device.h"

namespace rc {
namespace {

// After the panel's first frame, so that a level selection woken with it has started.
constexpr float afterPanel = 0.01f;
constexpr float comingSoonShown = 1.6f;
// The mode buttons of the first page; the rest are the second.
constexpr std::size_t firstPage = 4;
// The first-visit overlays that give way to the mode panel's own (entry 3).
constexpr std::size_t modeOverlay = 3;
constexpr std::size_t firstVisitOverlays = 5;
constexpr std::size_t adventureHint = 5;

void showIfSet(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void showEntry(const std::vector<Ref<GameObject>>& objects, std::size_t index, bool shown) {
    if (index < objects.size()) showIfSet(objects[index], shown);
}

void runAnimator(const std::vector<Ref<GameObject>>& objects, std::size_t index, bool running) {
    if (index >= objects.size() || !objects[index]) return;
    if (auto* animator = objects[index]->getComponent<Animator>()) animator->setEnabled(running);
}

bool saved(std::string_view key) {
    return SaveStore::getInt(key) == 1;
}

// The classic modes or the adventure chapter, in place of the menu; the level selection
// comes with them.
void openModePanel(MainMenu& menu, bool adventure) {
    showIfSet(menu.MenuUI, false);
    showIfSet(menu.LevelSelectionHolder, true);
    showIfSet(adventure ? menu.AdventureMode : menu.ModeSelectionUI, true);
    runAnimator(menu.ModeAnim, 0, !adventure);
    runAnimator(menu.ModeAnim, 1, adventure);
    menu.invoke("OpenLSPanel", afterPanel);
    Analytics::customEvent("game_start_" + menu.levelVersionCode, {{"level_index", 0}});
}

}  // namespace

void MainMenu::GoToModesSelection() {
    showIfSet(MenuUI, false);
    showIfSet(NewModesSelection, true);
}

void MainMenu::BackFromNewModeSelection() {
    Ismainselectload = true;
    showIfSet(MenuUI, true);
    showIfSet(NewModesSelection, false);
}

void MainMenu::PlayButton() {
    SaveStore::setInt(keys::ClassicBtn, 1);
    SaveStore::setInt(keys::AdventureBtn, 0);
    openModePanel(*this, false);
}

void MainMenu::PlayerFirstActive() {
    SaveStore::setInt(keys::ClassicBtn, 1);
    openModePanel(*this, false);
    if (!saved(keys::AfterLevel5Main)) return;
    for (std::size_t i = 0; i < firstVisitOverlays; ++i)
        showEntry(BGFirstTime, i, i == modeOverlay);
}

// Until a won level from 28 on opens the chapter, the button only says it is coming.
void MainMenu::AdventureBtn() {
    if (!saved(keys::Is_Adventuremode)) {
        invoke("ComingSoonActive", 0);
        invoke("ComingSoonDeactive", comingSoonShown);
        return;
    }
    showEntry(BGFirstTime, adventureHint, SaveStore::getInt(keys::AdvnBtnFrstTime) == 0);
    SaveStore::setInt(keys::AdventureBtn, 1);
    SaveStore::setInt(keys::ClassicBtn, 0);
    openModePanel(*this, true);
}

void MainMenu::PlayerBtn() {
    if (saved(keys::ClassicBtn))
        openModePanel(*this, false);
    else if (saved(keys::AdventureBtn))
        openModePanel(*this, true);
}

void MainMenu::ModeSelectBackBtn() {
    showIfSet(NewModesSelection, true);
    showIfSet(ModeSelectionUI, false);
}

void MainMenu::AdventureModeBackBtn() {
    Ismainselectload = true;
    showIfSet(NewModesSelection, true);
    showIfSet(AdventureMode, false);
}

void MainMenu::ModeClick() {
    showIfSet(LevelSelectionHolder, true);
    showIfSet(LevelSelectionUI, true);
    showIfSet(ModeSelectionUI, false);
}

void MainMenu::NextMode() {
    for (std::size_t i = 0; i < ModeSelect.size(); ++i) showEntry(ModeSelect, i, i >= firstPage);
    showIfSet(NextArrowBtn, false);
    showIfSet(PrevArrowBtn, true);
}

void MainMenu::PrevMode() {
    for (std::size_t i = 0; i < ModeSelect.size(); ++i) showEntry(ModeSelect, i, i < firstPage);
    showIfSet(NextArrowBtn, true);
    showIfSet(PrevArrowBtn, false);
}

}  // namespace rc
