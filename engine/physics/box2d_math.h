#pragma once
// Conversions between the engine's vectors and rotations and Box2D's.

#include <box2d/box2d.h>

#include <cmath>

#include "platform/engine/math.h"

namespace rc {

inline b2Vec2 toB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

/// The rotation about z of `q`, in radians: where it turns the x axis in the x-y plane.
inline float zAngle(const Quaternion& q) {
    const Vector3 right = q * Vector3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

inline Quaternion zRotation(float radians) {
    return glm::angleAxis(radians, Vector3(0, 0, 1));
}

/// Whether two angles differ by more than `tolerance` radians, modulo whole turns.
inline bool anglesDiffer(float a, float b, float tolerance) {
    // The physics sync asks this of every body and collider at every step, and nearly always
    // of equal angles; the remainder, which costs more than the rest of the check, is only
    // needed once the difference may be a whole turn away.
    const float d = a - b;
    if (std::abs(d) <= tolerance) return false;
    return std::abs(std::remainder(d, 2 * b2_pi)) > tolerance;
}

}  // namespace rc
