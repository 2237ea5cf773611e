#pragma once
// The fixed, ordered list of scenes by build index.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"

namespace rc {

class SceneList {
public:
    /// Reads the list from JSON text: {"scenes": [{"index": 0, "name": "…"}, …]}, indices
    /// 0, 1, 2 … in order, names unique and free of path characters. On any error the list
    /// stays empty and the errors are added to `errors`.
    static SceneList parse(std::string_view text, const std::string& file, ContentErrors& errors);

    int size() const { return static_cast<int>(names_.size()); }
    bool contains(int buildIndex) const { return buildIndex >= 0 && buildIndex < size(); }
    const std::string& name(int buildIndex) const {
        return names_.at(static_cast<std::size_t>(buildIndex));
    }
    /// -1 when no scene has exactly this name.
    int indexOf(std::string_view name) const;
    /// The scene file, relative to the content folder: scenes/<name>.json.
    std::string file(int buildIndex) const { return "scenes/" + name(buildIndex) + ".json"; }

private:
    std::vector<std::string> names_;
};

/// The longest scene name: its file name must fit the file system's 255 bytes.
inline constexpr std::size_t maxSceneName = 200;

/// Whether `name` can name a scene: not empty, at most maxSceneName bytes, no '/', '\\',
/// "..", or control characters.
bool isSafeSceneName(std::string_view name);

}  // namespace rc
