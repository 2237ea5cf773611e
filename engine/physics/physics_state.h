#pragma once
// What the engine keeps of each physics component: its Box2D objects and the bookkeeping
// of syncing them with the transforms. Each component owns its state from construction, so
// the step never asks whether there is one; the platform headers name these types only.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/engine_access.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/physics_fwd.h"

namespace rc {

struct Rigidbody2DState {
    b2Body* body = nullptr;
    bool simulated = false;
    // The pose last written into or read from the transform, to notice game code moving it.
    Vector2 syncedPosition{0};
    float syncedAngle = 0;
    // Frozen axes keep these world values.
    Vector2 frozenPosition{0};
};

struct Collider2DState {
    // The fixtures of this collider, on the attached body or on a static body of its own.
    Ref<Rigidbody2D> attached;
    b2Body* ownBody = nullptr;
    Vector2 syncedPosition{0};
    float syncedAngle = 0;
    std::vector<b2Fixture*> fixtures;
    std::uint64_t serial = 0;
    // What the shape was built for: the object's world scale, and its place in the body's
    // object (x, y, angle) when that is another object.
    Vector3 builtScale{1};
    Vector3 builtInBody{0};
};

struct HingeJoint2DState {
    b2Joint* joint = nullptr;
    bool dirty = false;
};

/// The engine state of a Rigidbody2D, a collider or a HingeJoint2D; the caller includes the
/// component's header.
template <class Component>
auto& stateOf(const Component& component) {
    return EngineAccess::state(component);
}

}  // namespace rc
