#pragma once
// A trigger under an animated prop: the right thing touching it starts the prop's animation
// (a bomb in one scene, a plank in another), and the bomb's scene sets the barrel off once
// the animation has had its time.

#include "platform/engine.h"

namespace rc {

class PlayAnimation : public Behaviour {
public:
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onTriggerEnter2D(Collider2D& other) override;

    /// Sets the scene's barrel off; run as a delayed call.
    void Call_Explode_Method();

private:
    void touchedBy(const GameObject& other);
    void startParentAnimation();
    /// A barrel or parent animator found missing has been logged.
    bool warned = false;
    /// The barrel's blast is on its way: a second bomb does not schedule another.
    bool blastScheduled = false;
};

}  // namespace rc
