/*
 * Builds the world and its systems in the constructor and takes them apart in the destructor.
 * Physics, the ad network and an optional replay are added to the world by hand here, while the
 * input system adds itself when constructed. The systems hold on to the world by reference, so
 * both the order of construction and the explicit resets matter.
 */
#include "engine/engine_systems.h"

#include "engine/ads/ad_network.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_bank.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/content_library.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer_router.h"
#include "engine/world.h"

namespace rc {
namespace {

// Headless runs must sound the same as they replay: silence, whatever the machine has.
std::unique_ptr<AudioBackend> audioBackend(bool windowed) {
    // The device is tried only with a window; when it does not open, the silent backend takes
    // over, so the caller gets a backend either way.
    if (windowed)
        if (auto device = SdlAudioBackend::open()) return device;
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace

EngineSystems::EngineSystems(std::shared_ptr<ContentLibrary> content, EngineSystemsOptions options)
    : physics_(std::make_unique<PhysicsSystem>()), world_(std::make_unique<World>(content)) {
    world_->addSystem(*physics_);
    ads_ = std::make_unique<AdNetwork>(*world_);
    world_->addSystem(*ads_);
    // An empty maker and a maker that returns nullptr both leave replay_ null, which the
    // destructor checks for too.
    if (options.replay) replay_ = options.replay(*world_);
    if (replay_) world_->addSystem(*replay_);
    input_ = std::make_unique<InputSystem>(*world_, options.reportStartFocus);
    pointer_ = std::make_unique<PointerRouter>(*world_, *input_);
    animation_ = std::make_unique<AnimationSystem>(*world_);
    auto audio = options.audio ? std::move(options.audio) : audioBackend(options.window != nullptr);
    audio_ = std::make_unique<AudioSystem>(*world_, std::move(audio),
                                           ClipBank::forContent(content->root()));
    if (options.window)
        renderer_ = std::make_unique<Renderer>(*world_, *options.window);
    else if (options.offscreen)
        renderer_ =
            std::make_unique<Renderer>(*world_, options.offscreenWidth, options.offscreenHeight);
}

EngineSystems::~EngineSystems() {
    audio_.reset();
    animation_.reset();
    renderer_.reset();
    pointer_.reset();
    input_.reset();
    // Must come before the world goes: replay_ is a member that outlives it, and removing needs a
    // live world.
    if (replay_) world_->removeSystem(*replay_);
    world_.reset();
    ads_.reset();
    physics_.reset();
}

Renderer& EngineSystems::offscreenRenderer(int width, int height) {
    // An existing renderer is returned unchanged and the size is ignored.
    if (!renderer_) renderer_ = std::make_unique<Renderer>(*world_, width, height);
    return *renderer_;
}

}  // namespace rc
