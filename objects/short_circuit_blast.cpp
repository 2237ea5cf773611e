#include "objects/short_circuit_blast.h"

#include "level/killed_enemy.h"
#include "objects/blast.h"
#include "objects/effect_pool.h"
#include "platform/engine/event_counts.h"

namespace rc {
namespace {

constexpr float bloodShownFor = 2;

const bool registered =
    registerClass<ShortCircuitBlast>("ShortCircuitBlast", [](ClassBuilder<ShortCircuitBlast>& c) {
        RC_FIELDS(c, Stickman, Circuit_Wire, BloodEffect, Explosioneffect, wentOff);
        RC_OPERATIONS(c, CutCircuitShort);
        c.statics([] { ShortCircuitBlast::instance.reset(); });
        c.inspectable();
    });

}  // namespace

Ref<ShortCircuitBlast> ShortCircuitBlast::instance;

void ShortCircuitBlast::awake() {
    instance = this;
}

void ShortCircuitBlast::start() {
    soundcontrol_ = findObjectOfType<SoundController>();
}

// Two cuts in one frame find the trap still there, as it goes only at the end of the frame;
// the first one sets it off and the second finds it spent.
void ShortCircuitBlast::CutCircuitShort() {
    if (wentOff || !Stickman) return;
    wentOff = true;
    EventCounts::raised("ShortCircuitBlast.CutCircuitShort");
    blast::playExplosion(soundcontrol_);
    GameObject& enemy = *Stickman;
    EffectPool::show(BloodEffect, blast::at(enemy), 0, bloodShownFor);
    EffectPool::show(Explosioneffect, blast::at(gameObject()), transform().eulerAngles().z);
    GameObject::destroy(&enemy);
    KilledEnemy::countDown(enemy);
    if (Circuit_Wire) GameObject::destroy(Circuit_Wire.get());
    GameObject::destroy(&gameObject());
}

}  // namespace rc
