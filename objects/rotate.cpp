/*
 * Each update multiplies a small z turn onto the local rotation: at speed 90, a 0.02 s frame adds
 * 1.8 degrees.
 */
#include "objects/rotate.h"

namespace rc {
namespace {

const bool registered = registerClass<Rotate>("Rotate", [](ClassBuilder<Rotate>& c) {
    RC_FIELDS(c, speed);
    c.inspectable();
});

}  // namespace

void Rotate::update() {
    const Quaternion turn =
        glm::angleAxis(glm::radians(speed * Time::deltaTime()), Vector3(0, 0, 1));
    transform().setLocalRotation(transform().localRotation() * turn);
}

}  // namespace rc
