/*
 * Once the throw flag is set, each update shows the ball and switches its animator on, while the
 * delayed sound is scheduled only once. Nothing here clears the flag, so a ball hidden elsewhere
 * is shown again on the next update.
 */
#include "objects/snowballthrow.h"

#include "objects/prop_parts.h"
#include "platform/animation.h"
#include "platform/audio.h"

namespace rc {
namespace {

constexpr float soundAfter = 1;

const bool registered =
    registerClass<Snowballthrow>("Snowballthrow", [](ClassBuilder<Snowballthrow>& c) {
        RC_FIELDS(c, Ball, SnowBallThrow);
        RC_OPERATIONS(c, BallSound);
        c.statics([] { Snowballthrow::instance.reset(); });
        c.inspectable();
    });

}  // namespace

Ref<Snowballthrow> Snowballthrow::instance;

void Snowballthrow::start() {
    instance = this;
}

void Snowballthrow::update() {
    if (!SnowBallThrow) return;
    props::setShown(Ball, true);
    // The sound is one step; scheduling it again every frame would pile up a call a frame.
    if (!soundScheduled_) {
        soundScheduled_ = true;
        invoke("BallSound", soundAfter);
    }
    if (Ball)
        if (auto* animator = Ball->getComponent<Animator>()) animator->setEnabled(true);
}

// Called by name from the delayed invoke, so the string there and the registered operation must
// change along with this name.
void Snowballthrow::BallSound() {
    if (Ball)
        if (auto* sound = Ball->getComponent<AudioSource>()) sound->setEnabled(true);
}

}  // namespace rc
