/*
 * Describes a circle to a ShapeSink and asks for new fixtures through refreshShape once a changed
 * radius is stored.
 */
#include "platform/physics/circle_collider2d.h"

#include "engine/engine_access.h"
#include "engine/physics/shape_check.h"
#include "platform/engine/reflection.h"

namespace rc {

template <>
void EngineAccess::describeFields(ClassBuilder<CircleCollider2D>& c) {
    Collider2D::describeCommonFields<CircleCollider2D>(c);
    c.contentCheck(
        [](const CircleCollider2D& collider, const auto&) { return shapeProblem(collider); });
    c.field("radius", &CircleCollider2D::radius_);
}

namespace {
const bool registered = registerClass<CircleCollider2D>(
    "CircleCollider2D", &EngineAccess::describeFields<CircleCollider2D>);
}  // namespace

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    refreshShape();
}

void CircleCollider2D::describeShape(ShapeSink& sink) const {
    // The centre is the object's own origin; FixtureBuilder adds the offset and applies the scale
    // to the radius.
    sink.circle({0, 0}, radius_);
}

}  // namespace rc
