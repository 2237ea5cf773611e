#pragma once
// What a contact event tells the behaviours of the two objects that touch.

#include <array>
#include <span>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace rc {

class Collider2D;
class Rigidbody2D;

/// One point of a contact, in world units (metres).
struct ContactPoint2D {
    /// Where the colliders touch, in world space.
    Vector2 point{0};
    /// Unit normal at the point, pointing from the other collider toward the receiver's
    /// collider (the direction in which the receiver is pushed).
    Vector2 normal{0};
    /// Signed distance of the surfaces at the point; negative when they overlap.
    float separation = 0;
};

/// A contact between the receiver's collider and another collider, as delivered to
/// onCollisionEnter2D and onCollisionExit2D. Valid during the call only: copy what you need.
struct Collision2D {
    /// The other collider.
    Collider2D* collider = nullptr;
    /// The receiver's own collider.
    Collider2D* otherCollider = nullptr;
    /// The body the other collider is attached to; nullptr for a collider without one.
    Rigidbody2D* rigidbody = nullptr;
    /// The body of the receiver's collider; nullptr for a collider without one.
    Rigidbody2D* otherRigidbody = nullptr;
    /// The object that owns the other body, or the other collider's object when it has no
    /// body.
    GameObject* gameObject = nullptr;
    /// Velocity of the other body relative to the receiver's when the contact began, in
    /// metres per second.
    Vector2 relativeVelocity{0};
    /// Up to two points when the contact begins; none on exit.
    std::array<ContactPoint2D, 2> points{};
    int contactCount = 0;

    /// The contact points (empty on exit).
    std::span<const ContactPoint2D> contacts() const {
        return {points.data(), static_cast<std::size_t>(contactCount)};
    }
    /// Point `index`; precondition: 0 <= index < contactCount.
    const ContactPoint2D& getContact(int index) const {
        return points[static_cast<std::size_t>(index)];
    }
};

}  // namespace rc
