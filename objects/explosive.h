#pragma once
// A barrel that blows up what lies in its zone when a shot or an animation sets it off.

#include "platform/engine.h"

namespace rc {

class Explosive : public Behaviour {
public:
    /// Sets the barrel off.
    void Explode();
};

}  // namespace rc
