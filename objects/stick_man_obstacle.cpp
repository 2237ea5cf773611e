#include "objects/stick_man_obstacle.h"

namespace rc {
namespace {

const bool registered = registerClass<StickManObstacle>(
    "StickManObstacle",
    [](ClassBuilder<StickManObstacle>& c) { RC_FIELDS(c, throw_Left, throw_Right); });

}  // namespace

}  // namespace rc
