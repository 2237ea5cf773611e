/*
 * Describes a capsule to a ShapeSink in up to three pieces round the object's origin, before
 * offset and scale. The setters store the new value first and then call refreshShape, which reads
 * the fields again.
 */
#include "platform/physics/capsule_collider2d.h"

#include <algorithm>
#include <array>

#include "engine/engine_access.h"
#include "engine/physics/shape_check.h"
#include "platform/engine/reflection.h"

namespace rc {

template <>
void EngineAccess::describeFields(ClassBuilder<CapsuleCollider2D>& c) {
    Collider2D::describeCommonFields<CapsuleCollider2D>(c);
    c.contentCheck([](const CapsuleCollider2D& collider, const auto&) {
        return shapeProblem(collider, collider.size());
    });
    c.field("size", &CapsuleCollider2D::size_).field("direction", &CapsuleCollider2D::direction_);
}

namespace {
const bool registered = registerClass<CapsuleCollider2D>(
    "CapsuleCollider2D", &EngineAccess::describeFields<CapsuleCollider2D>);
}  // namespace

void CapsuleCollider2D::setSize(Vector2 size) {
    size_ = size;
    refreshShape();
}

CapsuleDirection2D CapsuleCollider2D::direction() const {
    // The field is a registered plain int, so any stored value other than 1 reads as vertical.
    return direction_ == 1 ? CapsuleDirection2D::Horizontal : CapsuleDirection2D::Vertical;
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D direction) {
    direction_ = static_cast<int>(direction);
    refreshShape();
}

void CapsuleCollider2D::describeShape(ShapeSink& sink) const {
    // Box2D has no capsule: two end circles and the rectangle between their centres.
    const bool vertical = direction() == CapsuleDirection2D::Vertical;
    const float thickness = vertical ? size_.x : size_.y;
    const float length = vertical ? size_.y : size_.x;
    const float radius = thickness * 0.5f;
    // Distance from the middle to each end circle's centre: an upright size of (1, 3) gives radius
    // 0.5 and reach 1, so the ends lie at y = 1.5 and -1.5.
    const float reach = std::max(0.0f, length * 0.5f - radius);
    // A capsule no longer than it is thick is one circle; the rectangle would have no length and
    // be refused.
    if (reach <= 0) return sink.circle({0, 0}, radius);
    const Vector2 axis = vertical ? Vector2(0, 1) : Vector2(1, 0);
    const Vector2 side = vertical ? Vector2(1, 0) : Vector2(0, 1);
    sink.circle(axis * reach, radius);
    sink.circle(-axis * reach, radius);
    const std::array<Vector2, 4> middle{axis * reach + side * radius, -axis * reach + side * radius,
                                        -axis * reach - side * radius,
                                        axis * reach - side * radius};
    sink.polygon(middle);
}

}  // namespace rc
