#pragma once
// An electric trap that kills its enemy when a shot cuts its circuit. It goes off once and
// removes itself with its wire.

#include "level/sound_controller.h"
#include "platform/engine.h"

namespace rc {

class ShortCircuitBlast : public Behaviour {
public:
    /// The most recently created trap; it may be gone.
    static Ref<ShortCircuitBlast> instance;

    /// The enemy it kills, set in the scene: the enemy's root, which its wire leads to.
    Ref<GameObject> Stickman;
    Ref<GameObject> Circuit_Wire;
    Ref<GameObject> BloodEffect;
    Ref<GameObject> Explosioneffect;
    /// The trap has gone off; it is removed at the end of that frame.
    bool wentOff = false;

    void awake() override;
    void start() override;

    /// Cuts the circuit: the trap goes off, once.
    void CutCircuitShort();

private:
    Ref<SoundController> soundcontrol_;
};

}  // namespace rc
