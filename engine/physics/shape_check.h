#pragma once
// What content may give a collider, checked when the file is read so that a
// shape Box2D cannot take is an error with its JSON path instead of a silent no-show or,
// at worst, one of Box2D's assertions.

#include <string>

#include "platform/engine/math.h"

namespace rc {

class Collider2D;

/// What makes `collider`'s own shape unusable (a radius or side not above 0 or beyond
/// largestShape, a point or offset outside the world bound); empty when it is usable.
std::string shapeProblem(const Collider2D& collider);
/// The same for a collider of a box's `size`, which must be above 0 on both axes.
std::string shapeProblem(const Collider2D& collider, Vector2 size);

}  // namespace rc
