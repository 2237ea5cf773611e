#pragma once
// A button's way to start a rewarded video through the loading panel, for buttons whose own
// handler only chooses the reward.

#include "platform/engine.h"

namespace rc {

class RewardedVideoRequest : public Behaviour {
public:
    /// Handed to the panel with the request.
    float delay = 0;

    /// Asks the loading panel for a rewarded video, with the panel shown and no callback.
    void Request();
};

}  // namespace rc
