#include "objects/stick_man_obstacle.h"

namespace rc {
namespace {

const bool registered =
    registerClass<StickManObstacle>("StickManObstacle", [](ClassBuilder<StickManObstacle>& c) {
        c.field("throw_Left", &StickManObstacle::throw_Left);
        c.field("throw_Right", &StickManObstacle::throw_Right);
    });

}  // namespace

}  // namespace rc
