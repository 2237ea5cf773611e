#pragma once
// The test kit: a fresh world per test, built from JSON, stepped frame by frame
// at the headless step, with a memory-backed store, a frozen wall clock and the
// log captured.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/silent_audio_backend.h"
#include "engine/content_library.h"
#include "engine/engine_systems.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/renderer.h"
#include "engine/replay/replay_file.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/engine.h"

namespace rc::test {

/// The moment the wall clock is frozen at: 2026-03-01 12:00:00 local.
DateTime defaultMoment();

class TestWorld {
public:
    /// `contentRoot` defaults to the repository's content folder.
    explicit TestWorld(std::filesystem::path contentRoot = RC_CONTENT_DIR);
    /// A world whose input comes from `replay`, played as the executable plays a replay file.
    TestWorld(std::filesystem::path contentRoot, std::vector<ReplayEvent> replay);
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
    ~TestWorld();

    World& world() const { return systems_->world(); }
    ContentLibrary& content() { return *content_; }

    /// Builds a scene from JSON text and makes it the running scene at once (created and
    /// enabled run before this returns). Fails the test on a content error.
    void loadSceneText(std::string_view json, const std::string& name = "TestScene",
                       int buildIndex = -1);
    /// Builds the listed scene `buildIndex` from its file and makes it the running scene at
    /// once. Fails the test on a content error.
    void loadScene(int buildIndex);
    /// Content errors of `json`, without loading it.
    ContentErrors errorsOf(std::string_view json);

    /// Runs `frames` frames of the headless step (1/60 s).
    void step(int frames = 1);
    /// Runs frames until at least `seconds` of unscaled time have passed.
    void stepSeconds(double seconds);
    void setTimeScale(float scale) { Time::setTimeScale(scale); }
    void focusLost() { world().queueFocus(false); }
    void focusGained() { world().queueFocus(true); }

    /// The world's input system: inject events here; they apply at the next step. Focus is
    /// not reported at start (tests say when focus changes).
    InputSystem& input() { return systems_->input(); }
    /// The world's 2D physics; it steps with the world's fixed steps.
    PhysicsSystem& physics() { return systems_->physics(); }
    void inject(const InputEvent& event) { input().inject(event); }
    /// What the world's audio would sound: the voices of its silent output.
    const SilentAudioBackend& audioOutput() const { return *silentAudio_; }
    /// An offscreen renderer of `width` x `height` pixels, made at the first call (later
    /// calls return it, whatever their size); from then on every step draws a frame.
    Renderer& renderer(int width = 320, int height = 180);
    /// Draws one frame now, offscreen, without stepping the world.
    Renderer& renderFrame();
    void setWallClock(DateTime moment);
    void advanceWallClock(double seconds);
    /// How the world's simulated advertising network answers from the next request on:
    /// "fill" (the default), "no-fill", "fail", "slow" or "close-early". An unknown mode fails
    /// the test.
    void setAdNetworkMode(std::string_view mode);
    /// Serves the ad units of `file` instead of the content folder's config/ads.json.
    void useAdUnitFile(std::filesystem::path file);

    /// A scene object by name, active or not; nullptr when absent.
    GameObject* object(std::string_view name) const;
    /// The behaviour of class `className` on `object`; fails the test when absent.
    Behaviour& behaviour(GameObject* object, std::string_view className) const;
    /// A registered field of a behaviour of `object`, read as T (the field's own type).
    template <class T>
    T& field(GameObject* object, std::string_view className, std::string_view fieldName) const {
        Behaviour& b = behaviour(object, className);
        return *static_cast<T*>(fieldAddress(b, fieldName));
    }

    /// Log lines captured since the world was made (or since `clearLog`).
    const std::vector<std::string>& log() const { return *log_; }
    bool logContains(std::string_view text) const;
    void clearLog() { log_->clear(); }

private:
    void* fieldAddress(Behaviour& b, std::string_view fieldName) const;

    std::shared_ptr<ContentLibrary> content_;
    std::unique_ptr<EngineSystems> systems_;
    SilentAudioBackend* silentAudio_ = nullptr;
    std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace rc::test
