#include "weapon/movable_cannon.h"

namespace rc {
namespace {

const bool registered =
    registerClass<MovableCannon>("MovableCannon", [](ClassBuilder<MovableCannon>& c) {
        c.field("CannonObject", &MovableCannon::CannonObject);
        c.field("CannonMoveLimit", &MovableCannon::CannonMoveLimit);
    });

}  // namespace

}  // namespace rc
