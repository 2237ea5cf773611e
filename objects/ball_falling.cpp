/*
 * Enables two animators when the ball hits an object tagged Button: that of the object hit and
 * that of the spikes. A missing object or animator is skipped, so either can play without the
 * other.
 */
#include "objects/ball_falling.h"

#include "platform/animation.h"
#include "platform/physics.h"

namespace rc {
namespace {

const bool registered = registerClass<BallFalling>("BallFalling", [](ClassBuilder<BallFalling>& c) {
    RC_FIELDS(c, AnimatedSpikes, otherObject);
    c.inspectable();
});

void startAnimator(const GameObject* object) {
    if (auto* animator = object ? object->getComponent<Animator>() : nullptr)
        animator->setEnabled(true);
}

}  // namespace

void BallFalling::onCollisionEnter2D(const Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().compareTag("Button")) return;
    otherObject = &collision.collider->gameObject();
    startAnimator(otherObject.get());
    startAnimator(AnimatedSpikes.get());
}

}  // namespace rc
