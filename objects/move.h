#pragma once
// Spins its object about its own axes in game time (the scene utilities' turner).

#include "platform/engine.h"

namespace rc {

class move : public Behaviour {
public:
    /// Degrees per second about x, y and z.
    Vector3 RotationSpeed{0};

    void update() override;
};

}  // namespace rc
