/*
 * Compares the two values each frame; the defaults 1 and 0 keep the object shown, and so do equal
 * values.
 */
#include "objects/deactive_on_enable.h"

namespace rc {
namespace {

const bool registered = registerClass<DeactiveOnEnable>(
    "DeactiveOnEnable", [](ClassBuilder<DeactiveOnEnable>& c) { RC_FIELDS(c, Timetodeactive, t); });

}  // namespace

void DeactiveOnEnable::update() {
    if (Timetodeactive < t) gameObject().setActive(false);
}

}  // namespace rc
