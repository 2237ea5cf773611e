#pragma once
// The tutorial overlay of the levels whose gun is moved by the slider or by arrows.
// The level interface asks it whether the running level is a help level.

#include "platform/engine.h"

namespace rc {

class ShoThis : public Behaviour {
public:
    /// The most recently created overlay.
    static Ref<ShoThis> instance;

    /// The level this overlay belongs to.
    int levelNo = 0;
    bool isHelpLevel = false;

    void awake() override;
};

}  // namespace rc
