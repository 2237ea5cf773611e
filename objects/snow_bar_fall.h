#pragma once
// A bar of snow that a shot brings down.

#include "platform/engine.h"

namespace rc {

class SnowBarFall : public Behaviour {
public:
    /// A shot has hit the bar.
    bool SnowBarThrow = false;
};

}  // namespace rc
