#pragma once
// A shield that breaks when a shot hits it.

#include "platform/engine.h"

namespace rc {

class BreakCover : public Behaviour {
public:
    /// A shot has hit the shield.
    bool BreakCovers = false;
};

}  // namespace rc
