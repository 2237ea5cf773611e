#pragma once
// A prop that spins about its own z axis in game time, so a pause stops it.

#include "platform/engine.h"

namespace rc {

class Rotate : public Behaviour {
public:
    /// Degrees per second, counter-clockwise.
    float speed = 0;

    void update() override;
};

}  // namespace rc
