/*
 * Loads JSON fixtures and lays patches over them to make scene text. Objects merge member by
 * member, null removes, and an object laid over an array addresses elements by name or class
 * instead of by index. mergeInto() and mergeIntoArray() call each other down the tree.
 */
#include "tests/kit/fixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace rc::test {
namespace {

void mergeInto(Json& target, const Json& patch, std::string_view member);

bool isSceneArray(std::string_view member) {
    return member == "objects" || member == "children" || member == "components";
}

Json::iterator elementNamed(Json& array, std::string_view key) {
    // All names are tried before any class, so a matching name wins over an earlier element whose
    // class matches.
    for (const char* field : {"name", "class"})
        for (auto it = array.begin(); it != array.end(); ++it)
            if (it->is_object() && it->value(field, "") == key) return it;
    return array.end();
}

void mergeIntoArray(Json& array, const Json& patch, std::string_view member) {
    for (const auto& [key, value] : patch.items()) {
        const auto element = elementNamed(array, key);
        if (value.is_null()) {
            if (element != array.end()) array.erase(element);
            continue;
        }
        if (element != array.end()) {
            mergeInto(*element, value, "");
            continue;
        }
        // A new element takes the key as its class or name first, so the patch's own members can
        // still override it.
        Json added = {{member == "components" ? "class" : "name", key}};
        mergeInto(added, value, "");
        array.push_back(std::move(added));
    }
}

void mergeInto(Json& target, const Json& patch, std::string_view member) {
    if (!patch.is_object()) {
        target = patch;
        return;
    }
    // Without this, a missing list would become an object and the patch's keys its members instead
    // of its elements.
    if (target.is_null() && isSceneArray(member)) target = Json::array();
    if (target.is_array()) {
        mergeIntoArray(target, patch, member);
        return;
    }
    if (!target.is_object()) target = Json::object();
    for (const auto& [key, value] : patch.items()) {
        if (value.is_null()) {
            target.erase(key);
            continue;
        }
        // Indexing creates an absent member as null, which the nested call then fills.
        mergeInto(target[key], value, key);
    }
}

}  // namespace

Json fixture(std::string_view path) {
    const std::filesystem::path relative{path};
    // "engine/ui/filled_image" becomes engine/ui/fixtures/filled_image.json under the tests
    // folder.
    const auto file = std::filesystem::path(RC_TESTS_DIR) / relative.parent_path() / "fixtures" /
                      (relative.filename().string() + ".json");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no fixture " + file.string());
    try {
        return Json::parse(in);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

void mergePatch(Json& target, const Json& patch) {
    mergeInto(target, patch, "");
}

Json patchAt(std::string_view path, Json value) {
    const auto slash = path.rfind('/');
    // Builds from the last segment outwards: "a/b" with 1 gives {"b": 1}, then {"a": {"b": 1}}.
    // Without a slash, npos + 1 wraps to 0 and the whole path is the key.
    Json patch = {{std::string(path.substr(slash + 1)), std::move(value)}};
    if (slash == std::string_view::npos) return patch;
    return patchAt(path.substr(0, slash), std::move(patch));
}

Json patchOf(std::string_view text) {
    return text.empty() ? Json::object() : Json::parse(text);
}

std::string fixtureScene(std::string_view path, const Json& patch) {
    Json scene = fixture(path);
    mergePatch(scene, patch);
    return scene.dump();
}

std::string fixtureScene(std::string_view path, std::string_view patch) {
    return fixtureScene(path, patchOf(patch));
}

// A string literal converts equally well to Json and to string_view, so without this overload such
// calls would be ambiguous.
std::string fixtureScene(std::string_view path, const char* patch) {
    return fixtureScene(path, std::string_view(patch));
}

}  // namespace rc::test
