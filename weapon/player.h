#pragma once
// A self-contained pointer shooter: it turns toward the pointer, faces it, and fires a fresh
// projectile at each press.

#include "platform/engine.h"

namespace rc {

class Player : public Behaviour {
public:
    /// Copied for each shot; it needs a 2D rigid body.
    Ref<GameObject> Bullet;
    Ref<GameObject> GunEnd;
    /// Newtons, acting for one physics step.
    float Force = 500;

    void update() override;

private:
    void fire();
    bool warned_ = false;
};

}  // namespace rc
