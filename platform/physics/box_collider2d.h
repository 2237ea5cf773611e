#pragma once
// A rectangle centred on the object (plus the offset).

#include "platform/physics/collider2d.h"

namespace rc {

class BoxCollider2D : public Collider2D {
public:
    /// Width and height in the object's units, both above 0.
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);

    void describeShape(ShapeSink& sink) const override;

private:
    friend class EngineAccess;
    Vector2 size_{1, 1};
};

}  // namespace rc
