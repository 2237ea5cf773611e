#include "objects/trignometric_scale.h"

#include <algorithm>
#include <cmath>

namespace rc {
namespace {

// A limit as large as the start scale would pass through zero, where the prop's colliders
// lose their shape and the physics refuses them; the pulse stops this far short of it.
constexpr float thinnest = 0.05f;

const bool registered =
    registerClass<TrignometricScale>("TrignometricScale", [](ClassBuilder<TrignometricScale>& c) {
        RC_FIELDS(c, ScaleLimit, ScaleFrequency, FinalScale, StartRotation);
        c.inspectable();
    });

// `value` kept at least `thinnest` away from zero on the side of `start`, so that a mirrored
// prop (a negative start scale) stays mirrored.
float keptFromZero(float value, float start) {
    const float side = start < 0 ? -1.0f : 1.0f;
    return side * std::max(value * side, thinnest);
}

}  // namespace

void TrignometricScale::start() {
    StartRotation = transform().localScale();
}

void TrignometricScale::update() {
    const auto t = static_cast<float>(Time::timeSinceLevelLoad());
    for (int axis = 0; axis < 3; ++axis) {
        const float pulse =
            StartRotation[axis] + ScaleLimit[axis] * std::sin(t * ScaleFrequency[axis]);
        FinalScale[axis] = keptFromZero(pulse, StartRotation[axis]);
    }
    transform().setLocalScale(FinalScale);
}

}  // namespace rc
