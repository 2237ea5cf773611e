#pragma once
// The world of a run and the engine systems it joins, in the order their turns must come:
// physics, the advertising network (its reports and the actions they hand over come
// before anything else of the frame), replay input before the input system, pointer
// routing, animation, audio and, when there is something to draw into, the renderer.
// Teardown runs the other way, with the advertising network and physics last, as the
// world's teardown still destroys adverts and releases bodies and colliders. The app and
// the test kit both build their worlds with it.

#include <functional>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace rc {

class AdNetwork;
class AnimationSystem;
class AudioSystem;
class ContentLibrary;
class InputSystem;
class PhysicsSystem;
class PointerRouter;
class Renderer;
class Window;
class World;
class WorldSystem;

struct EngineSystemsOptions {
    /// Makes the system that plays a replay into the world, or returns nullptr.
    std::function<std::unique_ptr<WorldSystem>(World& world)> replay;
    /// With a window the renderer draws into it and audio is real when the device opens.
    Window* window = nullptr;
    /// Without a window: draw offscreen from the start (for screenshots), at this size.
    bool offscreen = false;
    int offscreenWidth = 1280;
    int offscreenHeight = 720;
    /// Whether the input system reports focus gained once at the first frame.
    bool reportStartFocus = true;
    /// The audio output; null picks the device in a window and silence otherwise.
    std::unique_ptr<AudioBackend> audio;
};

class EngineSystems {
public:
    EngineSystems(std::shared_ptr<ContentLibrary> content, EngineSystemsOptions options);
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    World& world() { return *world_; }
    InputSystem& input() { return *input_; }
    PhysicsSystem& physics() { return *physics_; }
    AdNetwork& ads() { return *ads_; }
    /// nullptr when nothing is drawn.
    Renderer* renderer() { return renderer_.get(); }
    /// The renderer, made offscreen at `width` x `height` when there is none yet; from then
    /// on every frame draws.
    Renderer& offscreenRenderer(int width, int height);

private:
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<World> world_;
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<WorldSystem> replay_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace rc
