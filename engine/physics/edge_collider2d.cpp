#include "platform/physics/edge_collider2d.h"

#include "platform/engine/reflection.h"

namespace rc {

struct EdgeCollider2DFields {
    static void describe(ClassBuilder<EdgeCollider2D>& c) {
        Collider2D::describeCommonFields<EdgeCollider2D>(c);
        c.field("points", &EdgeCollider2D::points_);
    }
};

namespace {
const bool registered =
    registerClass<EdgeCollider2D>("EdgeCollider2D", &EdgeCollider2DFields::describe);
}  // namespace

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    refreshShape();
}

void EdgeCollider2D::describeShape(ShapeSink& sink) const {
    sink.chain(points_);
}

}  // namespace rc
