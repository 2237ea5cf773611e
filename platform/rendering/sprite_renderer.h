#pragma once
// A sprite in the world at its object's transform: an art recipe (content/art/*.json,
// drawn in world units) or a PNG (100 pixels per world unit), centred on the object.

#include <string>

#include "platform/engine/reflection.h"
#include "platform/rendering/drawable.h"

namespace rc {

class SpriteRenderer : public Drawable {
public:
    /// The art recipe or image, a path inside content/; empty draws nothing. May be changed
    /// at any time; the new sprite shows from the next drawn frame.
    AssetRef sprite;
    /// Mirror the sprite about its object's vertical (flipX) or horizontal (flipY) axis.
    bool flipX = false;
    bool flipY = false;
    /// "simple" draws the sprite as it is; "tiled" covers a rectangle of `size` (world
    /// units before the object's scale, centred on it) with a pattern recipe, so that walls
    /// and floors of any size keep bricks and slabs of one size.
    std::string drawMode = "simple";
    Vector2 size{1};
};

}  // namespace rc
