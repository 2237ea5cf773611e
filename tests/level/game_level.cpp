/*
 * Builds patches for mergePatch and reorders a loaded level in place.
 */
#include "tests/level/game_level.h"

#include <string>
#include <utility>

namespace rc::test {

Json managerFields(Json fields) {
    return patchAt("objects/GameManager/components/GameManager/fields", std::move(fields));
}

Json enemies(int count) {
    Json objects = Json::object();
    // Null removes the fixture's own enemy. A count of 1 changes nothing, and 3 adds "Enemy 1" and
    // "Enemy 2".
    if (count == 0) objects["Enemy 0"] = nullptr;
    for (int i = 1; i < count; ++i) objects["Enemy " + std::to_string(i)] = {{"tag", "Skeleton"}};
    return {{"objects", std::move(objects)}};
}

void controllerLast(Json& scene) {
    Json& objects = scene["objects"];
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (it->value("name", "") != "GameManager") continue;
        // Moved out first, as erasing invalidates the iterator.
        Json controller = std::move(*it);
        objects.erase(it);
        objects.push_back(std::move(controller));
        return;
    }
}

}  // namespace rc::test
