#include "engine/content/scene_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/content_files.h"

namespace rc {

bool isSafeSceneName(std::string_view name) {
    if (name.empty() || name.size() > maxSceneName || name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
}

int SceneList::indexOf(std::string_view name) const {
    const auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

SceneList SceneList::parse(std::string_view text, const std::string& file, ContentErrors& errors) {
    const std::size_t before = errors.size();
    const auto fail = [&](std::string where, std::string message) {
        errors.push_back({file, std::move(where), std::move(message)});
    };
    const auto parsed = parseJson(text, file, errors);
    if (!parsed) return {};
    const auto& doc = *parsed;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        fail("", "expected an object with an array \"scenes\"");
        return {};
    }
    SceneList list;
    const auto& scenes = doc["scenes"];
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string where = "/scenes/" + std::to_string(i);
        const auto& entry = scenes[i];
        if (!entry.is_object() || !entry.contains("index") || !entry["index"].is_number_integer() ||
            !entry.contains("name") || !entry["name"].is_string()) {
            fail(where, "expected {\"index\": <integer>, \"name\": <text>}");
            continue;
        }
        if (entry["index"].get<long long>() != static_cast<long long>(i))
            fail(where + "/index", "expected build index " + std::to_string(i));
        const auto name = entry["name"].get<std::string>();
        if (!isSafeSceneName(name))
            fail(where + "/name", "not a usable scene name: \"" + name.substr(0, 64) +
                                      (name.size() > 64 ? "…\"" : "\""));
        if (list.indexOf(name) >= 0)
            fail(where + "/name", "scene name used twice: \"" + name + "\"");
        list.names_.push_back(name);
    }
    if (errors.size() != before) return {};
    return list;
}

}  // namespace rc
