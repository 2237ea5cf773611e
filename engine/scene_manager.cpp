/*
 * Answers scene questions from the current world's content and passes load requests on to the
 * world. Names are first turned into build indices, so both forms of a load share one path. The
 * scene list is looked up on each call, not kept, so the answers follow the world's current
 * content.
 */
#include "platform/engine/scene_manager.h"

#include "engine/content_library.h"
#include "engine/world.h"
#include "platform/engine/log.h"

namespace rc::SceneManager {
namespace {

// Null while the world has no content; the callers then report 0 scenes, an empty name or index
// -1.
const SceneList* list() {
    auto* content = World::current().content();
    return content ? &content->scenes() : nullptr;
}

int indexOrLog(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) log::error("loadScene: no scene named '" + std::string(name) + "' in the list");
    return index;
}

}  // namespace

int sceneCount() {
    return list() ? list()->size() : 0;
}

std::string sceneName(int buildIndex) {
    // An index outside the list gives an empty string instead of reaching name().
    return list() && list()->contains(buildIndex) ? list()->name(buildIndex) : std::string{};
}

int buildIndexOf(std::string_view name) {
    return list() ? list()->indexOf(name) : -1;
}

std::string activeSceneName() {
    return World::current().activeSceneName();
}

int activeSceneBuildIndex() {
    return World::current().activeSceneBuildIndex();
}

bool isUnloading() {
    return World::current().unloadingScene();
}

bool loadScene(int buildIndex) {
    // The null operation marks a load that nobody waits on; loadSceneAsync() passes one through
    // the same call.
    return World::current().loadScene(buildIndex, nullptr);
}

bool loadScene(std::string_view name) {
    const int index = indexOrLog(name);
    return index >= 0 && loadScene(index);
}

std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!World::current().loadScene(buildIndex, operation)) {
        // Refused at once: report a finished, failed load rather than one that never ends.
        operation->finish(false);
    }
    return operation;
}

std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name) {
    const int index = indexOrLog(name);
    if (index >= 0) return loadSceneAsync(index);
    // An unknown name also yields an operation that is already finished, so callers can wait on
    // the result without a null check.
    auto failed = std::make_shared<AsyncOperation>();
    failed->finish(false);
    return failed;
}

}  // namespace rc::SceneManager
