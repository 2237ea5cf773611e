#pragma once
// The other portal of a pair: a projectile of the player that enters is taken out, and a new
// one of the same gun leaves the in portal, or this one when the in portal is switched off.

#include "platform/engine.h"

namespace rc {

class OutPortal : public Behaviour {
public:
    /// The projectile of the gun in use, taken on the first frame.
    Ref<GameObject> Projectile;
    /// Exit point, outside this portal's own zone; its right axis is the exit direction.
    Ref<GameObject> NewPos;
    Ref<GameObject> InPortalObj;

    void start() override;
    void onTriggerEnter2D(Collider2D& other) override;

    /// Fire a new projectile out of this portal (the two are the same).
    void ShootArrow();
    void thisshoot();
};

}  // namespace rc
