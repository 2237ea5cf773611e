#pragma once
// The slider-driven cannon of the levels that move the player's gun. The level
// interface only tests whether a scene holds one.

#include "platform/engine.h"

namespace rc {

class MovableCannon : public Behaviour {
public:
    Ref<GameObject> CannonObject;
    /// How far the slider moves the cannon to either side.
    float CannonMoveLimit = 0;
};

}  // namespace rc
