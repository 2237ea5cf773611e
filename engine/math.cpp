#include "platform/engine/math.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace rc {
namespace {

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Rounding can leave 360 - tiny; report whole turns as 0.
    return wrapped >= 359.9999f ? 0.0f : wrapped;
}

}  // namespace

// Z first, then X, then Y, each about the world axes: the matrix Ry * Rx * Rz.
Quaternion quaternionFromEuler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

Vector3 eulerFromQuaternion(const Quaternion& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

}  // namespace rc
