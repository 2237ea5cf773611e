/*
 * Keeps a body's settings in fields that exist with or without a Box2D body, and forwards changes
 * to that body while there is one. awake repairs the fields set from content, and the enable,
 * disable and destroy callbacks hand the component to the current PhysicsSystem. Velocities are
 * held by the Box2D body alone, so without one they read as zero and a new value is dropped.
 * Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/rigidbody2d.h"

#include <cmath>

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_guard.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_system.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace rc {
namespace {

constexpr float degreesPerRadian = 180.0f / b2_pi;
constexpr int allConstraints = static_cast<int>(RigidbodyConstraints2D::FreezeAll);

// Read in both directions: awake looks up the type by name, setBodyType the name by type.
struct TypeName {
    const char* name;
    RigidbodyType2D type;
};
constexpr TypeName typeNames[] = {{"Dynamic", RigidbodyType2D::Dynamic},
                                  {"Kinematic", RigidbodyType2D::Kinematic},
                                  {"Static", RigidbodyType2D::Static}};

}  // namespace

template <>
void EngineAccess::describeFields(ClassBuilder<Rigidbody2D>& c) {
    c.field("bodyType", &Rigidbody2D::bodyTypeName_)
        .field("mass", &Rigidbody2D::mass_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("constraints", &Rigidbody2D::constraints_)
        .field("bullet", &Rigidbody2D::bullet_);
}

namespace {
const bool registered =
    registerClass<Rigidbody2D>("Rigidbody2D", &EngineAccess::describeFields<Rigidbody2D>);
}  // namespace

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<Rigidbody2DState>()) {}

Rigidbody2D::~Rigidbody2D() {
    // Does nothing once the body is gone, as after ~PhysicsSystem, which resets the state of its
    // bodies.
    if (auto* system = PhysicsSystem::current(); system && state_->body) system->destroyBody(*this);
}

bool Rigidbody2D::isSimulated() const {
    return state_->body != nullptr && state_->simulated;
}

void Rigidbody2D::awake() {
    // Content sets the fields by name; bad values are reported once and replaced, so the
    // body still behaves predictably.
    bool known = false;
    for (const auto& t : typeNames)
        if (bodyTypeName_ == t.name) {
            type_ = t.type;
            known = true;
        }
    if (!known) {
        log::error("Rigidbody2D on '" + name() + "': unknown bodyType '" + bodyTypeName_ +
                   "' (Dynamic, Kinematic or Static); using Dynamic");
        type_ = RigidbodyType2D::Dynamic;
        bodyTypeName_ = "Dynamic";
    }
    // Negated so that NaN, which fails every ordered comparison, is replaced along with zero and
    // negatives.
    if (!(mass_ > 0)) {
        log::error("Rigidbody2D on '" + name() + "': mass must be above 0; using 1");
        mass_ = 1;
    }
    if ((constraints_ & ~allConstraints) != 0) {
        log::error("Rigidbody2D on '" + name() + "': constraints must be a sum of 1, 2 and 4");
        // Drops the unknown bits and keeps the rest: 9 is 8 + 1, so it becomes 1.
        constraints_ &= allConstraints;
    }
}

void Rigidbody2D::onEnable() {
    if (auto* system = PhysicsSystem::current()) system->enableBody(*this);
}

void Rigidbody2D::onDisable() {
    if (auto* system = PhysicsSystem::current()) system->disableBody(*this);
}

void Rigidbody2D::onDestroy() {
    if (auto* system = PhysicsSystem::current()) system->destroyBody(*this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    type_ = type;
    // Keeps the reflected name in step with type_, even while there is no body.
    for (const auto& t : typeNames)
        if (t.type == type) bodyTypeName_ = t.name;
    if (!state_->body) return;
    state_->body->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                          : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                               : b2_staticBody);
    // current() is used without a null check because a non-null body implies a system:
    // ~PhysicsSystem clears the body pointers it leaves behind.
    PhysicsSystem::current()->refreshMass(*this);
}

void Rigidbody2D::setMass(float mass) {
    if (!(mass > 0)) {
        log::error("Rigidbody2D on '" + name() + "': mass must be above 0");
        return;
    }
    mass_ = mass;
    if (state_->body) PhysicsSystem::current()->refreshMass(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (!state_->body) return;
    state_->body->SetGravityScale(scale);
    // Box2D does not integrate a sleeping body, so without waking it the new scale would have no
    // effect until something else did.
    state_->body->SetAwake(true);
}

Vector2 Rigidbody2D::velocity() const {
    return state_->body ? fromB2(state_->body->GetLinearVelocity()) : Vector2(0);
}

void Rigidbody2D::setVelocity(Vector2 velocity) {
    // The guard comes before the body test, so a bad value is logged even without a body; a
    // refused one leaves the current velocity alone.
    if (!guardPhysics(*this, "a velocity", velocity, largestMotion)) return;
    if (state_->body) state_->body->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return state_->body ? state_->body->GetAngularVelocity() * degreesPerRadian : 0;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation that is given a spin.
    if (!state_->body || state_->body->IsFixedRotation()) return;
    if (!guardPhysics(*this, "an angular velocity", degreesPerSecond, largestMotion)) return;
    state_->body->SetAngularVelocity(degreesPerSecond / degreesPerRadian);
}

void Rigidbody2D::addForce(Vector2 force, ForceMode2D mode) {
    if (!isSimulated() || type_ != RigidbodyType2D::Dynamic) return;
    if (!guardPhysics(*this, "a force", force, largestMotion)) return;
    // An impulse changes the velocity at once, a force acts over the next step. With mass 2, an
    // impulse of 4 adds 2 to the speed, while a force of 4 over a step of 0.02 adds 0.04. The true
    // argument wakes the body.
    if (mode == ForceMode2D::Impulse) {
        state_->body->ApplyLinearImpulseToCenter(toB2(force), true);
        return;
    }
    state_->body->ApplyForceToCenter(toB2(force), true);
}

RigidbodyConstraints2D Rigidbody2D::constraints() const {
    return static_cast<RigidbodyConstraints2D>(constraints_);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = static_cast<int>(constraints) & allConstraints;
    if (!state_->body) return;
    // Box2D itself can fix only the rotation; frozen position axes are put back after each step by
    // PhysicsSystem::holdFrozenAxes, which reads constraints().
    state_->body->SetFixedRotation(
        (constraints_ & static_cast<int>(RigidbodyConstraints2D::FreezeRotation)) != 0);
    state_->body->SetAwake(true);
    PhysicsSystem::current()->refreshMass(*this);
}

void Rigidbody2D::setBullet(bool bullet) {
    bullet_ = bullet;
    if (state_->body) state_->body->SetBullet(bullet);
}

Vector2 Rigidbody2D::position() const {
    // The body's pose wins over the transform's, so a move made by game code through the transform
    // does not show here until it is synced into the body.
    return state_->body ? fromB2(state_->body->GetPosition()) : Vector2(transform().position());
}

float Rigidbody2D::rotation() const {
    return (state_->body ? state_->body->GetAngle() : zAngle(transform().rotation())) *
           degreesPerRadian;
}

}  // namespace rc
