/*
 * Turns the object a little each frame, in proportion to the frame's length.
 */
#include "objects/move.h"

namespace rc {
namespace {

const bool registered = registerClass<move>("move", [](ClassBuilder<move>& c) {
    RC_FIELDS(c, RotationSpeed);
    c.inspectable();
});

}  // namespace

void move::update() {
    // At 90 degrees per second, a 0.02 s frame adds 1.8 degrees.
    const Quaternion turn = quaternionFromEuler(RotationSpeed * Time::deltaTime());
    transform().setLocalRotation(transform().localRotation() * turn);
}

}  // namespace rc
