#pragma once
// A hurdle that turns about its own axes in real time: it keeps turning while the game is
// paused, as the scene's designer wants the hazard to look alive behind the pause panel.

#include "platform/engine.h"

namespace rc {

class RotateHurdle : public Behaviour {
public:
    /// Degrees per second about x, y and z.
    Vector3 rotation{0};

    void update() override;
};

}  // namespace rc
