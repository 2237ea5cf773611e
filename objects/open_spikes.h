#pragma once
// Spikes that a shot at their switch springs: the sprung spikes replace the resting ones.

#include "platform/animation_fwd.h"
#include "platform/engine.h"

namespace rc {

class OpenSpikes : public Behaviour {
public:
    /// The most recently started spikes.
    static Ref<OpenSpikes> instance;

    /// The sprung spikes, with their sound, and the resting ones.
    Ref<GameObject> SpikeHit;
    Ref<GameObject> SimpleSpike;
    /// A shot has hit the switch.
    bool OpenSpike = false;
    Ref<Animator> thisAnimator;

    void start() override;
    void update() override;
};

}  // namespace rc
