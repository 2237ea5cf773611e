/*
 * Sets OpenDoor on the linked doors when the stone lands; the doors read that flag in their own
 * update and do the opening there.
 */
#include "objects/m_door_manager.h"

#include "objects/prop_parts.h"
#include "platform/physics.h"

namespace rc {
namespace {

const bool registered =
    registerClass<M_DoorManager>("M_DoorManager", [](ClassBuilder<M_DoorManager>& c) {
        RC_FIELDS(c, door_open);
        c.inspectable();
    });

}  // namespace

void M_DoorManager::onCollisionEnter2D(const Collision2D& collision) {
    // The text may stand anywhere in the name, so "Stone_Lev20 (1)" also passes.
    if (collision.collider->gameObject().name().find("Stone_Lev20") == std::string::npos) return;
    if (door_open)
        door_open->OpenDoor = true;
    else
        props::warnOnce(warned_, "M_DoorManager " + name() + ": no doors to open");
}

}  // namespace rc
