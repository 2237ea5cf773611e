#pragma once
// The door through which game code's values reach Box2D. A value Box2D cannot take (not
// finite, or beyond what a float world holds) would trip one of its assertions or poison
// the whole world with NaNs; it is refused instead, and said once per component and kind.

#include <string_view>

#include "platform/engine/math.h"

namespace rc {

class Behaviour;

/// The largest speed or force (an impulse too) game code may hand a body.
inline constexpr float largestMotion = 1.0e9f;

/// Whether `v` is finite and within ±`limit` on each axis; when not, logs once that
/// `owner` refused it as `what`.
bool guardPhysics(const Behaviour& owner, std::string_view what, Vector2 v, float limit);
bool guardPhysics(const Behaviour& owner, std::string_view what, float v, float limit);

/// `p` brought into the world bound (a NaN axis becomes 0).
Vector2 clampToWorld(Vector2 p);

}  // namespace rc
