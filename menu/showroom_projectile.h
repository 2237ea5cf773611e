#pragma once
// A projectile of the showroom's test shots: it flies out of the gun's muzzle across the
// showroom and is gone after a moment. It is interface art, so it moves its rectangle.

#include "platform/engine.h"

namespace rc {

class ShowroomProjectile : public Behaviour {
public:
    /// Interface points per second, along the rectangle's x axis.
    float speed = 900;
    /// Seconds until it is destroyed.
    float lifetime = 0.6f;

    void start() override;
    void update() override;
};

}  // namespace rc
