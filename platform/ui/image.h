#pragma once
// An interface image: a sprite (art recipe or PNG, stretched over the element's
// rectangle) or, without one, the rectangle filled with `color`. A fill shows part of it.

#include <string>

#include "platform/engine/reflection.h"
#include "platform/ui/graphic.h"

namespace rc {

class Image : public Graphic {
public:
    /// A path inside content/; empty fills the rectangle with `color`.
    AssetRef sprite;
    /// A material file, a path inside content/, as models take: its texture replaces the
    /// sprite and its colour tints it; empty shows the sprite as it is.
    AssetRef material;
    /// "none", "horizontal" (from the left edge) or "radial" (clockwise from the top).
    std::string fillMethod = "none";
    /// The part shown when filling, 0..1 (values outside are clamped).
    float fillAmount = 1;
};

}  // namespace rc
