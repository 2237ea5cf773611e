/*
 * Start records the centre of the path, and each update sets the position from that centre and the
 * level time, so no error builds up over frames. A derived path replaces only the wave function.
 */
#include "objects/trignometric_movement.h"

#include <cmath>

namespace rc {
namespace {

const bool registered = registerClass<TrignometricMovement>(
    "TrignometricMovement",
    [](ClassBuilder<TrignometricMovement>& c) { TrignometricMovement::describePath(c); });

}  // namespace

void TrignometricMovement::start() {
    startPosition = transform().position();
}

void TrignometricMovement::update() {
    const auto t = static_cast<float>(Time::timeSinceLevelLoad());
    for (int axis = 0; axis < 3; ++axis)
        Moveposition[axis] =
            startPosition[axis] + Distance[axis] * wave(t * MovementFrequency[axis]);
    transform().setPosition(Moveposition);
}

// With a reach of 3 and a frequency of 2, the phase after 0.785 s is about 1.57 and the offset
// about 3.
float TrignometricMovement::wave(float phase) const {
    return std::sin(phase);
}

}  // namespace rc
