#pragma once
// A platform that carries the player's figure once the figure's base has been captured.

#include "platform/engine.h"

namespace rc {

class SnowBase : public Behaviour {
public:
    /// The most recently started platform.
    static Ref<SnowBase> instance;

    /// Set when the base is captured.
    bool SnowBasCapture = false;

    void start() override;
    void update() override;

private:
    bool warned_ = false;
};

}  // namespace rc
