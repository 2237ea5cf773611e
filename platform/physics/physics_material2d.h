#pragma once
// Surface properties of colliders. A material is a component on a content object; colliders
// refer to it by their "material" field ({"ref": id}) and game code swaps it at run time
// with Collider2D::setSharedMaterial.

#include "platform/engine/behaviour.h"

namespace rc {

class PhysicsMaterial2D : public Behaviour {
public:
    /// Coulomb friction, 0 and up. Two surfaces mix as the square root of the product.
    float friction = 0.4f;
    /// Restitution, 0 (no bounce) to 1 (full bounce). Two surfaces mix as the larger value.
    float bounciness = 0;
};

}  // namespace rc
