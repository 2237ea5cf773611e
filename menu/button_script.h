#pragma once
// A classic level button ("Level1" … "Level70"): its presses go to the level selection, its
// click records that the player has chosen a level from the menu.

#include "menu/level_button.h"

namespace rc {

class ButtonScript : public LevelButtonOf<ButtonScript> {
public:
    /// Bound to the button's click; `num` is not used.
    void level_func(int num);
};

}  // namespace rc
