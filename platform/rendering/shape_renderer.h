#pragma once
// A filled shape in the world at its object's transform, in world units around the
// object's position: "rectangle", "roundedRectangle", "circle" or "polygon".

#include <string>
#include <vector>

#include "platform/rendering/drawable.h"

namespace rc {

class ShapeRenderer : public Drawable {
public:
    /// "rectangle", "roundedRectangle", "circle" or "polygon"; another name draws nothing
    /// and is logged once.
    std::string shape = "rectangle";
    /// Width and height of a rectangle, world units; a circle's diameter is size.x.
    Vector2 size{1, 1};
    /// Corner radius of a rounded rectangle, world units (at most half the shorter side).
    float cornerRadius = 0.1f;
    /// A polygon's corners, in order, local world units; it must be simple (not crossing).
    std::vector<Vector2> points;
};

}  // namespace rc
