#include "menu/main_menu.h"

namespace rc {

void MainMenu::OpenLSPanel() {}
void MainMenu::LevelSelectionBackButton() {}
void MainMenu::LevelTenOpen() {}
void MainMenu::LevelTowentyOpen() {}
void MainMenu::LevelThirtyOpen() {}
void MainMenu::LevelFortyOpen() {}
void MainMenu::LevelFiftyOpen() {}
void MainMenu::LevelSixtyOpen() {}
void MainMenu::LevelSeventyOpen() {}
void MainMenu::SelectLevelActive10() {}
void MainMenu::SelectLevelActive20() {}
void MainMenu::SelectLevelActive30() {}
void MainMenu::SelectLevelActive40() {}
void MainMenu::SelectLevelActive50() {}
void MainMenu::SelectLevelActive60() {}
void MainMenu::SelectLevelActive70() {}

}  // namespace rc
