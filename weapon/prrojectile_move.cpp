/*
 * Scales each step by the frame's duration, so speed does not depend on frame rate; a zero speed
 * logs a warning every update.
 */
#include "weapon/prrojectile_move.h"

namespace rc {
namespace {

const bool registered = registerClass<PrrojectileMove>(
    "PrrojectileMove", [](ClassBuilder<PrrojectileMove>& c) { RC_FIELDS(c, speed); });

}  // namespace

void PrrojectileMove::update() {
    if (speed == 0) {
        log::warning("No Speed");
        return;
    }
    transform().translate(transform().forward() * (speed * Time::deltaTime()));
}

}  // namespace rc
