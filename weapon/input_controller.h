#pragma once
// The shared input holder: the move slider's value, written every frame by the touch
// handling and read by the slider-driven shooters and walkers.

namespace rc {

class InputController {
public:
    static float Vertical;
};

}  // namespace rc
