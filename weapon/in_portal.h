#pragma once
// The entrance of a portal pair, though either portal can be the way in: a projectile of the
// player that enters is taken out, and a new one of the same gun leaves the partner portal,
// or this one when the partner is switched off.

#include "platform/engine.h"

namespace rc {

class InPortal : public Behaviour {
public:
    /// The projectile of the gun in use, taken on the first frame.
    Ref<GameObject> Projectile;
    /// Exit point, outside this portal's own zone; its right axis is the exit direction.
    Ref<GameObject> NewPos;
    Ref<GameObject> OutPortalObj;

    void start() override;
    void onTriggerEnter2D(Collider2D& other) override;

    /// Fire a new projectile out of this portal (the two are the same).
    void Thisshoot();
    void AShootArrow();
};

}  // namespace rc
