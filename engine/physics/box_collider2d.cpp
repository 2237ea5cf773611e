/*
 * Describes a box to whatever ShapeSink asks for it, as four corners round the object's origin,
 * before offset and scale. A new size is stored first and then passed on through refreshShape.
 */
#include "platform/physics/box_collider2d.h"

#include <array>

#include "engine/engine_access.h"
#include "engine/physics/shape_check.h"
#include "platform/engine/reflection.h"

namespace rc {

template <>
void EngineAccess::describeFields(ClassBuilder<BoxCollider2D>& c) {
    Collider2D::describeCommonFields<BoxCollider2D>(c);
    c.contentCheck([](const BoxCollider2D& collider, const auto&) {
        return shapeProblem(collider, collider.size());
    });
    c.field("size", &BoxCollider2D::size_);
}

namespace {
const bool registered =
    registerClass<BoxCollider2D>("BoxCollider2D", &EngineAccess::describeFields<BoxCollider2D>);
}  // namespace

void BoxCollider2D::setSize(Vector2 size) {
    size_ = size;
    refreshShape();
}

void BoxCollider2D::describeShape(ShapeSink& sink) const {
    // Half extents: a size of (2, 1) gives corners from (-1, -0.5) to (1, 0.5), running
    // counter-clockwise.
    const Vector2 h = size_ * 0.5f;
    const std::array<Vector2, 4> corners{Vector2(-h.x, -h.y), Vector2(h.x, -h.y), Vector2(h.x, h.y),
                                         Vector2(-h.x, h.y)};
    sink.polygon(corners);
}

}  // namespace rc
