/*
 * Places the two ends of the line once at start, so the drawn rope does not follow later movement
 * of either object.
 */
#include "objects/strings.h"

#include "platform/physics.h"
#include "platform/rendering.h"

namespace rc {
namespace {

const bool registered = registerClass<strings>("strings", [](ClassBuilder<strings>& c) {
    RC_FIELDS(c, lineRenderer, hinge);
    c.inspectable();
});

}  // namespace

void strings::start() {
    Rigidbody2D* held = hinge ? hinge->connectedBody() : nullptr;
    if (!held || !lineRenderer) {
        log::warning("strings " + name() + ": no line, or a hinge connected to nothing");
        return;
    }
    lineRenderer->setPositionCount(2);
    // Both ends are local positions, so they share one frame of reference when the two objects
    // have the same parent.
    lineRenderer->setPosition(0, transform().localPosition());
    lineRenderer->setPosition(1, held->transform().localPosition());
}

}  // namespace rc
