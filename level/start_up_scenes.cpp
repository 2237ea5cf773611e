/*
 * Recognises the start-up scenes by name, but moves on by build index.
 */
#include "level/start_up_scenes.h"

#include "platform/engine/scene_manager.h"

namespace rc::scenes {

bool inStartUpScene() {
    const std::string running = SceneManager::activeSceneName();
    return running == splashScene || running == adsStartUpScene;
}

bool loadAfterThis() {
    // Tries exactly one index: from the splash at 0 that is 1.
    return SceneManager::loadScene(SceneManager::activeSceneBuildIndex() + 1);
}

}  // namespace rc::scenes
