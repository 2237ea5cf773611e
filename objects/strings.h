#pragma once
// Draws a rope once, on its first frame, from its object to the body its hinge holds.

#include "platform/engine.h"
#include "platform/physics_fwd.h"
#include "platform/rendering_fwd.h"

namespace rc {

class strings : public Behaviour {
public:
    /// The object's own two-point line and hinge.
    Ref<LineRenderer> lineRenderer;
    Ref<HingeJoint2D> hinge;

    void start() override;
};

}  // namespace rc
