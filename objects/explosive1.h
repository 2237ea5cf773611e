#pragma once
// The second kind of barrel, set off by an animation or a control of its scene. It removes its
// enemy at once, and in two scenes it also takes the enemy the scene marked for it.

#include "objects/barrel.h"
#include "platform/engine.h"

namespace rc {

class Explosive1 : public Barrel {
public:
    /// The most recently created barrel of this kind; it may be gone.
    static Ref<Explosive1> instance;

    /// The enemy root that the scene marked for this barrel.
    Ref<GameObject> stickManOne;

    void awake() override;
    void onCollisionEnter2D(const Collision2D& collision) override;

    /// Sets the barrel off; a barrel that has gone off does nothing.
    void Explode();

private:
    void killEnemy(GameObject& part);
};

}  // namespace rc
