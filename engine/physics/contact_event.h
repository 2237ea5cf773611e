#pragma once
// A contact or trigger change between two colliders, copied out of Box2D's callbacks so
// that it can be delivered after the step.

#include <array>
#include <cstdint>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace rc {

class Collider2D;

struct ContactEvent {
    enum class Kind : std::uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

    Kind kind = Kind::CollisionEnter;
    /// `a` is the collider created first.
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    int pointCount = 0;
    std::array<Vector2, 2> points{};
    std::array<float, 2> separations{};
    /// From a toward b.
    Vector2 normal{0};
    /// b's velocity minus a's.
    Vector2 relativeVelocity{0};

    bool isTrigger() const { return kind == Kind::TriggerEnter || kind == Kind::TriggerExit; }
    bool isEnter() const { return kind == Kind::CollisionEnter || kind == Kind::TriggerEnter; }
};

}  // namespace rc
