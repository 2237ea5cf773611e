#pragma once
// Hides its own object when `t` is set above `Timetodeactive`: neither changes by itself, so
// the scene decides whether the object hides on its first frame or stays.

#include "platform/engine.h"

namespace rc {

class DeactiveOnEnable : public Behaviour {
public:
    float Timetodeactive = 1;
    float t = 0;

    void update() override;
};

}  // namespace rc
