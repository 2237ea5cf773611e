#pragma once
// A rectangle with round ends, standing upright or lying along x.

#include "platform/physics/collider2d.h"

namespace rc {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
public:
    /// Overall width and height in the object's units, round ends included; both above 0.
    /// A capsule whose length does not exceed its thickness is a circle.
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);
    CapsuleDirection2D direction() const;
    void setDirection(CapsuleDirection2D direction);

    void describeShape(ShapeSink& sink) const override;

private:
    friend class EngineAccess;
    Vector2 size_{0.5f, 1};
    /// 0 vertical, 1 horizontal (content field "direction").
    int direction_ = 0;
};

}  // namespace rc
