#pragma once
// An adventure level button ("AdventureLevel1" … "AdventureLevel10"): like a classic level
// button, with events of its own, and its click also records that the adventure chapter was
// entered.

#include "menu/level_button.h"

namespace rc {

class AdventureButtonScript : public LevelButton {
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
