/*
 * Reads timeDelay once, in start, and leaves the waiting to the engine's delayed destroy.
 */
#include "objects/destroy_timed.h"

namespace rc {
namespace {

const bool registered = registerClass<DestroyTimed>(
    "DestroyTimed", [](ClassBuilder<DestroyTimed>& c) { RC_FIELDS(c, timeDelay); });

}  // namespace

void DestroyTimed::start() {
    GameObject::destroy(&gameObject(), timeDelay);
}

}  // namespace rc
