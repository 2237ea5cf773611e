#pragma once
// A blade that a shot sets moving; it cuts down the enemies it meets.

#include "platform/engine.h"

namespace rc {

class Cutter : public Behaviour {
public:
    /// The blade is pushed along its course.
    bool Charge = false;
};

}  // namespace rc
