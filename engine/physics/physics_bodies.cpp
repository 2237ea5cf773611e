// Creating and releasing the Box2D bodies, fixtures and joints of the components.

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_math.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/physics_guard.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/world_bound.h"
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
        // A value outside the enum passes the switch and ends as dynamic too.
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

/// Bodies resting on a collider sleep; when it changes or goes they must notice.
void wakeTouching(const std::vector<b2Fixture*>& fixtures) {
    for (b2Fixture* f : fixtures)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            // The list holds the contacts of the whole body, so those of its other fixtures are
            // passed over.
            if (e->contact->GetFixtureA() != f && e->contact->GetFixtureB() != f) continue;
            e->other->SetAwake(true);
        }
}

/// The body a collider belongs to: the nearest Rigidbody2D on its object or above.
Rigidbody2D* owningBody(const Collider2D& collider) {
    return collider.gameObject().getComponentInParent<Rigidbody2D>();
}

}  // namespace

// Puts the body into the world where its transform is. A body that was only disabled is moved
// there and switched on again with its fixtures; otherwise a new one is created and the colliders
// below it are attached.
void PhysicsSystem::enableBody(Rigidbody2D& rb) {
    Rigidbody2DState& s = stateOf(rb);
    const Transform& t = rb.transform();
    s.syncedPosition = Vector2(t.position());
    s.syncedAngle = zAngle(t.rotation());
    if (!guardPhysics(rb, "a position", s.syncedPosition, worldBound))
        s.syncedPosition = clampToWorld(s.syncedPosition);
    // CreateBody asserts that the angle is finite.
    if (!std::isfinite(s.syncedAngle)) s.syncedAngle = 0;
    s.simulated = true;
    if (s.body) {
        s.body->SetTransform(toB2(s.syncedPosition), s.syncedAngle);
        s.body->SetEnabled(true);
        s.body->SetAwake(true);
        return;
    }
    b2BodyDef def;
    def.type = b2TypeOf(rb.bodyType());
    def.position = toB2(s.syncedPosition);
    def.angle = s.syncedAngle;
    def.gravityScale = rb.gravityScale();
    def.bullet = rb.isBullet();
    def.fixedRotation = (static_cast<int>(rb.constraints()) &
                         static_cast<int>(RigidbodyConstraints2D::FreezeRotation)) != 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    // Must be stored before attachColliders, because buildCollider returns early while the
    // Rigidbody2D has no body.
    s.body = world_->CreateBody(&def);
    bodies_.push_back(&rb);
    attachColliders(rb);
    // buildCollider refreshes the mass as well, but a body without colliders gets its mass only
    // here.
    refreshMass(rb);
}

void PhysicsSystem::attachColliders(Rigidbody2D& rb) {
    // Colliders enabled before their body (earlier on the object, or already static) join it.
    for (auto* collider : rb.gameObject().getComponentsInChildren<Collider2D>())
        if (collider->isActiveAndEnabled() && owningBody(*collider) == &rb)
            buildCollider(*collider);
}

// Keeps the Box2D body, with its fixtures and joints, for the next enableBody; destroyBody is what
// frees it.
void PhysicsSystem::disableBody(Rigidbody2D& rb) {
    Rigidbody2DState& s = stateOf(rb);
    s.simulated = false;
    if (s.body) s.body->SetEnabled(false);
}

void PhysicsSystem::destroyBody(Rigidbody2D& rb) {
    Rigidbody2DState& s = stateOf(rb);
    s.simulated = false;
    if (!s.body) return;
    // Box2D says goodbye to the fixtures and joints on it (ContactRecorder::SayGoodbye).
    world_->DestroyBody(s.body);
    s.body = nullptr;
    std::erase(bodies_, &rb);
}

// Needed after every change of fixtures, because Box2D then resets the mass to what the shapes
// weigh at their density. Other body types have no mass to set.
void PhysicsSystem::refreshMass(Rigidbody2D& rb) {
    b2Body* body = stateOf(rb).body;
    if (!body || rb.bodyType() != RigidbodyType2D::Dynamic) return;
    // The shapes (at density 1) give the centre and the spread of the mass; the body's own
    // mass field gives the amount.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    const float centreTerm = b2Dot(data.center, data.center);
    // Without shapes there is no spread to scale, and a mass of 0 cannot be divided by.
    if (data.mass > 0 && data.I > 0) {
        // Box2D gives the inertia about the body's origin, but only the part about the centre
        // scales with the mass ratio. Shapes of mass 2 centred at (1, 0) with inertia 5 have 5 - 2
        // = 3 about the centre; for a mass of 4 that becomes 3 * 2 + 4 * 1 = 10.
        const float inertiaAtCentre = data.I - data.mass * centreTerm;
        data.I = inertiaAtCentre * (rb.mass() / data.mass) + rb.mass() * centreTerm;
    }
    data.mass = rb.mass();
    body->SetMassData(&data);
}

// Builds the fixtures from scratch, so it serves both enabling and any later change of shape. The
// old fixtures go first; then the collider joins the body of its Rigidbody2D, or gets one of its
// own at its transform when there is none above it.
void PhysicsSystem::buildCollider(Collider2D& collider) {
    releaseCollider(collider);
    Rigidbody2D* rb = owningBody(collider);
    b2Body* body = rb ? stateOf(*rb).body : nullptr;
    if (rb && !body) return;  // the body attaches its colliders when it is created
    Collider2DState& s = stateOf(collider);
    // Given once and kept through rebuilds, so that pair order and held touches still match the
    // collider afterwards.
    if (s.serial == 0) s.serial = nextSerial_++;
    if (!body) {
        const Transform& t = collider.transform();
        s.syncedPosition = Vector2(t.position());
        s.syncedAngle = zAngle(t.rotation());
        b2BodyDef def;
        def.position = toB2(s.syncedPosition);
        def.angle = s.syncedAngle;
        // The definition's type is left at Box2D's default, static.
        body = s.ownBody = world_->CreateBody(&def);
    }
    b2FixtureDef settings;
    settings.density = 1;
    settings.isSensor = collider.isTrigger();
    const PhysicsMaterial2D* material = collider.sharedMaterial();
    settings.friction = material ? material->friction : PhysicsMaterial2D{}.friction;
    settings.restitution = material ? material->bounciness : PhysicsMaterial2D{}.bounciness;
    FixtureBuilder builder(collider, *body, settings);
    collider.describeShape(builder);
    // One refused piece takes out the whole collider, including fixtures already made and its own
    // body, so that half a shape does not stay behind. A shape that gave no pieces ends here too.
    if (builder.failed() || s.fixtures.empty()) {
        releaseCollider(collider);
        return;
    }
    s.attached.reset(rb);
    colliders_.push_back(&collider);
    rememberShape(collider);
    if (rb) refreshMass(*rb);
}

// Can be called on a collider that holds nothing, as buildCollider does before a first build: each
// step then has no effect.
void PhysicsSystem::releaseCollider(Collider2D& collider) {
    Collider2DState& s = stateOf(collider);
    // Read before the reset below, because the mass can be refreshed only after the fixtures are
    // gone.
    Rigidbody2D* rb = s.attached.get();
    // Comes before the destruction, which ends the contacts that lead to the neighbours.
    wakeTouching(s.fixtures);
    // DestroyFixture does not call SayGoodbye, so the list does not change during the loop and is
    // cleared by hand.
    for (b2Fixture* f : s.fixtures) f->GetBody()->DestroyFixture(f);
    s.fixtures.clear();
    s.attached.reset();
    if (s.ownBody) world_->DestroyBody(s.ownBody);
    s.ownBody = nullptr;
    std::erase(colliders_, &collider);
    if (rb) refreshMass(*rb);
}

// Changes the fixtures in place instead of rebuilding them, so touches under way go on without
// exit and enter events.
void PhysicsSystem::applyMaterial(Collider2D& collider) {
    const PhysicsMaterial2D* material = collider.sharedMaterial();
    const float friction = material ? material->friction : PhysicsMaterial2D{}.friction;
    const float bounciness = material ? material->bounciness : PhysicsMaterial2D{}.bounciness;
    const std::vector<b2Fixture*>& fixtures = stateOf(collider).fixtures;
    for (b2Fixture* f : fixtures) {
        f->SetFriction(friction);
        f->SetRestitution(bounciness);
    }
    // Contacts mix the two surfaces when they begin; those already under way mix again.
    for (b2Fixture* f : fixtures)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            if (c->GetFixtureA() != f && c->GetFixtureB() != f) continue;
            c->ResetFriction();
            c->ResetRestitution();
            f->GetBody()->SetAwake(true);
            e->other->SetAwake(true);
        }
}

// Only registers and marks the hinge. The joint is made in rebuildHinges, so the two bodies may be
// enabled before or after it.
void PhysicsSystem::addHinge(HingeJoint2D& hinge) {
    if (std::find(hinges_.begin(), hinges_.end(), &hinge) == hinges_.end())
        hinges_.push_back(&hinge);
    stateOf(hinge).dirty = true;
}

void PhysicsSystem::removeHinge(HingeJoint2D& hinge) {
    HingeJoint2DState& s = stateOf(hinge);
    if (s.joint) world_->DestroyJoint(s.joint);
    // DestroyJoint does not call SayGoodbye either, so the pointer is cleared here.
    s.joint = nullptr;
    s.dirty = false;
    std::erase(hinges_, &hinge);
}

void PhysicsSystem::rebuildHinges() {
    for (auto* hinge : hinges_)
        if (stateOf(*hinge).dirty) buildHinge(*hinge);
}

void PhysicsSystem::buildHinge(HingeJoint2D& hinge) {
    HingeJoint2DState& s = stateOf(hinge);
    // Cleared before the checks, so a hinge that cannot be built logs once and waits until a
    // setter or enabling marks it again.
    s.dirty = false;
    if (s.joint) world_->DestroyJoint(s.joint);
    s.joint = nullptr;
    Rigidbody2D* own = hinge.getComponent<Rigidbody2D>();
    b2Body* bodyA = own ? stateOf(*own).body : nullptr;
    if (!bodyA) {
        log::error("HingeJoint2D on '" + hinge.name() +
                   "' needs a simulated Rigidbody2D on its object");
        return;
    }
    Rigidbody2D* other = hinge.connectedBody();
    if (other && !stateOf(*other).body) {
        log::error("HingeJoint2D on '" + hinge.name() +
                   "': the connected body takes no part in physics");
        return;
    }
    // Without a connected body the hinge is held by the ground body, and the connected anchor is a
    // point in that body's frame.
    b2Body* bodyB = other ? stateOf(*other).body : ground_;
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = toB2(hinge.anchor());
    Vector2& connectedAnchor = EngineAccess::connectedAnchor(hinge);
    // Takes the hinge's anchor through world space into the other body's frame, so both anchors
    // start at one point and the joint does not pull when made. With unturned bodies at (2, 3) and
    // (2, 6), anchor (0, 1) is (2, 4) in the world and (0, -2) on the other. The result is written
    // back to the component.
    if (hinge.autoConfigureConnectedAnchor())
        connectedAnchor = fromB2(bodyB->GetLocalPoint(bodyA->GetWorldPoint(def.localAnchorA)));
    def.localAnchorB = toB2(connectedAnchor);
    // The angle between the bodies at this moment becomes the joint's zero.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&hinge);
    s.joint = world_->CreateJoint(&def);
}

}  // namespace rc
