#pragma once
// What the two portals of a pair share: the projectile of the gun in use, recognising the
// player's projectiles, and firing a copy out of a portal.

#include <string_view>

#include "platform/engine.h"
#include "platform/physics_fwd.h"

namespace rc::portal {

/// The interface's projectile of the saved gun; nullptr, and a log line naming `portal`,
/// when there is no interface or it has no projectile for that gun.
GameObject* projectileOfGunInUse(std::string_view portal);

/// Whether `other` is an active projectile of the player (its name holds "Laser").
bool isProjectile(const Collider2D& other);

/// Fires a copy of `projectile` from `exit` (its position, `rotation`, its right axis as the
/// direction, faster than a gun fires). The copy is in the air before the caller removes the
/// projectile that came in, so the level's outcome waits for the copy. It belongs to no pool
/// and is gone once its flight is over.
void fireCopy(const GameObject& projectile, const Transform& exit, const Quaternion& rotation);

/// Takes `projectile` out of the level: a pooled one goes back to its pool, and its end of
/// flight runs.
void remove(GameObject& projectile);

}  // namespace rc::portal
