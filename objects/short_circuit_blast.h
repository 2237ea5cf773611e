#pragma once
// An electric trap that kills its enemy when a shot cuts its circuit.

#include "platform/engine.h"

namespace rc {

class ShortCircuitBlast : public Behaviour {
public:
    /// Cuts the circuit: the trap goes off.
    void CutCircuitShort();
};

}  // namespace rc
