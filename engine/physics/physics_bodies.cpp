// Creating and releasing the Box2D bodies, fixtures and joints of the components.

#include <algorithm>

#include "engine/physics/box2d_math.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/physics_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics_material2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {
namespace {

b2BodyType b2TypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

/// Bodies resting on a collider sleep; when it changes or goes they must notice.
void wakeTouching(const std::vector<b2Fixture*>& fixtures) {
    for (b2Fixture* f : fixtures)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            if (e->contact->GetFixtureA() != f && e->contact->GetFixtureB() != f) continue;
            e->other->SetAwake(true);
        }
}

/// The body a collider belongs to: the nearest Rigidbody2D on its object or above.
Rigidbody2D* owningBody(const Collider2D& collider) {
    return collider.gameObject().getComponentInParent<Rigidbody2D>();
}

}  // namespace

void PhysicsSystem::enableBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    rb.syncedPosition_ = Vector2(t.position());
    rb.syncedAngle_ = zAngle(t.rotation());
    rb.simulated_ = true;
    if (rb.body_) {
        rb.body_->SetTransform(toB2(rb.syncedPosition_), rb.syncedAngle_);
        rb.body_->SetEnabled(true);
        rb.body_->SetAwake(true);
        return;
    }
    b2BodyDef def;
    def.type = b2TypeOf(rb.type_);
    def.position = toB2(rb.syncedPosition_);
    def.angle = rb.syncedAngle_;
    def.gravityScale = rb.gravityScale_;
    def.bullet = rb.bullet_;
    def.fixedRotation =
        (rb.constraints_ & static_cast<int>(RigidbodyConstraints2D::FreezeRotation)) != 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    bodies_.push_back(&rb);
    attachColliders(rb);
    refreshMass(rb);
}

void PhysicsSystem::attachColliders(Rigidbody2D& rb) {
    // Colliders enabled before their body (earlier on the object, or already static) join it.
    for (auto* collider : rb.gameObject().getComponentsInChildren<Collider2D>())
        if (collider->isActiveAndEnabled() && owningBody(*collider) == &rb)
            buildCollider(*collider);
}

void PhysicsSystem::disableBody(Rigidbody2D& rb) {
    rb.simulated_ = false;
    if (rb.body_) rb.body_->SetEnabled(false);
}

void PhysicsSystem::destroyBody(Rigidbody2D& rb) {
    rb.simulated_ = false;
    if (!rb.body_) return;
    // Box2D says goodbye to the fixtures and joints on it (ContactRecorder::SayGoodbye).
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    std::erase(bodies_, &rb);
}

void PhysicsSystem::refreshMass(Rigidbody2D& rb) {
    if (!rb.body_ || rb.type_ != RigidbodyType2D::Dynamic) return;
    // The shapes (at density 1) give the centre and the spread of the mass; the body's own
    // mass field gives the amount.
    rb.body_->ResetMassData();
    b2MassData data;
    rb.body_->GetMassData(&data);
    const float centreTerm = b2Dot(data.center, data.center);
    if (data.mass > 0 && data.I > 0) {
        const float inertiaAtCentre = data.I - data.mass * centreTerm;
        data.I = inertiaAtCentre * (rb.mass_ / data.mass) + rb.mass_ * centreTerm;
    }
    data.mass = rb.mass_;
    rb.body_->SetMassData(&data);
}

void PhysicsSystem::buildCollider(Collider2D& collider) {
    releaseCollider(collider);
    Rigidbody2D* rb = owningBody(collider);
    if (rb && !rb->body_) return;  // the body attaches its colliders when it is created
    if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
    b2Body* body = rb ? rb->body_ : nullptr;
    if (!body) {
        const Transform& t = collider.transform();
        collider.syncedPosition_ = Vector2(t.position());
        collider.syncedAngle_ = zAngle(t.rotation());
        b2BodyDef def;
        def.position = toB2(collider.syncedPosition_);
        def.angle = collider.syncedAngle_;
        body = collider.ownBody_ = world_->CreateBody(&def);
    }
    b2FixtureDef settings;
    settings.density = 1;
    settings.isSensor = collider.isTrigger_;
    const PhysicsMaterial2D* material = collider.material_.get();
    settings.friction = material ? material->friction : PhysicsMaterial2D{}.friction;
    settings.restitution = material ? material->bounciness : PhysicsMaterial2D{}.bounciness;
    FixtureBuilder builder(collider, *body, settings);
    collider.describeShape(builder);
    if (builder.failed() || collider.fixtures_.empty()) {
        releaseCollider(collider);
        return;
    }
    collider.attached_.reset(rb);
    colliders_.push_back(&collider);
    rememberShape(collider);
    if (rb) refreshMass(*rb);
}

void PhysicsSystem::releaseCollider(Collider2D& collider) {
    Rigidbody2D* rb = collider.attached_.get();
    wakeTouching(collider.fixtures_);
    for (b2Fixture* f : collider.fixtures_) f->GetBody()->DestroyFixture(f);
    collider.fixtures_.clear();
    collider.attached_.reset();
    if (collider.ownBody_) world_->DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
    std::erase(colliders_, &collider);
    if (rb) refreshMass(*rb);
}

void PhysicsSystem::applyMaterial(Collider2D& collider) {
    const PhysicsMaterial2D* material = collider.material_.get();
    const float friction = material ? material->friction : PhysicsMaterial2D{}.friction;
    const float bounciness = material ? material->bounciness : PhysicsMaterial2D{}.bounciness;
    for (b2Fixture* f : collider.fixtures_) {
        f->SetFriction(friction);
        f->SetRestitution(bounciness);
    }
    // Contacts mix the two surfaces when they begin; those already under way mix again.
    for (b2Fixture* f : collider.fixtures_)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            if (c->GetFixtureA() != f && c->GetFixtureB() != f) continue;
            c->ResetFriction();
            c->ResetRestitution();
            f->GetBody()->SetAwake(true);
            e->other->SetAwake(true);
        }
}

void PhysicsSystem::addHinge(HingeJoint2D& hinge) {
    if (std::find(hinges_.begin(), hinges_.end(), &hinge) == hinges_.end())
        hinges_.push_back(&hinge);
    hinge.dirty_ = true;
}

void PhysicsSystem::removeHinge(HingeJoint2D& hinge) {
    if (hinge.joint_) world_->DestroyJoint(hinge.joint_);
    hinge.joint_ = nullptr;
    hinge.dirty_ = false;
    std::erase(hinges_, &hinge);
}

void PhysicsSystem::rebuildHinges() {
    for (auto* hinge : hinges_)
        if (hinge->dirty_) buildHinge(*hinge);
}

void PhysicsSystem::buildHinge(HingeJoint2D& hinge) {
    hinge.dirty_ = false;
    if (hinge.joint_) world_->DestroyJoint(hinge.joint_);
    hinge.joint_ = nullptr;
    Rigidbody2D* own = hinge.getComponent<Rigidbody2D>();
    if (!own || !own->body_) {
        log::error("HingeJoint2D on '" + hinge.name() +
                   "' needs a simulated Rigidbody2D on its object");
        return;
    }
    Rigidbody2D* other = hinge.connectedBody_.get();
    if (other && !other->body_) {
        log::error("HingeJoint2D on '" + hinge.name() +
                   "': the connected body takes no part in physics");
        return;
    }
    b2Body* bodyB = other ? other->body_ : ground_;
    b2RevoluteJointDef def;
    def.bodyA = own->body_;
    def.bodyB = bodyB;
    def.localAnchorA = toB2(hinge.anchor_);
    if (hinge.autoConfigure_)
        hinge.connectedAnchor_ =
            fromB2(bodyB->GetLocalPoint(own->body_->GetWorldPoint(def.localAnchorA)));
    def.localAnchorB = toB2(hinge.connectedAnchor_);
    def.referenceAngle = bodyB->GetAngle() - own->body_->GetAngle();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&hinge);
    hinge.joint_ = world_->CreateJoint(&def);
}

}  // namespace rc
