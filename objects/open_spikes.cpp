/*
 * Checks OpenSpike every frame and, once it is set, swaps the resting spikes for the sprung ones
 * and enables their sound. Nothing here clears the flag, so the swap is applied again each frame.
 */
#include "objects/open_spikes.h"

#include "objects/prop_parts.h"
#include "platform/animation.h"
#include "platform/audio.h"

namespace rc {
namespace {

const bool registered = registerClass<OpenSpikes>("OpenSpikes", [](ClassBuilder<OpenSpikes>& c) {
    RC_FIELDS(c, SpikeHit, SimpleSpike, OpenSpike, thisAnimator);
    c.statics([] { OpenSpikes::instance.reset(); });
    c.inspectable();
});

}  // namespace

Ref<OpenSpikes> OpenSpikes::instance;

void OpenSpikes::start() {
    instance = this;
}

void OpenSpikes::update() {
    if (!OpenSpike) return;
    props::setShown(SpikeHit, true);
    props::setShown(SimpleSpike, false);
    // Both the sprung spikes and their sound are optional.
    if (SpikeHit)
        if (auto* sound = SpikeHit->getComponent<AudioSource>()) sound->setEnabled(true);
}

}  // namespace rc
