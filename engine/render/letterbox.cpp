/*
 * Computes the scale and centring offset of the reference screen in a target, and converts
 * positions both ways.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

#include "platform/rendering/screen.h"

namespace rc {

Letterbox Letterbox::fit(int width, int height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    Letterbox box;
    // The smaller ratio fits both axes: 1920x1200 gives min(1.5, 1.667) = 1.5 and an offset of (0,
    // 60).
    box.scale = std::min(w / Screen::width(), h / Screen::height());
    box.offset = {(w - Screen::width() * box.scale) / 2, (h - Screen::height() * box.scale) / 2};
    return box;
}

Vector2 Letterbox::toPoints(Vector2 pixel) const {
    const Vector2 p = (pixel - offset) / scale;
    return {p.x, Screen::height() - p.y};
}

Vector2 Letterbox::toPixels(Vector2 point) const {
    return offset + Vector2{point.x, Screen::height() - point.y} * scale;
}

}  // namespace rc
