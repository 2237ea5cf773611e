#pragma once
// The ordered scene list and scene loading.

#include <memory>
#include <string>
#include <string_view>

namespace rc {

/// Progress of a background load.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    /// False when the load was refused (unknown scene, missing or malformed file).
    bool succeeded() const { return succeeded_; }
    /// Called by the engine when the load ends.
    void finish(bool succeeded) {
        done_ = true;
        succeeded_ = succeeded;
    }

private:
    bool done_ = false;
    bool succeeded_ = false;
};

namespace SceneManager {

/// Number of scenes in the list.
int sceneCount();
/// Name of the scene at `buildIndex`; empty when out of range.
std::string sceneName(int buildIndex);
/// Build index of the scene named exactly `name`; -1 when the list has no such scene.
int buildIndexOf(std::string_view name);

/// The active scene.
std::string activeSceneName();
int activeSceneBuildIndex();
/// True while the running scene is being unloaded for the next one: the onDisable and
/// onDestroy calls of its objects run then.
bool isUnloading();

/// Loads a scene of the list at the end of this frame. An unknown name or index, or a
/// scene whose file is missing or malformed, is logged, loads nothing and returns false;
/// the running scene is left as it is.
bool loadScene(int buildIndex);
bool loadScene(std::string_view name);
/// Loads a scene of the list in the background; it replaces the running scene on a later
/// frame. The result is shared with the engine, which marks it done.
std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);

}  // namespace SceneManager
}  // namespace rc
