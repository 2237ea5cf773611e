/*
 * Swaps the whole look for the broken one when BreakCovers is set, and lets shots through a little
 * later. update polls the flag and broken_ remembers that it was handled, so BreakCovers may stay
 * set without a second break or a second count.
 */
#include "objects/break_cover.h"

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine/event_counts.h"
#include "platform/physics.h"

namespace rc {
namespace {

constexpr float shieldGoesAfter = 0.2f;

const bool registered = registerClass<BreakCover>("BreakCover", [](ClassBuilder<BreakCover>& c) {
    RC_FIELDS(c, HitCover, SimpleCover, Shield, BreakCovers, thisAnimator);
    RC_OPERATIONS(c, ShieldDeactive);
    c.statics([] { BreakCover::instance.reset(); });
    c.inspectable();
});

// Only a BoxCollider2D is switched off; the object itself and colliders of other shapes stay as
// they are.
void disableBox(const Ref<GameObject>& object) {
    if (auto* box = object ? object->getComponent<BoxCollider2D>() : nullptr)
        box->setEnabled(false);
}

}  // namespace

Ref<BreakCover> BreakCover::instance;

void BreakCover::start() {
    instance = this;
}

// The break happens once, in the frame the request is first seen; a broken cover has
// nothing more to do.
void BreakCover::update() {
    if (!BreakCovers || broken_) return;
    broken_ = true;
    EventCounts::raised("BreakCover.BreakCovers");
    if (HitCover) {
        HitCover->setActive(true);
        if (auto* crack = HitCover->getComponent<AudioSource>()) crack->setEnabled(true);
    }
    if (SimpleCover) SimpleCover->setActive(false);
    // The name must match the operation registered above. Until the 0.2 seconds are over, the box
    // colliders still stop shots.
    invoke("ShieldDeactive", shieldGoesAfter);
}

void BreakCover::ShieldDeactive() {
    disableBox(Shield);
    disableBox(HitCover);
}

}  // namespace rc
