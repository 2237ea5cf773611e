#pragma once
// A heavy obstacle that crushes enemies; shots at the wood that holds it throw it.

#include "platform/engine.h"

namespace rc {

class StickManObstacle : public Behaviour {
public:
    /// Thrown by the shot that broke the wood on its left.
    bool throw_Left = false;
    /// Thrown by the shot that broke the wood on its right.
    bool throw_Right = false;
};

}  // namespace rc
