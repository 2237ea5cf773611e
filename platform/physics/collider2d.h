#pragma once
// The common base of 2D colliders. A collider attaches to the Rigidbody2D on its object or
// the nearest parent that has one; without one it is a static collider of its own.
// Its shape is given in the object's space: the offset moves it, the object's world scale
// (lossyScale) stretches it; circles take the larger of the x and y scale factors.

#include <memory>
#include <span>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine_access.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_material2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

/// The engine's own state of a collider (engine/physics/physics_state.h).
struct Collider2DState;

/// Receives the pieces of a collider's shape, in the collider object's space before the
/// offset and scale are applied (both are applied by the engine).
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void circle(Vector2 centre, float radius) = 0;
    /// A convex polygon of 3 to 8 points, in either winding.
    virtual void polygon(std::span<const Vector2> points) = 0;
    /// An open chain of line segments through 2 or more points.
    virtual void chain(std::span<const Vector2> points) = 0;
};

class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;

    /// A trigger reports onTriggerEnter2D/Exit2D instead of colliding. Changing it ends the
    /// contacts under way (exit events) and begins them again as the other kind.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    /// Shift of the shape in the object's space, in the object's units (before scale).
    Vector2 offset() const { return offset_; }
    /// Rebuilds the shape at once.
    void setOffset(Vector2 offset);

    /// The material in use; nullptr for the default (friction 0.4, bounciness 0).
    PhysicsMaterial2D* sharedMaterial() const { return material_.get(); }
    /// Takes `material` (nullptr: the default) at once, including for contacts already
    /// touching. The material's values are read now; later changes to them are not seen.
    void setSharedMaterial(PhysicsMaterial2D* material);

    /// The body this collider is attached to; nullptr for a static collider of its own or
    /// while the collider takes no part in physics.
    Rigidbody2D* attachedRigidbody() const;

    /// Whether the world point `point` lies inside the collider (false while it takes no part
    /// in physics, and always for edges).
    bool overlapPoint(Vector2 point) const;

    /// Rebuilds the shape from the current field values, offset and scale. Shape setters do
    /// this themselves, and the engine does it before a step when the object's world scale
    /// or its place on its body changed, without exit and enter events for contacts that
    /// go on.
    void refreshShape();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// The shape, in the object's space; implemented by each kind of collider.
    virtual void describeShape(ShapeSink& sink) const = 0;

    /// Fields common to every collider, for the registry of each kind.
    template <class C, class Builder>
    static void describeCommonFields(Builder& c) {
        c.field("isTrigger", static_cast<bool C::*>(&Collider2D::isTrigger_))
            .field("offset", static_cast<Vector2 C::*>(&Collider2D::offset_))
            .field("material", static_cast<Ref<PhysicsMaterial2D> C::*>(&Collider2D::material_));
    }

private:
    friend class EngineAccess;

    bool isTrigger_ = false;
    Vector2 offset_{0};
    Ref<PhysicsMaterial2D> material_;
    // Made with the component and never null; only the engine sees inside.
    std::unique_ptr<Collider2DState> state_;
};

}  // namespace rc
