#pragma once
// An electric current that a falling trigger switches off.

#include "platform/engine.h"

namespace rc {

class ElectricCurrent : public Behaviour {
public:
    /// The current's look, hidden when it is switched off.
    Ref<GameObject> Electriceffect;

    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace rc
