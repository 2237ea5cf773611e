#pragma once
// The short notice that no rewarded video could be had (no fill, a failed load, the loading
// panel's time-out): shown for a moment of real time, then gone, so that a press on an
// offer never ends in silence.

#include "platform/engine.h"

namespace rc {

class NoVideoNotice : public Behaviour {
public:
    /// Seconds of real time the notice stays up.
    float seconds = 2;

    void awake() override;
    void onDisable() override;
    /// Shows the notice for `seconds` from now; shown again, it stays the full time again.
    void Show();

private:
    Routine hideAfter(float wait);

    RoutineHandle hiding_;
};

}  // namespace rc
