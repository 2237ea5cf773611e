#pragma once
// Patches for the level fixtures (tests/level/fixtures/game_level.json and the small level of
// tests/level_ui/fixtures): each has one enemy, "Enemy 0", and its controller on the object
// "GameManager".

#include <string>
#include <utility>

#include "tests/kit/fixture.h"

namespace rc::test {

/// The patch that merges `fields` into the level controller's fields.
inline Json managerFields(Json fields) {
    return patchAt("objects/GameManager/components/GameManager/fields", std::move(fields));
}

/// The patch that leaves `count` enemies in a level fixture: "Enemy 0", "Enemy 1" and so on.
inline Json enemies(int count) {
    Json objects = Json::object();
    if (count == 0) objects["Enemy 0"] = nullptr;
    for (int i = 1; i < count; ++i) objects["Enemy " + std::to_string(i)] = {{"tag", "Skeleton"}};
    return {{"objects", std::move(objects)}};
}

/// Moves the controller behind the objects a patch added: it looks some of them up by name
/// when it wakes, and the level wakes its objects in order.
inline void controllerLast(Json& scene) {
    Json& objects = scene["objects"];
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (it->value("name", "") != "GameManager") continue;
        Json controller = std::move(*it);
        objects.erase(it);
        objects.push_back(std::move(controller));
        return;
    }
}

}  // namespace rc::test
