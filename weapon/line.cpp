/*
 * Redraws a line every frame from its object's position to the fixed point (10, 0, 0), giving the
 * renderer two points first.
 */
#include "weapon/line.h"

#include "platform/rendering.h"

namespace rc {
namespace {

const Vector3 farEnd{10, 0, 0};

const bool registered =
    registerClass<line>("line", [](ClassBuilder<line>& c) { RC_FIELDS(c, lineRenderer); });

}  // namespace

void line::update() {
    if (lineRenderer->positionCount() < 2) lineRenderer->setPositionCount(2);
    lineRenderer->setPosition(0, transform().position());
    lineRenderer->setPosition(1, farEnd);
}

}  // namespace rc
