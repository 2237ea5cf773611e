#pragma once
// A bar of snow that a shot brings down: the falling bar shows for a second in place of the
// resting one, with its sound.

#include "platform/engine.h"

namespace rc {

class SnowBarFall : public Behaviour {
public:
    /// The most recently started bar.
    static Ref<SnowBarFall> instance;

    /// The falling bar (with its sound) and the resting one.
    Ref<GameObject> Bar;
    Ref<GameObject> Bar2;
    /// A shot has hit the bar.
    bool SnowBarThrow = false;

    void start() override;
    void update() override;
    void BallSound();
    void Bar1Active();
    void Bar1Deactive();

private:
    bool fallen_ = false;
};

}  // namespace rc
