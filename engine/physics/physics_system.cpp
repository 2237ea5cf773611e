#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_guard.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/world_bound.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {
namespace {

const b2Vec2 defaultGravity{0, -9.81f};
// Transforms differing from the last synced pose by less than this were not moved by game
// code; the round trip through the transform's parent chain leaves rounding behind.
constexpr float positionTolerance = 1e-5f;
constexpr float angleTolerance = 1e-5f;
constexpr std::size_t reservedEvents = 1024;

PhysicsSystem*& currentSystem() {
    static PhysicsSystem* system = nullptr;
    return system;
}

// A transform that game code moved out of the world keeps its body where it was.
bool placeable(const Behaviour& owner, Vector2 position, float angle) {
    return guardPhysics(owner, "a position", position, worldBound) &&
           guardPhysics(owner, "a rotation", angle, 1e6f);
}

bool moved(Vector2 position, float angle, Vector2 synced, float syncedAngle) {
    // A NaN compares as no change; it must reach the guard to be refused and said.
    if (!std::isfinite(position.x + position.y + angle)) return true;
    const Vector2 d = position - synced;
    return std::abs(d.x) > positionTolerance || std::abs(d.y) > positionTolerance ||
           anglesDiffer(angle, syncedAngle, angleTolerance);
}

// The scale of a collider's object and, when its body is on another object, its place there
// (x, y, angle): what its fixtures were built for.
std::pair<Vector3, Vector3> shapeKey(const Collider2D& c) {
    const Rigidbody2D* body = c.attachedRigidbody();
    const Vector3 scale = c.transform().lossyScale();
    if (!body || &body->gameObject() == &c.gameObject()) return {scale, Vector3(0)};
    const Vector3 local = body->transform().inverseTransformPoint(c.transform().position());
    const float angle = zAngle(c.transform().rotation()) - zAngle(body->transform().rotation());
    return {scale, Vector3(local.x, local.y, angle)};
}

bool shapeMoved(const std::pair<Vector3, Vector3>& now, const Vector3& builtScale,
                const Vector3& builtInBody) {
    const Vector3 ds = now.first - builtScale;
    const Vector3 dp = now.second - builtInBody;
    return std::abs(ds.x) > positionTolerance || std::abs(ds.y) > positionTolerance ||
           std::abs(dp.x) > positionTolerance || std::abs(dp.y) > positionTolerance ||
           anglesDiffer(now.second.z, builtInBody.z, angleTolerance);
}

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<b2World>(defaultGravity)) {
    world_->SetContactListener(&recorder_);
    world_->SetDestructionListener(&recorder_);
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    delivering_.reserve(reservedEvents);
    reshaping_.reserve(reservedEvents);
    previous_ = currentSystem();
    currentSystem() = this;
}

PhysicsSystem::~PhysicsSystem() {
    // Components may outlive the system (the app tears the world down after it); they must
    // not reach into the freed Box2D world.
    for (auto* body : bodies_) stateOf(*body) = {};
    for (auto* collider : colliders_) {
        Collider2DState& s = stateOf(*collider);
        s.fixtures.clear();
        s.ownBody = nullptr;
        s.attached.reset();
    }
    for (auto* hinge : hinges_) stateOf(*hinge).joint = nullptr;
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    world_.reset();
    if (currentSystem() == this) currentSystem() = previous_;
}

PhysicsSystem* PhysicsSystem::current() {
    return currentSystem();
}

void PhysicsSystem::fixedStep(float dt) {
    syncFromTransforms();
    followShapes();
    rebuildHinges();
    world_->Step(dt, velocityIterations, positionIterations);
    recorder_.endHeldTouches();
    holdFrozenAxes();
    syncToTransforms();
    // Events of this dispatch's handlers (colliders they disable) wait for the next step.
    std::swap(delivering_, recorder_.events());
    dispatch(delivering_, 0, delivering_.size(), false);
    delivering_.clear();
}

void PhysicsSystem::syncFromTransforms() {
    for (auto* rb : bodies_) {
        Rigidbody2DState& s = stateOf(*rb);
        if (!s.simulated) continue;
        const Transform& t = rb->transform();
        const Vector2 p(t.position());
        const float angle = zAngle(t.rotation());
        if (moved(p, angle, s.syncedPosition, s.syncedAngle) && placeable(*rb, p, angle)) {
            s.body->SetTransform(toB2(p), angle);
            s.body->SetAwake(true);
            s.syncedPosition = p;
            s.syncedAngle = angle;
        }
        s.frozenPosition = fromB2(s.body->GetPosition());
    }
    for (auto* c : colliders_) {
        Collider2DState& s = stateOf(*c);
        if (!s.ownBody) continue;
        const Transform& t = c->transform();
        const Vector2 p(t.position());
        const float angle = zAngle(t.rotation());
        if (!moved(p, angle, s.syncedPosition, s.syncedAngle) || !placeable(*c, p, angle)) continue;
        s.ownBody->SetTransform(toB2(p), angle);
        s.syncedPosition = p;
        s.syncedAngle = angle;
    }
}

void PhysicsSystem::holdFrozenAxes() {
    for (auto* rb : bodies_) {
        const int frozen = static_cast<int>(rb->constraints()) &
                           static_cast<int>(RigidbodyConstraints2D::FreezePosition);
        const Rigidbody2DState& s = stateOf(*rb);
        if (!s.simulated || frozen == 0) continue;
        b2Vec2 p = s.body->GetPosition();
        b2Vec2 v = s.body->GetLinearVelocity();
        if (frozen & static_cast<int>(RigidbodyConstraints2D::FreezePositionX)) {
            p.x = s.frozenPosition.x;
            v.x = 0;
        }
        if (frozen & static_cast<int>(RigidbodyConstraints2D::FreezePositionY)) {
            p.y = s.frozenPosition.y;
            v.y = 0;
        }
        s.body->SetTransform(p, s.body->GetAngle());
        s.body->SetLinearVelocity(v);
    }
}

void PhysicsSystem::syncToTransforms() {
    for (auto* rb : bodies_) {
        Rigidbody2DState& s = stateOf(*rb);
        if (!s.simulated || rb->bodyType() == RigidbodyType2D::Static) continue;
        const Vector2 p = fromB2(s.body->GetPosition());
        const float angle = s.body->GetAngle();
        if (!moved(p, angle, s.syncedPosition, s.syncedAngle)) continue;
        Transform& t = rb->transform();
        t.setPosition(Vector3(p, t.position().z));
        t.setRotation(zRotation(angle));
        s.syncedPosition = p;
        s.syncedAngle = angle;
    }
}

void PhysicsSystem::objectDestroyed(GameObject& object) {
    // Exits caused by the destruction go out now, while both colliders still exist; after
    // the frame the dying one is gone and could not be named to the survivor.
    auto& events = recorder_.events();
    const std::size_t from = events.size();
    releaseObject(object);
    const std::size_t to = events.size();
    if (to == from) return;
    dispatch(events, from, to, true);
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(from),
                 events.begin() + static_cast<std::ptrdiff_t>(to));
}

void PhysicsSystem::releaseObject(GameObject& object) {
    for (const auto& b : object.behaviours()) {
        if (auto* hinge = dynamic_cast<HingeJoint2D*>(b.get())) removeHinge(*hinge);
        if (auto* collider = dynamic_cast<Collider2D*>(b.get())) releaseCollider(*collider);
        if (auto* rb = dynamic_cast<Rigidbody2D*>(b.get())) destroyBody(*rb);
    }
}

void PhysicsSystem::rememberShape(Collider2D& collider) {
    Collider2DState& s = stateOf(collider);
    std::tie(s.builtScale, s.builtInBody) = shapeKey(collider);
}

void PhysicsSystem::followShapes() {
    reshaping_.clear();
    for (auto* c : colliders_) {
        const Collider2DState& s = stateOf(*c);
        if (shapeMoved(shapeKey(*c), s.builtScale, s.builtInBody)) reshaping_.push_back(c);
    }
    for (auto* c : reshaping_) {
        recorder_.holdTouchesOf(stateOf(*c).serial);
        buildCollider(*c);
        recorder_.stopHolding();
    }
}

}  // namespace rc
