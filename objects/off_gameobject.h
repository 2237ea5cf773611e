#pragma once
// Hides its own object a set time after a control or an animation asks.

#include "platform/engine.h"

namespace rc {

class Off_gameobject : public Behaviour {
public:
    /// Seconds of game time.
    float timeDelay = 0;

    void gameobject_false_calling();
    void gameobject_false();
};

}  // namespace rc
