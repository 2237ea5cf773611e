#pragma once
// A hint object that shows itself for a while, shortly after the level starts.

#include "platform/engine.h"

namespace rc {

class Hint : public Behaviour {
public:
    void start() override;

private:
    Routine ShowandHideHint();
};

}  // namespace rc
