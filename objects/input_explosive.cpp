/*
 * Offers each collider that enters or leaves the zone to both slots of the linked ParentExplosive,
 * the enemy's and the barrel's, whose contents its Explode later acts on.
 */
#include "objects/input_explosive.h"

#include "objects/blast.h"
#include "platform/physics.h"

namespace rc {
namespace {

const bool registered = registerClass<inputExplosive>(
    "inputExplosive", [](ClassBuilder<inputExplosive>& c) { RC_FIELDS(c, parents); });

}  // namespace

void inputExplosive::onTriggerEnter2D(Collider2D& other) {
    log::info(other.gameObject().name());
    // Without a linked ParentExplosive there is no slot to fill.
    if (!parents) return;
    blast::recordEntering(parents->Stickman, other, "Stickman");
    blast::recordEntering(parents->Barrels, other, "Explosive");
}

void inputExplosive::onTriggerExit2D(Collider2D& other) {
    if (!parents) return;
    blast::clearLeaving(parents->Stickman, other, "Stickman");
    blast::clearLeaving(parents->Barrels, other, "Explosive");
}

}  // namespace rc
