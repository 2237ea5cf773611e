/*
 * Connects a hinge component to its Box2D joint. Enabling registers it with the PhysicsSystem, and
 * disabling or destroying removes it. The setters only mark it dirty, so several changes in a row
 * cost one rebuild when rebuildHinges next runs.
 */
#include "platform/physics/hinge_joint2d.h"

#include "engine/physics/physics_state.h"
#include "engine/physics/physics_system.h"
#include "platform/engine/reflection.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

template <>
void EngineAccess::describeFields(ClassBuilder<HingeJoint2D>& c) {
    c.field("connectedBody", &HingeJoint2D::connectedBody_)
        .field("anchor", &HingeJoint2D::anchor_)
        .field("connectedAnchor", &HingeJoint2D::connectedAnchor_)
        .field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigure_);
}

namespace {
const bool registered =
    registerClass<HingeJoint2D>("HingeJoint2D", &EngineAccess::describeFields<HingeJoint2D>);
}  // namespace

HingeJoint2D::HingeJoint2D() : state_(std::make_unique<HingeJoint2DState>()) {}

HingeJoint2D::~HingeJoint2D() {
    // A live joint holds a pointer to this hinge as user data, so it must go first.
    if (auto* system = PhysicsSystem::current(); system && state_->joint)
        system->removeHinge(*this);
}

bool HingeJoint2D::isHolding() const {
    // Also false before the first build, after a failed one, and once a body has taken the joint
    // with it.
    return state_->joint != nullptr;
}

void HingeJoint2D::onEnable() {
    if (auto* system = PhysicsSystem::current()) system->addHinge(*this);
}

void HingeJoint2D::onDisable() {
    if (auto* system = PhysicsSystem::current()) system->removeHinge(*this);
}

void HingeJoint2D::onDestroy() {
    if (auto* system = PhysicsSystem::current()) system->removeHinge(*this);
}

void HingeJoint2D::markDirty() {
    // An inactive hinge needs no mark, since addHinge sets it on enabling.
    if (isActiveAndEnabled()) state_->dirty = true;
}

void HingeJoint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_.reset(body);
    markDirty();
}

void HingeJoint2D::setAnchor(Vector2 anchor) {
    anchor_ = anchor;
    markDirty();
}

void HingeJoint2D::setConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    markDirty();
}

void HingeJoint2D::setAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    markDirty();
}

}  // namespace rc
