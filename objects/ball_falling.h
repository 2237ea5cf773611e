#pragma once
// A ball that falls onto a button: the button plays and the spikes it drives spring.

#include "platform/engine.h"

namespace rc {

class BallFalling : public Behaviour {
public:
    /// The spikes whose animator the button starts.
    Ref<GameObject> AnimatedSpikes;
    /// The button the ball pressed.
    Ref<GameObject> otherObject;

    void onCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rc
