/*
 * Switches its own object off through hideMyself, an operation registered by name.
 */
#include "objects/helping_script.h"

namespace rc {
namespace {

const bool registered = registerClass<helpingScript>(
    "helpingScript", [](ClassBuilder<helpingScript>& c) { RC_OPERATIONS(c, hideMyself); });

}  // namespace

void helpingScript::hideMyself() {
    gameObject().setActive(false);
}

}  // namespace rc
