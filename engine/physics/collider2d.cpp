/*
 * Ties a collider's lifetime and setters to the physics world: enabling builds its fixtures,
 * disabling or destroying releases them, and shape changes rebuild them. Without a current
 * PhysicsSystem the setters still store their values and the world is left alone.
 */
#include "platform/physics/collider2d.h"

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_system.h"
#include "platform/physics/physics_material2d.h"

namespace rc {

Collider2D::Collider2D() : state_(std::make_unique<Collider2DState>()) {}

Collider2D::~Collider2D() {
    // Fixtures carry a pointer to their collider as user data, so any still held must go before
    // the collider does.
    if (auto* system = PhysicsSystem::current();
        system && (state_->ownBody || !state_->fixtures.empty()))
        system->releaseCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return state_->attached.get();
}

void Collider2D::onEnable() {
    if (auto* system = PhysicsSystem::current()) system->buildCollider(*this);
}

void Collider2D::onDisable() {
    if (auto* system = PhysicsSystem::current()) system->releaseCollider(*this);
}

void Collider2D::onDestroy() {
    if (auto* system = PhysicsSystem::current()) system->releaseCollider(*this);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // New fixtures end the contacts under way and begin them again as the other kind.
    refreshShape();
}

void Collider2D::setOffset(Vector2 offset) {
    offset_ = offset;
    refreshShape();
}

void Collider2D::setSharedMaterial(PhysicsMaterial2D* material) {
    material_.reset(material);
    if (auto* system = PhysicsSystem::current()) system->applyMaterial(*this);
}

bool Collider2D::overlapPoint(Vector2 point) const {
    for (const b2Fixture* f : state_->fixtures)
        if (f->TestPoint(toB2(point))) return true;
    return false;
}

void Collider2D::refreshShape() {
    // An inactive collider waits for onEnable, which builds from the fields as they are by then.
    if (!isActiveAndEnabled()) return;
    if (auto* system = PhysicsSystem::current()) system->buildCollider(*this);
}

}  // namespace rc
