/*
 * Registers PhysicsMaterial2D during static initialisation, binding the names "friction" and
 * "bounciness" to its two members for reflection.
 */
#include "platform/physics/physics_material2d.h"

#include "platform/engine/reflection.h"

namespace rc {
namespace {
const bool registered =
    registerClass<PhysicsMaterial2D>("PhysicsMaterial2D", [](ClassBuilder<PhysicsMaterial2D>& c) {
        c.field("friction", &PhysicsMaterial2D::friction)
            .field("bounciness", &PhysicsMaterial2D::bounciness);
    });
}  // namespace
}  // namespace rc
