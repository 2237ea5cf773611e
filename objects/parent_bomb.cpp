#include "objects/parent_bomb.h"

namespace rc {
namespace {

const bool registered = registerClass<ParentBomb>("ParentBomb", [](ClassBuilder<ParentBomb>& c) {
    c.field("starttime", &ParentBomb::starttime);
});

}  // namespace

}  // namespace rc
