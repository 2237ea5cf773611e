#pragma once
// Doors that a shot at their switch opens: both halves shrink to nothing within a few frames.

#include "platform/animation_fwd.h"
#include "platform/engine.h"

namespace rc {

class OpenDoors : public Behaviour {
public:
    /// The most recently started doors; the projectile asks whether a scene has any.
    static Ref<OpenDoors> instance;

    Ref<GameObject> DoorUp;
    Ref<GameObject> DoorDown;
    /// A shot has hit the switch.
    bool OpenDoor = false;
    /// The doors' own animator; may be absent.
    Ref<Animator> thisAnimator;

    void start() override;
    void update() override;

private:
    void shrink(const Ref<GameObject>& door);
    void applySceneRules() const;
};

}  // namespace rc
