#pragma once
// A bomb with a fuse, lit by a shot or by the bomber that drops it.

#include "platform/engine.h"

namespace rc {

class ParentBomb : public Behaviour {
public:
    /// The fuse burns.
    bool starttime = false;
};

}  // namespace rc
