/*
 * Describes an open line through its points to a ShapeSink, and calls refreshShape when the points
 * are replaced.
 */
#include "platform/physics/edge_collider2d.h"

#include "engine/engine_access.h"
#include "engine/physics/shape_check.h"
#include "platform/engine/reflection.h"

namespace rc {

template <>
void EngineAccess::describeFields(ClassBuilder<EdgeCollider2D>& c) {
    Collider2D::describeCommonFields<EdgeCollider2D>(c);
    c.contentCheck(
        [](const EdgeCollider2D& collider, const auto&) { return shapeProblem(collider); });
    c.field("points", &EdgeCollider2D::points_);
}

namespace {
const bool registered =
    registerClass<EdgeCollider2D>("EdgeCollider2D", &EngineAccess::describeFields<EdgeCollider2D>);
}  // namespace

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    refreshShape();
}

void EdgeCollider2D::describeShape(ShapeSink& sink) const {
    // The points go in their stored order, each joined to the next and the last not to the first;
    // FixtureBuilder refuses fewer than two.
    sink.chain(points_);
}

}  // namespace rc
