#pragma once
// Level objects in the weapon's small level (tests/weapon/weapon_level.h): the fixtures of
// this folder placed where a test wants them, with the fields it changes.

#include <string>
#include <string_view>

#include "tests/kit/fixture.h"
#include "tests/weapon/weapon_level.h"

namespace rc::test {

/// The fixture objects/`path` named `name` at (x, y), with `patch` merged in.
std::string piece(std::string_view path, const std::string& name, float x, float y,
                  std::string_view patch = "");

/// Steps until the object `name` is gone, at most `seconds`; whether it went.
bool stepUntilGone(WeaponRun& run, std::string_view name, double seconds);

/// The first copy of the effect template `name` that the effect pool made; nullptr when none.
GameObject* effectCopy(const TestWorld& world, std::string_view name);

/// How many copies the level objects' effect pool made of the template `name`, shown or not.
int effectCopies(const TestWorld& world, std::string_view name);

}  // namespace rc::test
