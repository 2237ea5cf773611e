#pragma once
// A helper overlay that a control hides.

#include "platform/engine.h"

namespace rc {

class helpingScript : public Behaviour {
public:
    void hideMyself();
};

}  // namespace rc
