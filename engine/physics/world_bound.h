#pragma once
// How far from the origin and how large anything in the physics world may be. Beyond
// 10 km a float's step grows past Box2D's 5 mm tolerance, and a shape a kilometre across
// overflows the float sums of its mass and inertia: content and game code that reach for
// such values are refused instead of reaching Box2D.

#include <cmath>

#include "platform/engine/math.h"

namespace rc {

/// The largest |x| or |y| of a position in the world, in metres.
inline constexpr float worldBound = 10'000.0f;
/// The largest radius, side or scale factor a shape may have.
inline constexpr float largestShape = 1'000.0f;

inline bool withinWorld(float v) {
    return std::isfinite(v) && std::fabs(v) <= worldBound;
}
inline bool withinWorld(Vector2 p) {
    return withinWorld(p.x) && withinWorld(p.y);
}
inline bool withinWorld(Vector3 p) {
    return withinWorld(p.x) && withinWorld(p.y) && withinWorld(p.z);
}

}  // namespace rc
