#pragma once
// Anything the cameras draw in the world: sprites, shapes, lines and models. Drawables are
// drawn by sorting layer (the order of content/art/sorting_layers.json), then by
// `sortingOrder`, then in the order their behaviours woke. A camera draws the drawables of
// the layers in its culling mask.

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/tintable.h"

namespace rc {

class Drawable : public Behaviour, public Tintable {
public:
    /// A name of content/art/sorting_layers.json; an unknown name draws as "Default".
    std::string sortingLayerName = "Default";
    /// Order within the layer; higher draws later (on top).
    int sortingOrder = 0;
    /// Multiplies every colour of the drawing, alpha included.
    Color color;

    Color tint() const override { return color; }
    void setTint(const Color& c) override { color = c; }
};

}  // namespace rc
