#pragma once
// A snowball that a shot sets rolling.

#include "platform/engine.h"

namespace rc {

class Snowballthrow : public Behaviour {
public:
    /// A shot has hit the thrower.
    bool SnowBallThrow = false;
};

}  // namespace rc
