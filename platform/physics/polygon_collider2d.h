#pragma once
// A convex polygon given by its corners.

#include <vector>

#include "platform/physics/collider2d.h"

namespace rc {

class PolygonCollider2D : public Collider2D {
public:
    /// Corners in the object's units, 3 to 8 of them, forming a convex polygon in either
    /// winding. A polygon that breaks this is logged and takes no part in physics.
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> points);

    void describeShape(ShapeSink& sink) const override;

private:
    friend class EngineAccess;
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace rc
