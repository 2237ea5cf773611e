#pragma once
// Removes its own object a set time after its first frame.

#include "platform/engine.h"

namespace rc {

class DestroyTimed : public Behaviour {
public:
    /// Seconds of game time.
    float timeDelay = 0;

    void start() override;
};

}  // namespace rc
