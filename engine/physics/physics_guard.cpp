/*
 * Tests values from game code against a limit before they reach Box2D: guardPhysics returns false
 * and logs a refusal, leaving the caller to skip the change, while clampToWorld repairs a position
 * instead of refusing it.
 */
#include "engine/physics/physics_guard.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/physics/world_bound.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace rc {
namespace {

bool within(float v, float limit) {
    return std::isfinite(v) && std::fabs(v) <= limit;
}

void sayOnce(const Behaviour& owner, std::string_view what, const std::string& value) {
    // Keyed by component address and kind, so a second bad force on the same component stays
    // silent even with another value, while a bad velocity is still logged.
    static std::set<std::pair<const Behaviour*, std::string>> said;
    if (!said.emplace(&owner, std::string(what)).second) return;
    log::error(owner.classInfo().name + " on '" + owner.name() + "': refused " + std::string(what) +
               " " + value + "; it stays as it was");
}

}  // namespace

bool guardPhysics(const Behaviour& owner, std::string_view what, Vector2 v, float limit) {
    if (within(v.x, limit) && within(v.y, limit)) return true;
    sayOnce(owner, what, "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")");
    return false;
}

bool guardPhysics(const Behaviour& owner, std::string_view what, float v, float limit) {
    if (within(v, limit)) return true;
    sayOnce(owner, what, std::to_string(v));
    return false;
}

Vector2 clampToWorld(Vector2 p) {
    const auto clamp = [](float v) {
        // std::clamp would hand a NaN back unchanged, hence the test first; an infinity becomes
        // the bound of its sign.
        return std::isnan(v) ? 0.0f : std::clamp(v, -worldBound, worldBound);
    };
    return {clamp(p.x), clamp(p.y)};
}

}  // namespace rc
