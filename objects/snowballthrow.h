#pragma once
// A snowball that a shot sets rolling: the ball shows, its animator rolls it, and its sound
// follows a second later.

#include "platform/engine.h"

namespace rc {

class Snowballthrow : public Behaviour {
public:
    /// The most recently started thrower.
    static Ref<Snowballthrow> instance;

    Ref<GameObject> Ball;
    /// A shot has hit the thrower.
    bool SnowBallThrow = false;

    void start() override;
    void update() override;
    /// Switches the ball's sound on.
    void BallSound();

private:
    bool soundScheduled_ = false;
};

}  // namespace rc
