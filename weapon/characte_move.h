#pragma once
// A stick figure that patrols its platform; a kill stops it for good.

#include "platform/engine.h"

namespace rc {

class CharacteMove : public Behaviour {
public:
    /// The figure walks at all.
    bool walkableCharacter = true;
};

}  // namespace rc
