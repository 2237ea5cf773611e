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

}  // namespace rc::scenes
