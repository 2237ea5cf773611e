#pragma once
// The running scene for the per-scene rules of the behaviours, which are keyed by build
// index.

#include <algorithm>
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

/// Loads the scene after the running one. Until every level is built, that is the next one
/// that has a scene file; false when none after it has.
inline bool loadNextBuilt() {
    for (int next = current() + 1; next < SceneManager::sceneCount(); ++next)
        if (SceneManager::loadScene(next)) return true;
    return false;
}

}  // namespace rc::scenes
