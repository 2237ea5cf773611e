#pragma once
// A shield that breaks when a shot hits it, and stays broken.

#include "platform/animation_fwd.h"
#include "platform/engine.h"

namespace rc {

class BreakCover : public Behaviour {
public:
    /// The most recently started cover.
    static Ref<BreakCover> instance;

    /// The broken look, with its sound.
    Ref<GameObject> HitCover;
    /// The whole look.
    Ref<GameObject> SimpleCover;
    Ref<GameObject> Shield;
    /// A shot has hit the shield.
    bool BreakCovers = false;
    Ref<Animator> thisAnimator;

    void start() override;
    void update() override;

    /// Lets shots through: the shield's and the broken look's box colliders go off.
    void ShieldDeactive();

private:
    bool broken_ = false;
};

}  // namespace rc
