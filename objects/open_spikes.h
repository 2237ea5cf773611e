#pragma once
// Spikes that a shot at their switch springs.

#include "platform/engine.h"

namespace rc {

class OpenSpikes : public Behaviour {
public:
    /// A shot has hit the switch.
    bool OpenSpike = false;
};

}  // namespace rc
