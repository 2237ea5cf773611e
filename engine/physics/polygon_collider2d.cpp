#include "platform/physics/polygon_collider2d.h"

#include "platform/engine/reflection.h"

namespace rc {

struct PolygonCollider2DFields {
    static void describe(ClassBuilder<PolygonCollider2D>& c) {
        Collider2D::describeCommonFields<PolygonCollider2D>(c);
        c.field("points", &PolygonCollider2D::points_);
    }
};

namespace {
const bool registered =
    registerClass<PolygonCollider2D>("PolygonCollider2D", &PolygonCollider2DFields::describe);
}  // namespace

void PolygonCollider2D::setPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    refreshShape();
}

void PolygonCollider2D::describeShape(ShapeSink& sink) const {
    sink.polygon(points_);
}

}  // namespace rc
