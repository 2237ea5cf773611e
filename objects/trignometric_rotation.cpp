/*
 * Start records the resting angles, and each update sets the angles afresh from them and the level
 * time, so other changes to the local rotation are overwritten.
 */
#include "objects/trignometric_rotation.h"

#include <cmath>

namespace rc {
namespace {

const bool registered = registerClass<TrignometricRotation>(
    "TrignometricRotation", [](ClassBuilder<TrignometricRotation>& c) {
        RC_FIELDS(c, AngleLimit, RotationFrequency, FinalRotation, StartRotation);
        c.inspectable();
    });

}  // namespace

void TrignometricRotation::start() {
    StartRotation = transform().localEulerAngles();
}

void TrignometricRotation::update() {
    const auto t = static_cast<float>(Time::timeSinceLevelLoad());
    // An axis resting at 10 with a limit of 30 swings between -20 and 40; a frequency of 0 keeps
    // it at 10.
    for (int axis = 0; axis < 3; ++axis)
        FinalRotation[axis] =
            StartRotation[axis] + AngleLimit[axis] * std::sin(t * RotationFrequency[axis]);
    transform().setLocalEulerAngles(FinalRotation);
}

}  // namespace rc
