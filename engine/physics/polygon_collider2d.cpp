/*
 * Makes the polygon collider known to reflection, with the fields common to colliders, its points
 * and a content check through shapeProblem, and passes its outline to a ShapeSink on request.
 */
#include "platform/physics/polygon_collider2d.h"

#include "engine/engine_access.h"
#include "engine/physics/shape_check.h"
#include "platform/engine/reflection.h"

namespace rc {

template <>
void EngineAccess::describeFields(ClassBuilder<PolygonCollider2D>& c) {
    Collider2D::describeCommonFields<PolygonCollider2D>(c);
    c.contentCheck(
        [](const PolygonCollider2D& collider, const auto&) { return shapeProblem(collider); });
    c.field("points", &PolygonCollider2D::points_);
}

namespace {
const bool registered = registerClass<PolygonCollider2D>(
    "PolygonCollider2D", &EngineAccess::describeFields<PolygonCollider2D>);
}  // namespace

void PolygonCollider2D::setPoints(std::vector<Vector2> points) {
    // describeShape reads points_, so the new outline must be stored before the refresh.
    points_ = std::move(points);
    refreshShape();
}

void PolygonCollider2D::describeShape(ShapeSink& sink) const {
    sink.polygon(points_);
}

}  // namespace rc
