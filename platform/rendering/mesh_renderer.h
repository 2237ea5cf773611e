#pragma once
// A model (an art recipe, like a gun) painted with a material. A material file
// (content/art/materials/*.json) is a tint, a texture, or both: with a texture the model
// shows the texture's art in the model's place, else the model's own art, both multiplied
// by the material's tint and the renderer's colour.

#include "platform/engine/reflection.h"
#include "platform/rendering/drawable.h"

namespace rc {

class MeshRenderer : public Drawable {
public:
    /// The model's art recipe, a path inside content/.
    AssetRef model;
    /// The material, a path inside content/; empty shows the model as it is. Assign to
    /// repaint; the new look shows from the next drawn frame.
    AssetRef material;
};

}  // namespace rc
