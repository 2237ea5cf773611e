#pragma once
// An open line through two or more points (ground lines, thin walls). Edges have no inside:
// they collide with other shapes but never with other edges, and point queries miss them.

#include <vector>

#include "platform/physics/collider2d.h"

namespace rc {

class EdgeCollider2D : public Collider2D {
public:
    /// The points in the object's units, at least 2.
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> points);

    void describeShape(ShapeSink& sink) const override;

private:
    friend class EngineAccess;
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace rc
