#pragma once
// The running scene for the per-scene rules of the behaviours, which are keyed by build
// index.

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "platform/engine/scene_manager.h"

namespace rc::scenes {

/// The build index of the running scene.
inline int current() {
    return SceneManager::activeSceneBuildIndex();
}

/// Whether `scene` is one of `scenes`.
inline bool isOneOf(int scene, std::initializer_list<int> scenes) {
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

/// The row of a per-scene table (rows with a member `scene`) for `scene`; nullptr when the
/// table has none.
template <class Row, std::size_t N>
const Row* rowOf(const Row (&table)[N], int scene) {
    for (const Row& row : table)
        if (row.scene == scene) return &row;
    return nullptr;
}

/// Loads the scene after the running one. Until every level is built, that is the next one
/// that has a scene file; false when none after it has.
inline bool loadNextBuilt() {
    for (int next = current() + 1; next < SceneManager::sceneCount(); ++next)
        if (SceneManager::loadScene(next)) return true;
    return false;
}

}  // namespace rc::scenes
