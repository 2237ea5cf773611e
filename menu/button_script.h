#pragma once
// A classic level button ("Level1" … "Level70"): its presses go to the level selection, its
// click records that the player has chosen a level from the menu.

#include "menu/level_button.h"

namespace rc {

class ButtonScript : public LevelButton {
public:
    /// Raised with the button's object as sender when the pointer goes down or up on an
    /// enabled button.
    static Event<> buttonDown;
    static Event<> buttonUp;

    /// Bound to the button's click; `num` is not used.
    void level_func(int num);

protected:
    Event<>& pressed() override { return buttonDown; }
    Event<>& released() override { return buttonUp; }
};

}  // namespace rc
