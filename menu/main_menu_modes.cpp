#include "menu/main_menu.h"

namespace rc {

void MainMenu::GoToModesSelection() {}
void MainMenu::BackFromNewModeSelection() {}
void MainMenu::PlayButton() {}
void MainMenu::AdventureBtn() {}
void MainMenu::PlayerBtn() {}
void MainMenu::ModeSelectBackBtn() {}
void MainMenu::AdventureModeBackBtn() {}
void MainMenu::ModeClick() {}
void MainMenu::NextMode() {}
void MainMenu::PrevMode() {}
void MainMenu::PlayerFirstActive() {}

}  // namespace rc
