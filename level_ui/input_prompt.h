#pragma once
// A tutorial line that speaks of the player's own device: of fingers on a touch screen, of
// the mouse elsewhere. It sets the text beside it each time it is shown.

#include <string>

#include "platform/engine.h"

namespace rc {

class InputPrompt : public Behaviour {
public:
    /// The line on a device with a touch screen.
    std::string touchText;
    /// The line on a device without one (a desktop, a headless run).
    std::string mouseText;

    void onEnable() override;
};

}  // namespace rc
