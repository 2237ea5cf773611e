#pragma once
// Advances every running animator of a world once a frame, after lateUpdate.

#include "engine/world_system.h"

namespace rc {

class World;

class AnimationSystem : public WorldSystem {
public:
    /// Adds itself to `world`; the world must outlive it or remove it first.
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void afterUpdate() override;

private:
    World& world_;
};

}  // namespace rc
