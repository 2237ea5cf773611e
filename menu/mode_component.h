#pragma once
// The lock of a mode button (modes 2 to 7): the button works and shows its level pictures
// only once the saved key that opens the mode is set. It looks again each time the button
// is shown, since the mode may have opened in a level played meanwhile.

#include <string>

#include "platform/engine.h"

namespace rc {

class ModeComponent : public Behaviour {
public:
    /// The saved key that opens this mode ("stickman_mode2" … "stickman_mode7").
    std::string data;
    /// The mode's level pictures, shown only while the mode is open.
    Ref<GameObject> ShowLevelImages;
    /// The component has run its first frame.
    bool started = false;

    void start() override;
    void onEnable() override;
    void TryUnlock();
};

}  // namespace rc
