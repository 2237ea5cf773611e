#include "level/aiming_area.h"

#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/ui.h"

namespace rc::aiming {

// The aiming area is a trigger on the "Ignore Raycast" layer, so that projectiles' rays
// pass through it; the pick therefore asks for that layer explicitly.
bool onAimingArea(Vector2 world) {
    std::vector<Collider2D*> found;
    Physics2D::overlapPointAll(world, found, 1 << Physics2D::ignoreRaycastLayer);
    for (const Collider2D* collider : found)
        if (collider->name().find("Shoot") != std::string::npos) return true;
    return false;
}

bool touchAims(Vector2 screen, Vector2 world) {
    return onAimingArea(world) && EventSystem::raycastAll(screen).empty();
}

}  // namespace rc::aiming
