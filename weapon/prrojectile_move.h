#pragma once
// Moves its object straight ahead, along its forward axis, at a fixed speed.

#include "platform/engine.h"

namespace rc {

class PrrojectileMove : public Behaviour {
public:
    /// Units per second of game time.
    float speed = 0;

    void update() override;
};

}  // namespace rc
