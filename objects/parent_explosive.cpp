#include "objects/parent_explosive.h"

#include "level/killed_enemy.h"
#include "objects/blast.h"
#include "platform/engine/event_counts.h"

namespace rc {
namespace {

const bool registered =
    registerClass<ParentExplosive>("ParentExplosive", [](ClassBuilder<ParentExplosive>& c) {
        RC_FIELDS(c, Stickman, Barrels);
        RC_OPERATIONS(c, Explode);
        c.inspectable();
    });

}  // namespace

// The enemy it removes is a kill like any other: counted once, so that the level can still
// be won, and taken whole rather than leaving its look standing without its hit part.
void ParentExplosive::Explode() {
    if (wentOff_) return;
    wentOff_ = true;
    EventCounts::raised("ParentExplosive.Explode");
    if (Stickman) {
        if (GameObject* part = blast::liveEnemyPart(Stickman)) {
            GameObject& enemy = KilledEnemy::rootOf(*part);
            KilledEnemy::countDown(enemy);
            GameObject::destroy(&enemy);
        }
        GameObject::destroy(Stickman.get());
    } else {
        GameObject::destroy(&gameObject());
    }
    if (!Barrels) {
        GameObject::destroy(&gameObject());
        return;
    }
    GameObject::destroy(Barrels.get());
    log::info("+++++++++++++++++++++++++++++");
}

}  // namespace rc
