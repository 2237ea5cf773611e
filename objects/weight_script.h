#pragma once
// A weight at the end of a rope: the rope's set-up pins it below the rope's last link.

#include "platform/engine.h"
#include "platform/physics_fwd.h"

namespace rc {

class WeightScript : public Behaviour {
public:
    /// How far below the last link's origin the weight hangs, world units.
    float distancedromchild = 0.1f;

    /// Pins the weight to `endrb`, the rope's last link, with a hinge on the weight. Without a
    /// link nothing is pinned (and the developer is told).
    void ConnectRopeEnd(Rigidbody2D* endrb);
};

}  // namespace rc
