#pragma once
// Patches for the level fixtures (tests/level/fixtures/game_level.json and the small level of
// tests/level_ui/fixtures): each has one enemy, "Enemy 0", and its controller on the object
// "GameManager".

#include "tests/kit/fixture.h"

namespace rc::test {

/// The patch that merges `fields` into the level controller's fields.
Json managerFields(Json fields);

/// The patch that leaves `count` enemies in a level fixture: "Enemy 0", "Enemy 1" and so on.
Json enemies(int count);

/// Moves the controller behind the objects a patch added: it looks some of them up by name
/// when it wakes, and the level wakes its objects in order.
void controllerLast(Json& scene);

}  // namespace rc::test
