#pragma once
// A circle centred on the object (plus the offset).

#include "platform/physics/collider2d.h"

namespace rc {

class CircleCollider2D : public Collider2D {
public:
    /// Radius in the object's units, above 0.
    float radius() const { return radius_; }
    void setRadius(float radius);

    void describeShape(ShapeSink& sink) const override;

private:
    friend class EngineAccess;
    float radius_ = 0.5f;
};

}  // namespace rc
