#include "objects/parent_bomb.h"

namespace rc {
namespace {

const bool registered = registerClass<ParentBomb>(
    "ParentBomb", [](ClassBuilder<ParentBomb>& c) { RC_FIELDS(c, starttime); });

}  // namespace

}  // namespace rc
