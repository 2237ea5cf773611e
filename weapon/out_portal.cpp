#include "weapon/out_portal.h"

#include "platform/physics.h"
#include "weapon/in_portal.h"
#include "weapon/portal_shot.h"

namespace rc {
namespace {

const bool registered = registerClass<OutPortal>("OutPortal", [](ClassBuilder<OutPortal>& c) {
    RC_FIELDS(c, Projectile, NewPos, InPortalObj);
    RC_OPERATIONS(c, ShootArrow, thisshoot);
    c.inspectable();
});

}  // namespace

void OutPortal::start() {
    Projectile = portal::projectileOfGunInUse("OutPortal '" + name() + "'");
}

// As at the in portal, the copy is in the air before the projectile that came in is out.
void OutPortal::onTriggerEnter2D(Collider2D& other) {
    if (!portal::isProjectile(other)) return;
    InPortal* partner = InPortalObj && InPortalObj->activeInHierarchy()
                            ? InPortalObj->getComponent<InPortal>()
                            : nullptr;
    if (partner)
        partner->AShootArrow();
    else
        thisshoot();
    portal::remove(other.gameObject());
}

// The copies are named, not the template: renaming the template would rename every later
// projectile of the gun, in this run and the next.
void OutPortal::ShootArrow() {
    if (Projectile)
        portal::fireCopy(*Projectile, NewPos ? NewPos->transform() : transform(),
                         transform().rotation());
}

void OutPortal::thisshoot() {
    ShootArrow();
}

}  // namespace rc
