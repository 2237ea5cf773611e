#include "weapon/in_portal.h"

#include "level/level_screen.h"
#include "level/scene_rules.h"
#include "platform/physics.h"
#include "weapon/out_portal.h"
#include "weapon/portal_shot.h"

namespace rc {
namespace {

// The per-scene rules of the in portal.
enum class Rule {
    ClosesHelp,  ///< the first shot through destroys the interface's help
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level28, Rule::ClosesHelp},
    {scenes::level34, Rule::ClosesHelp},
};

const bool registered = registerClass<InPortal>("InPortal", [](ClassBuilder<InPortal>& c) {
    RC_FIELDS(c, Projectile, NewPos, OutPortalObj);
    RC_OPERATIONS(c, Thisshoot, AShootArrow);
    c.inspectable();
});

}  // namespace

void InPortal::start() {
    Projectile = portal::projectileOfGunInUse("InPortal '" + name() + "'");
}

// The copy leaves before the projectile that came in is taken out, so that the copy is the
// shot in the air when the level decides on its last shot.
void InPortal::onTriggerEnter2D(Collider2D& other) {
    if (!portal::isProjectile(other)) return;
    OutPortal* partner = OutPortalObj && OutPortalObj->activeInHierarchy()
                             ? OutPortalObj->getComponent<OutPortal>()
                             : nullptr;
    if (partner)
        partner->ShootArrow();
    else
        Thisshoot();
    portal::remove(other.gameObject());
    if (!scenes::holds(sceneRules, Rule::ClosesHelp)) return;
    LevelScreen* ui = LevelScreen::instance.get();
    if (ui && ui->help) GameObject::destroy(ui->help.get());
}

void InPortal::Thisshoot() {
    if (Projectile)
        portal::fireCopy(*Projectile, NewPos ? NewPos->transform() : transform(),
                         transform().rotation());
}

void InPortal::AShootArrow() {
    Thisshoot();
}

}  // namespace rc
