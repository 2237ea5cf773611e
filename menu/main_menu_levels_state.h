#pragma once
// The mode panels and the shortcuts back to the boss levels. Part of MainMenu; its
// operations are in main_menu_modes.cpp and main_menu_levels.cpp.

#include <vector>

#include "platform/engine.h"

namespace rc {

struct MainMenuLevels {
    /// The seven mode buttons, 0 = levels 1 to 10 … 6 = levels 61 to 70, four and three a page.
    std::vector<Ref<GameObject>> ModeSelect;
    Ref<GameObject> NextArrowBtn;
    Ref<GameObject> PrevArrowBtn;
    /// Objects whose animators run while their panel is open: 0 classic, 1 adventure.
    std::vector<Ref<GameObject>> ModeAnim;
    /// The shortcuts back to a boss level left for the gun shop, and the button they replace.
    Ref<GameObject> LevelTenBtn, LevelTowentyBtn, LevelThirtyBtn, LevelFortyBtn, LevelFiftyBtn,
        LevelSixtyBtn, LevelSeventyBtn;
    Ref<GameObject> BackingBtn;
    /// The object of the level-selection controller, holding the mode panel, the level panels
    /// and the adventure panel: it is shown with the first of them, so that the controller
    /// hears the level buttons of all of them and counts the stars the mode panel shows.
    Ref<GameObject> LevelSelectionHolder;
    /// The gun shop's tutorial buttons of the boss guns 1 to 3.
    std::vector<Ref<GameObject>> Tutorial_select_button;
};

}  // namespace rc
