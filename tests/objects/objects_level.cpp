/*
 * Turns a fixture and a test's patch into object JSON, and answers whether a named object has gone
 * or how many root copies of it exist.
 */
#include "tests/objects/objects_level.h"

namespace rc::test {

std::string piece(std::string_view path, const std::string& name, float x, float y,
                  std::string_view patch) {
    Json object = placed("objects/" + std::string(path), name, x, y);
    mergePatch(object, patchOf(patch));
    return object.dump();
}

bool stepUntilGone(WeaponRun& run, std::string_view name, double seconds) {
    return run.stepUntil([&] { return run.world.object(name) == nullptr; }, seconds);
}

GameObject* effectCopy(const TestWorld& world, std::string_view name) {
    // An object waiting for destruction is still among the roots, so it has to be passed over.
    for (const auto& object : world.world().roots())
        if (object->name() == name && !object->destroyPending()) return object.get();
    return nullptr;
}

int effectCopies(const TestWorld& world, std::string_view name) {
    int copies = 0;
    for (const auto& object : world.world().roots())
        if (object->name() == name && !object->destroyPending()) ++copies;
    return copies;
}

}  // namespace rc::test
