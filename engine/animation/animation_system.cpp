#include "engine/animation/animation_system.h"

#include "engine/engine_access.h"
#include "engine/guarded_call.h"
#include "engine/world.h"
#include "platform/animation.h"
#include "platform/engine/time.h"

namespace rc {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    world_.addSystem(*this);
}

AnimationSystem::~AnimationSystem() {
    world_.removeSystem(*this);
}

void AnimationSystem::afterUpdate() {
    // Events and state hooks may wake new behaviours; those wait for the next frame, and
    // indices stay valid because the list only grows until the destruction phase.
    const auto& animators = world_.behavioursOf<Animator>();
    const std::size_t n = animators.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* animator = static_cast<Animator*>(animators[i]);
        if (!animator->isActiveAndEnabled()) continue;
        const float dt = animator->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // A stopped clock holds transitions too, not only the clip.
        if (dt <= 0) continue;
        guardedCall(*animator, "advance", [&] { EngineAccess::advance(*animator, dt); });
    }
}

}  // namespace rc
