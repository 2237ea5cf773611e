#pragma once
// A bomb dropper, set off by a shot at its trigger.

#include "platform/engine.h"

namespace rc {

class Bomber : public Behaviour {
public:
    /// A drop has been requested.
    bool shoot = false;
};

}  // namespace rc
