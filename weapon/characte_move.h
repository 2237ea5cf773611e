#pragma once
// A stick figure that patrols its platform: it walks at a fixed speed, turns back at the
// platform's edge, goes limp when the ground goes from under it and dies in a death zone. A
// kill stops it for good.

#include "platform/animation_fwd.h"
#include "platform/engine.h"
#include "platform/physics_fwd.h"

namespace rc {

class CharacteMove : public Behaviour {
public:
    /// Length of the look-ahead kept in RaycastDirection.
    float Range = 1;
    /// (±Range, 0, 0) along the walking direction.
    Vector3 RaycastDirection{0};
    bool IsRight = true;
    /// The figure has found ground and walks.
    bool move = false;
    /// Units per second; 0 makes a standing figure.
    float MoveSpeed = 5;
    /// Kept for the scene editor; the walking rules do not use it.
    float GroundRange = 1;
    /// The figure's animator, with the bools "ISRight" and "stand".
    Ref<Animator> Thisanimator;
    /// The edge probe's direction: down and ahead.
    Vector3 GroundCheck2{1, -1, 0};
    /// The figure walks at all.
    bool walkableCharacter = true;

    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;

private:
    void face(bool right);
    void goLimp();
    void dieInZone();
    Transform* model() const;
    bool warned_ = false;
};

}  // namespace rc
