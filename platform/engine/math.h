#pragma once
// Vector and rotation types of the game, with the conventions of the engine:
// x right, y up, z toward the viewer's back (forward), angles in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rc {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

/// A colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// Rotation from Euler angles in degrees: about z, then x, then y.
Quaternion quaternionFromEuler(const Vector3& degrees);

/// Euler angles in degrees, each in [0, 360), of a rotation.
Vector3 eulerFromQuaternion(const Quaternion& q);

}  // namespace rc
