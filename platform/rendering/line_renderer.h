#pragma once
// A line through its positions with a width, like the gun's aim line. The line is drawn
// flat in the x-y plane; its ends are square.

#include <vector>

#include "platform/rendering/drawable.h"

namespace rc {

class LineRenderer : public Drawable {
public:
    /// The corner points; world coordinates when `useWorldSpace`, else in the object's space.
    std::vector<Vector3> positions;
    /// Width of the line, world units.
    float width = 0.1f;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows (with points at the origin) or shrinks the list to `count` >= 0 points.
    void setPositionCount(int count);
    /// Sets point `index`; an index outside 0..positionCount()-1 throws std::out_of_range.
    void setPosition(int index, const Vector3& position);
    /// Point `index`; an index outside 0..positionCount()-1 throws std::out_of_range.
    Vector3 getPosition(int index) const;
};

}  // namespace rc
