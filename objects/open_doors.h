#pragma once
// Doors that a shot at their switch opens.

#include "platform/engine.h"

namespace rc {

class OpenDoors : public Behaviour {
public:
    /// A shot has hit the switch.
    bool OpenDoor = false;
};

}  // namespace rc
