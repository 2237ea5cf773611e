#pragma once
// The level-selection controller of the menu. Only the members that rewards write are
// declared until the menu scene is built.

#include "platform/engine.h"

namespace rc {

class LevelSelection : public Behaviour {
public:
    /// The controller of the running menu; unset until one has started in this run.
    static Ref<LevelSelection> instance;

    int TotalStars = 0;
    int CheckTotalStars = 0;

    void start() override;
};

}  // namespace rc
