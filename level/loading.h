#pragma once
// A loader bound to a control or an animation event: the splash's title calls it as its
// animation ends.

#include "platform/engine.h"

namespace rc {

class Loading : public Behaviour {
public:
    /// Loads the scene after the running one.
    void LoadLevel();
};

}  // namespace rc
