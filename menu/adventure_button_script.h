#pragma once
// An adventure level button ("AdventureLevel1" … "AdventureLevel10"): like a classic level
// button, with events of its own, and its click also records that the adventure chapter was
// entered.

#include "menu/level_button.h"

namespace rc {

class AdventureButtonScript : public LevelButtonOf<AdventureButtonScript> {
public:
    /// Bound to the button's click; `num` is not used.
    void level_func(int num);
};

}  // namespace rc
