#pragma once
// A copy of the bodies, fixtures and hinges of a running world in a Box2D world of its own,
// without our contact listener: the baseline that a benchmark steps beside the World.

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>

namespace rc::bench {

inline b2Body* copyBody(b2World& into, b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.allowSleep = body.IsSleepingAllowed();
    def.awake = body.IsAwake();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.enabled = body.IsEnabled();
    def.gravityScale = body.GetGravityScale();
    def.userData = body.GetUserData();  // finds the copy of a component's body
    b2Body* copy = into.CreateBody(&def);
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fixture;
        fixture.shape = f->GetShape();
        fixture.density = f->GetDensity();
        fixture.friction = f->GetFriction();
        fixture.restitution = f->GetRestitution();
        fixture.restitutionThreshold = f->GetRestitutionThreshold();
        fixture.isSensor = f->IsSensor();
        fixture.filter = f->GetFilterData();
        copy->CreateFixture(&fixture);
    }
    b2MassData mass;
    body.GetMassData(&mass);
    if (def.type == b2_dynamicBody) copy->SetMassData(&mass);
    return copy;
}

// Hinges are the only joints our engine makes.
inline void copyHinge(b2World& into, b2Joint& joint,
                      const std::unordered_map<const b2Body*, b2Body*>& bodies) {
    if (joint.GetType() != e_revoluteJoint) return;
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    b2RevoluteJointDef def;
    def.bodyA = bodies.at(hinge.GetBodyA());
    def.bodyB = bodies.at(hinge.GetBodyB());
    def.localAnchorA = hinge.GetLocalAnchorA();
    def.localAnchorB = hinge.GetLocalAnchorB();
    def.referenceAngle = hinge.GetReferenceAngle();
    def.enableLimit = hinge.IsLimitEnabled();
    def.lowerAngle = hinge.GetLowerLimit();
    def.upperAngle = hinge.GetUpperLimit();
    def.enableMotor = hinge.IsMotorEnabled();
    def.motorSpeed = hinge.GetMotorSpeed();
    def.maxMotorTorque = hinge.GetMaxMotorTorque();
    def.collideConnected = hinge.GetCollideConnected();
    into.CreateJoint(&def);
}

// The bodies, fixtures and hinges of `source` as they are now, in a world without our listener.
inline std::unique_ptr<b2World> bareCopy(b2World& source) {
    auto copy = std::make_unique<b2World>(source.GetGravity());
    std::unordered_map<const b2Body*, b2Body*> bodies;
    for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) bodies[b] = copyBody(*copy, *b);
    for (b2Joint* j = source.GetJointList(); j; j = j->GetNext()) copyHinge(*copy, *j, bodies);
    return copy;
}

}  // namespace rc::bench
