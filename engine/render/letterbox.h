#pragma once
// How the 1280x720 reference screen sits in a target of any pixel size: scaled uniformly
// to fit, centred, with bars on the long sides.

#include "platform/engine/math.h"

namespace rc {

struct Letterbox {
    /// Pixels per screen point.
    float scale = 1;
    /// Pixel position of the reference screen's top-left corner.
    Vector2 offset{0};

    /// The letterbox of a target `width` x `height` pixels (both > 0).
    static Letterbox fit(int width, int height);
    /// Target pixels (y down) to screen points (y up).
    Vector2 toPoints(Vector2 pixel) const;
    /// Screen points (y up) to target pixels (y down).
    Vector2 toPixels(Vector2 point) const;
};

}  // namespace rc
