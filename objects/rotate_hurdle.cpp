/*
 * Each update builds a turn from the unscaled frame time and multiplies it on the right, so it
 * acts about the hurdle's already turned axes.
 */
#include "objects/rotate_hurdle.h"

namespace rc {
namespace {

const bool registered =
    registerClass<RotateHurdle>("RotateHurdle", [](ClassBuilder<RotateHurdle>& c) {
        RC_FIELDS(c, rotation);
        c.inspectable();
    });

}  // namespace

void RotateHurdle::update() {
    const Quaternion turn = quaternionFromEuler(rotation * Time::unscaledDeltaTime());
    transform().setLocalRotation(transform().localRotation() * turn);
}

}  // namespace rc
