#pragma once
// Scenes that several tests share live as JSON files in a fixtures/ folder beside the suite
// that uses them; a test loads one and patches in the few values its case is about, so that
// it reads as the fixture's name plus what differs.
//
// A patch is an RFC 7396 merge patch (members merge, null removes a member, any other value
// replaces) with one addition for the arrays scenes are made of: an object patching an array
// of objects addresses the array's elements by name. Each key picks the first element whose
// "name" equals it or, failing that, whose "class" does (so {"GameManager": ...} reaches the
// component of that class in a "components" array). The key's value merge-patches that
// element, null removes it, and a key that picks nothing adds a new element at the end, named
// by the key ("class" inside "components", "name" elsewhere), in the patch's own key order.
// "objects", "children" and "components" are such arrays even where they are absent, so a
// patch can add a child or a component to an object that it adds. An array in a patch still
// replaces the whole array, as RFC 7396 says.
//
//     fixtureScene("engine/physics/ball_over_floor",
//                  R"({"objects": {"Ball": {"position": [0, 5]}}})");

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rc::test {

/// Keeps the members in file order, so that added scene objects come where the patch has them.
using Json = nlohmann::ordered_json;

/// The fixture `path`, a path under tests/ without its folder "fixtures" and its ".json":
/// "weapon/weapon_level" is tests/weapon/fixtures/weapon_level.json. Throws when the file is
/// missing or is no JSON.
Json fixture(std::string_view path);

/// Merges `patch` into `target` as the header comment describes.
void mergePatch(Json& target, const Json& patch);

/// The patch that sets the member at `path` to `value`: "objects/Ground/components/ContactLog/
/// fields/label" reaches the label of the first ContactLog on the scene object "Ground".
Json patchAt(std::string_view path, Json value);

/// JSON text parsed as a patch; the empty text is the empty patch. Throws on malformed text.
Json patchOf(std::string_view text);

/// The fixture `path` with `patch` merged in, as text for TestWorld::loadSceneText.
std::string fixtureScene(std::string_view path, const Json& patch = Json::object());
/// `patch` is JSON text here, never a JSON string value.
std::string fixtureScene(std::string_view path, std::string_view patch);
std::string fixtureScene(std::string_view path, const char* patch);

}  // namespace rc::test
