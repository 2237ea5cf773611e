#include "engine/content_library.h"
#include "engine/engine_access.h"
#include "engine/world.h"
#include "platform/engine/log.h"

namespace rc {

bool World::loadScene(int buildIndex, std::shared_ptr<AsyncOperation> async) {
    if (!content_) {
        log::error("loadScene: this world has no content");
        return false;
    }
    if (!content_->scenes().contains(buildIndex)) {
        log::error("loadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    if (async) {
        pendingAsync_ = PendingAsync{buildIndex, clock_.frame, std::move(async)};
        return true;
    }
    auto scene = content_->buildScene(buildIndex);
    if (!scene) return false;
    stageScene(std::move(*scene));
    return true;
}

void World::stageScene(StagedScene scene) {
    pendingScene_ = std::move(scene);
}

// A run that starts after the advertising start-up scene (a level given on the command line,
// a test) still has what that scene keeps for the run: its persistent objects wake before the
// first scene's own, as if the scene had run. A run through the start-up scenes gets them from
// the scene itself. Scenes from outside the list (the playground, test scenes) are not the
// game's and do not bring them.
void World::adoptStartupObjects(int buildIndex) {
    constexpr int startupScene = 1;
    if (startupBuilt_ || !content_ || buildIndex < 0) return;
    if (buildIndex <= startupScene) {
        startupBuilt_ = true;
        return;
    }
    startupBuilt_ = true;
    auto startup = content_->buildStartup();
    if (!startup) return;
    for (auto& root : startup->roots) markPersistent(*adopt(std::move(root), nullptr));
}

void World::unloadScene() {
    unloading_ = true;
    for (auto& root : roots_)
        if (!EngineAccess::persistent(*root)) destroy(*root, 0);
    runDestruction();
    unloading_ = false;
}

void World::switchScene() {
    std::shared_ptr<AsyncOperation> finished;
    if (pendingAsync_ && pendingAsync_->requestedInFrame < clock_.frame) {
        finished = std::move(pendingAsync_->operation);
        const int index = pendingAsync_->buildIndex;
        pendingAsync_.reset();
        auto scene = content_->buildScene(index);
        finished->finish(scene.has_value());
        if (scene) pendingScene_ = std::move(*scene);
    }
    if (!pendingScene_) return;
    StagedScene scene = std::move(*pendingScene_);
    pendingScene_.reset();
    unloadScene();
    activeSceneName_ = scene.name;
    activeBuildIndex_ = scene.buildIndex;
    clock_.sinceLevelLoad = 0;
    adoptStartupObjects(scene.buildIndex);
    for (auto& root : scene.roots) {
        const bool persistent = scene.persistent.contains(root.get());
        GameObject* object = adopt(std::move(root), nullptr);
        if (persistent) markPersistent(*object);
    }
}

}  // namespace rc
