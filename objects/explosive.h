#pragma once
// A barrel that blows up the enemy in its zone when a shot or an animation sets it off. It
// goes off once, removes itself, and throws a clay ball that lies in its reach.

#include "objects/barrel.h"
#include "platform/engine.h"

namespace rc {

class Explosive : public Barrel {
public:
    /// The most recently created barrel; it may be gone.
    static Ref<Explosive> instance;

    /// The root of the enemy it killed.
    Ref<GameObject> enemyHit;

    void awake() override;

    /// Sets the barrel off; a barrel that has gone off does nothing.
    void Explode();
    /// Shows the explosion effect where and as the barrel stood when it went off.
    void Exlosive();

private:
    void killEnemy(GameObject& part);
    void congratulateAtZero();

    Vector3 blastPosition_{0};
    float blastRotation_ = 0;
};

}  // namespace rc
