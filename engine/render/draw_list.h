#pragma once
// What drawables emit for one pass: coloured (optionally textured) triangles and texts,
// in the pass's space (world units for cameras, screen points for interfaces, y up).

#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace rc {

struct Vertex {
    Vector2 position{0};
    Color color;
    Vector2 uv{0};
};

/// Triangles sharing one texture ("" for none: plain colour).
struct Mesh {
    std::string texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// The width of the soft edge that plain shapes get around their outline, in the pass's
    /// units (one target pixel); 0 for hard edges.
    float fringe = 0;
};

struct TextItem {
    std::string text;
    /// Font height in the pass's units.
    float size = 24;
    Color color;
    bool bold = false;
    /// The box the text is aligned in, in the pass's units: bottom-left corner and size.
    Vector2 min{0};
    Vector2 extent{0};
    /// -1 left, 0 centre, 1 right.
    int align = 0;
};

class DrawList {
public:
    /// The mesh to append to for `texture`: the last one when it has the same texture, so
    /// that runs of plain shapes become one draw call while the order is kept.
    Mesh& mesh(const std::string& texture = "");
    void text(TextItem item);
    /// The soft edge of the meshes made from now on: one target pixel in the pass's units.
    void setFringe(float width) { fringe_ = width; }

    struct Item {
        bool isText = false;
        std::size_t index = 0;
    };
    const std::vector<Item>& items() const { return items_; }
    const Mesh& meshAt(std::size_t i) const { return meshes_[i]; }
    const TextItem& textAt(std::size_t i) const { return texts_[i]; }
    void clear();

private:
    std::vector<Mesh> meshes_;
    std::vector<TextItem> texts_;
    std::vector<Item> items_;
    float fringe_ = 0;
};

}  // namespace rc
