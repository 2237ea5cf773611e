/*
 * Writes the enemy part straight into StickMan of the linked ParentBomb and keeps no record
 * itself; without that link both triggers do nothing.
 */
#include "objects/bomb.h"

#include "objects/blast.h"

namespace rc {
namespace {

const bool registered =
    registerClass<Bomb>("Bomb", [](ClassBuilder<Bomb>& c) { RC_FIELDS(c, parents); });

}  // namespace

void Bomb::onTriggerEnter2D(Collider2D& other) {
    if (parents) blast::recordEntering(parents->StickMan, other, "Stickman");
}

void Bomb::onTriggerExit2D(Collider2D& other) {
    if (parents) blast::clearLeaving(parents->StickMan, other, "Stickman");
}

}  // namespace rc
