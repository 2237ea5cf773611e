#pragma once
// The rectangle of an interface element, laid out in interface points (y up) inside its
// parent's rectangle; an element whose parent has none (the canvas root) lays out inside
// its canvas's frame: the whole window, which in a 16:9 window is the 1280x720 screen and
// elsewhere is wider or taller (see Canvas::followsPlayfield for the exception). Anchors are
// fractions of the parent's rectangle; with both anchors equal the element has the size `sizeDelta`
// and sits at `anchoredPosition` from the anchor point; with anchors apart it stretches, and
// `sizeDelta` is added to the anchored span.

#include "platform/engine/behaviour.h"

namespace rc {

/// A rectangle in interface points: `min` is the bottom-left corner.
struct Rect {
    Vector2 min{0};
    Vector2 size{0};
    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    bool contains(Vector2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform : public Behaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// Offset of the pivot from the anchors' reference point, interface points.
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100, 100};
    /// The point of the rectangle that `anchoredPosition` places, as fractions of its size.
    Vector2 pivot{0.5f, 0.5f};

    /// The element's rectangle in its canvas's frame, computed now from the parents up.
    Rect screenRect() const;
    /// `screen` (screen points, as input gives them) relative to the pivot of this
    /// element's rectangle, in interface points.
    Vector2 screenToLocal(Vector2 screen) const;
};

}  // namespace rc
