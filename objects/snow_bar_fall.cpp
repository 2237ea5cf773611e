#include "objects/snow_bar_fall.h"

#include "objects/prop_parts.h"
#include "platform/audio.h"

namespace rc {
namespace {

constexpr float barShownFor = 1;
constexpr float soundAfter = 0.2f;

const bool registered = registerClass<SnowBarFall>("SnowBarFall", [](ClassBuilder<SnowBarFall>& c) {
    RC_FIELDS(c, Bar, Bar2, SnowBarThrow);
    RC_OPERATIONS(c, BallSound, Bar1Active, Bar1Deactive);
    c.statics([] { SnowBarFall::instance.reset(); });
    c.inspectable();
});

}  // namespace

Ref<SnowBarFall> SnowBarFall::instance;

void SnowBarFall::start() {
    instance = this;
}

// The flag stays set, so the fall is scheduled when it is first seen: scheduled every frame,
// the bar's show and hide would chase each other for as long as the level runs.
void SnowBarFall::update() {
    if (!SnowBarThrow || fallen_) return;
    fallen_ = true;
    invoke("Bar1Active", 0);
    invoke("Bar1Deactive", barShownFor);
    props::setShown(Bar2, false);
    invoke("BallSound", soundAfter);
}

void SnowBarFall::BallSound() {
    if (Bar)
        if (auto* sound = Bar->getComponent<AudioSource>()) sound->setEnabled(true);
}

void SnowBarFall::Bar1Active() {
    props::setShown(Bar, true);
}

void SnowBarFall::Bar1Deactive() {
    props::setShown(Bar, false);
}

}  // namespace rc
