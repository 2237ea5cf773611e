#include "menu/main_menu.h"

#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<MainMenu>("MainMenu", [](ClassBuilder<MainMenu>& c) {
    RC_FIELDS(c, TotalCoinsText, TotalDiamondstext);
    c.statics([] {
        MainMenu::Instance.reset();
        MainMenu::tempGunNumber = 1;
        MainMenu::current_character = 0;
        MainMenu::videoNumber = 0;
        MainMenu::Ismainselectload = false;
    });
});

}  // namespace

Ref<MainMenu> MainMenu::Instance;

void MainMenu::awake() {
    Instance = this;
}

}  // namespace rc
