/*
 * Two triggers keep one enemy part and one ball on record until the blast. A derived barrel calls
 * beginBlast, kills the part it returns, then calls endBlast with whether there was one. The
 * derived class must test destroyed before it begins, since neither step does.
 */
#include "objects/barrel.h"

#include "objects/blast.h"
#include "objects/effect_pool.h"
#include "objects/stick_man_obstacle.h"
#include "platform/engine/event_counts.h"
#include "platform/physics.h"

namespace rc {
namespace {

constexpr float bloodShownFor = 2;

}  // namespace

void Barrel::start() {
    soundcontrol = findObjectOfType<SoundController>();
}

void Barrel::onTriggerEnter2D(Collider2D& other) {
    blast::recordEntering(stickmans, other, "Stickman");
    blast::recordEntering(Balls, other, "ClayBall");
}

void Barrel::onTriggerExit2D(Collider2D& other) {
    blast::clearLeaving(stickmans, other, "Stickman");
    blast::clearLeaving(Balls, other, "ClayBall");
}

GameObject* Barrel::beginBlast(std::string_view tally) {
    destroyed = true;
    EventCounts::raised(tally);
    // Checked again at the blast, because the recorded enemy may have been killed by something
    // else while it stood in the zone.
    GameObject* part = blast::liveEnemyPart(stickmans);
    if (part) blast::playExplosion(soundcontrol);
    blast::beforeBarrelBlast();
    return part;
}

void Barrel::endBlast(bool killed) {
    if (killed)
        blast::barrelEffect(Explosioneffect, transform());
    else
        EffectPool::show(Explosioneffect, blast::at(gameObject()));
    // The effects above read the barrel's transform, so they come before its removal.
    GameObject::destroy(&gameObject());
    if (!Balls) return;
    if (auto* ball = Balls->getComponent<StickManObstacle>()) ball->thisthrow = true;
}

void Barrel::bleed(const GameObject& part) const {
    EffectPool::show(BloodEffect, blast::at(part), 0, bloodShownFor);
}

}  // namespace rc
