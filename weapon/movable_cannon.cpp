/*
 * Registers a component that holds two scene fields and adds no behaviour.
 */
#include "weapon/movable_cannon.h"

namespace rc {
namespace {

const bool registered = registerClass<MovableCannon>(
    "MovableCannon",
    [](ClassBuilder<MovableCannon>& c) { RC_FIELDS(c, CannonObject, CannonMoveLimit); });

}  // namespace

}  // namespace rc
