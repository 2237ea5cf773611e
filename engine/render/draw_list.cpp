/*
 * Stores meshes and texts in separate arrays, while one list of items keeps the order in which
 * they were added.
 */
#include "engine/render/draw_list.h"

namespace rc {

Mesh& DrawList::mesh(const std::string& texture) {
    // A text in between forces a new mesh, since joining the earlier one would put later shapes
    // beneath that text.
    if (!items_.empty() && !items_.back().isText && meshes_[items_.back().index].texture == texture)
        return meshes_[items_.back().index];
    // The size before the push is the index the new mesh will get.
    items_.push_back({false, meshes_.size()});
    meshes_.push_back({texture, {}, {}, fringe_});
    return meshes_.back();
}

void DrawList::text(TextItem item) {
    items_.push_back({true, texts_.size()});
    texts_.push_back(std::move(item));
}

void DrawList::clear() {
    meshes_.clear();
    texts_.clear();
    items_.clear();
}

}  // namespace rc
