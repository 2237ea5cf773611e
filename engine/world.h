#pragma once
// The running game world: scene objects and their behaviours, the frame loop,
// time, delayed calls, routines and scene changes. One world is current at a
// time; the platform functions (GameObject::find, Time::deltaTime …) act on it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/delayed_calls.h"
#include "engine/frame_clock.h"
#include "engine/routine_runner.h"
#include "engine/staged_scene.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/scene_manager.h"

namespace rc {

class ContentLibrary;
class WorldSystem;

/// A world placement for a new copy, applied before it wakes.
struct Placement {
    Vector3 position;
    Quaternion rotation;
};

class World {
public:
    /// `content` supplies the scene list, scenes and templates; it may be null for
    /// worlds built by hand. The new world becomes current.
    explicit World(std::shared_ptr<ContentLibrary> content = nullptr);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// The current world; throws std::logic_error when there is none.
    static World& current();
    static World* currentOrNull();

    // Frame loop (order in docs/architecture.md).
    /// Runs one frame of `unscaledDt` seconds. `realDt` is the real time that passed
    /// (headless: the same as `unscaledDt`).
    void frame(float unscaledDt, std::optional<double> realDt = std::nullopt);
    /// The window's focus lost (false) or regained (true), delivered at the start of the
    /// next frame unless a cover holds the focus (then it only notes the window's state).
    void queueFocus(bool focused);
    /// Something full-screen outside the game (an advert) takes the focus while it is shown:
    /// the game hears focus lost when the first cover comes and regained when the last one
    /// goes, each only while the window itself has the focus. Calls pair up.
    void coverFocus(bool covered);
    /// The window has the focus and no cover holds it (changes already queued included).
    bool focused() const { return windowFocused_ && focusCovers_ == 0; }
    void addSystem(WorldSystem& system);
    void removeSystem(WorldSystem& system);

    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineRunner& routines() { return routines_; }
    ContentLibrary* content() const { return content_.get(); }

    // Objects.
    GameObject* createObject(std::string name);
    /// Puts a tree that is not in any scene (a copy, a staged scene root) at the scene root
    /// or under `parent`, and runs created and enabled on it.
    GameObject* adopt(std::shared_ptr<GameObject> root, Transform* parent,
                      std::optional<Placement> placement = std::nullopt);
    void refreshActive(GameObject& object);
    void destroy(GameObject& object, float delay);
    void markPersistent(GameObject& object);
    /// Runs created (once) and enabled on a behaviour of an active scene object.
    void wake(Behaviour& behaviour);
    void setEnabled(Behaviour& behaviour, bool enabled);

    /// Scene objects in creation order (active or not; not templates).
    const std::vector<GameObject*>& sceneObjects() const { return sceneObjects_; }
    /// Awake behaviours of scene objects in the order they woke.
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    /// The awake behaviours that `match` accepts, in waking order. The list is kept between
    /// calls: behaviours that woke since are appended, and it is rebuilt after destructions.
    /// It stays valid, and its indices keep their meaning, until the next destruction phase.
    const std::vector<Behaviour*>& behavioursMatching(detail::BehaviourMatch match) const;
    template <class T>
    const std::vector<Behaviour*>& behavioursOf() const {
        return behavioursMatching(&detail::isA<T>);
    }
    std::vector<std::shared_ptr<GameObject>>& roots() { return roots_; }

    // Scenes.
    bool loadScene(int buildIndex, std::shared_ptr<AsyncOperation> async);
    /// Replaces the running scene with `scene` at the end of this frame.
    void stageScene(StagedScene scene);
    /// Applies a staged or requested scene change now (start-up, tests); the frame loop
    /// does it at the end of every frame.
    void switchScene();
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneBuildIndex() const { return activeBuildIndex_; }
    /// True while the running scene's objects are being destroyed for the next scene.
    bool unloadingScene() const { return unloading_; }

private:
    void deliverFocus();
    void runStarts();
    void runFixedSteps();
    void forEachActive(void (Behaviour::*call)(), const char* what, detail::BehaviourMatch hasCall);
    void activate(GameObject& object);
    void deactivate(GameObject& object);
    void enableBehaviour(Behaviour& b);
    void disableBehaviour(Behaviour& b);
    void registerTree(GameObject& object);
    void runDestruction();
    void destroyNow(GameObject& object);
    void forget(GameObject& object);
    void purgeLists();
    void unloadScene();
    void adoptStartupObjects(int buildIndex);

    std::shared_ptr<ContentLibrary> content_;
    FrameClock clock_;
    DelayedCalls delayedCalls_;
    RoutineRunner routines_;
    std::vector<WorldSystem*> systems_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<GameObject*> sceneObjects_;
    std::vector<Behaviour*> behaviours_;
    /// Counts the purges of `behaviours_`, so a kept match list knows when to start over.
    std::uint64_t behaviourPurges_ = 0;
    struct MatchList {
        std::uint64_t purges = 0;
        std::size_t scanned = 0;
        std::vector<Behaviour*> items;
    };
    mutable std::unordered_map<detail::BehaviourMatch, MatchList> matchLists_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    struct TimedDestroy {
        double due;
        Ref<GameObject> object;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<bool> focusEvents_;
    bool windowFocused_ = true;
    int focusCovers_ = 0;
    bool listsDirty_ = false;

    std::optional<StagedScene> pendingScene_;
    struct PendingAsync {
        int buildIndex;
        long requestedInFrame;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::optional<PendingAsync> pendingAsync_;
    std::string activeSceneName_;
    int activeBuildIndex_ = -1;
    bool unloading_ = false;
    bool startupBuilt_ = false;
    World* previous_ = nullptr;
};

}  // namespace rc
