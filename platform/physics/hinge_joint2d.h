#pragma once
// A pin between the body on this object and a connected body (or a fixed point of the
// world): the two anchors stay together while the bodies turn freely about them.
// Requires a Rigidbody2D on the same object. The joint is (re)built before the next physics
// step after it is enabled or any of its settings change; it breaks for good when either
// body is destroyed.

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine_access.h"
#include "platform/engine/math.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

/// The engine's own state of a hinge (engine/physics/physics_state.h).
struct HingeJoint2DState;

class HingeJoint2D : public Behaviour {
public:
    HingeJoint2D();
    ~HingeJoint2D() override;

    /// The other body; unset pins this body to the world at the connected anchor.
    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody2D* body);

    /// The pin in this object's space (metres, unscaled).
    Vector2 anchor() const { return anchor_; }
    void setAnchor(Vector2 anchor);

    /// The pin in the connected body's space, or in world space without a connected body.
    /// With autoConfigureConnectedAnchor it is computed from the anchor when the joint is
    /// built, so the bodies keep their current placement.
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool automatic);

    /// True while the joint holds in the physics world.
    bool isHolding() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class EngineAccess;
    void markDirty();

    Ref<Rigidbody2D> connectedBody_;
    Vector2 anchor_{0};
    Vector2 connectedAnchor_{0};
    bool autoConfigure_ = true;
    // Made with the component and never null; only the engine sees inside.
    std::unique_ptr<HingeJoint2DState> state_;
};

}  // namespace rc
