#pragma once
// Queries of the physics world and its settings. Layers are GameObject::layer() values,
// 0 to 31; a layer mask has bit n set for layer n.

#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/math.h"

namespace rc {

class Collider2D;
class Rigidbody2D;
class Transform;

/// The first collider along a ray.
struct RaycastHit2D {
    /// Where the ray meets the collider's surface, in world space.
    Vector2 point{0};
    /// Unit surface normal at the point, facing the ray's origin.
    Vector2 normal{0};
    /// Distance from the origin to the point, in metres.
    float distance = 0;
    /// distance / the ray's length (0 to 1), the length being cut to longestRay.
    float fraction = 0;
    /// The collider hit; valid until the end of the frame (destruction takes effect then).
    Collider2D* collider = nullptr;
    /// Its body, or nullptr for a collider without one.
    Rigidbody2D* rigidbody = nullptr;
};

namespace Physics2D {

/// Layer 2: colliders that rays and point queries with the default mask do not see.
constexpr int ignoreRaycastLayer = 2;
constexpr int allLayers = ~0;
/// Every layer except "Ignore Raycast".
constexpr int defaultRaycastLayers = ~(1 << ignoreRaycastLayer);
/// Rays longer than this (metres) are cut to it.
constexpr float longestRay = 100'000;

/// The world's gravity, metres per second squared; (0, -9.81) at start.
Vector2 gravity();
void setGravity(Vector2 gravity);

/// The first collider (triggers included) whose object's layer is in `layerMask` and that
/// the ray from `origin` along `direction` meets within `distance` metres. Colliders that
/// contain the origin are not seen. No hit (or a zero direction) gives an empty optional.
/// Sees bodies where the last physics step left them (a transform moved since counts from
/// the next step) and colliders enabled since.
std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction,
                                    float distance = std::numeric_limits<float>::infinity(),
                                    int layerMask = defaultRaycastLayers);
/// The same ray, passing through the colliders of `ignored` and of every object below it, so
/// that a figure's probes see past its own body and trigger zones.
std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, float distance,
                                    int layerMask, const Transform& ignored);

/// The collider (triggers included) containing the world point `point` whose object's layer
/// is in `layerMask`; of several, the one first enabled. nullptr when none. The pointer is
/// valid until the end of the frame.
Collider2D* overlapPoint(Vector2 point, int layerMask = defaultRaycastLayers);
/// Every such collider, in the order they were first enabled, into `found` (cleared first).
void overlapPointAll(Vector2 point, std::vector<Collider2D*>& found,
                     int layerMask = defaultRaycastLayers);

}  // namespace Physics2D

}  // namespace rc
