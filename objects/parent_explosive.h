#pragma once
// A barrel pair that an outside event sets off; its zone (an `inputExplosive` on a child)
// records the enemy and the barrel in reach.

#include "platform/engine.h"

namespace rc {

class ParentExplosive : public Behaviour {
public:
    /// The enemy part in the zone, or none.
    Ref<GameObject> Stickman;
    /// The barrel in the zone, or none.
    Ref<GameObject> Barrels;

    /// Removes the enemy in reach (counting it once) or else the pair itself, then the barrel;
    /// once only.
    void Explode();

private:
    bool wentOff_ = false;
};

}  // namespace rc
