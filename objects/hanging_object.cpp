/*
 * Redraws a two-point line every frame, from this object's position to its parent's, so the line
 * follows both as they move.
 */
#include "objects/hanging_object.h"

#include "objects/prop_parts.h"
#include "platform/rendering.h"

namespace rc {
namespace {

const bool registered =
    registerClass<HangingObject>("HangingObject", [](ClassBuilder<HangingObject>& c) {
        RC_FIELDS(c, strings);
        c.inspectable();
    });

}  // namespace

void HangingObject::update() {
    const Transform* from = transform().parent();
    if (!from || !strings) {
        props::warnOnce(warned_, "HangingObject " + name() + ": no parent or no line to draw");
        return;
    }
    // The count is set before the points so that indices 0 and 1 both exist.
    if (strings->positionCount() != 2) strings->setPositionCount(2);
    strings->setPosition(0, transform().position());
    strings->setPosition(1, from->position());
}

}  // namespace rc
