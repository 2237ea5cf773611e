#pragma once
// A prop that pulses about the scale it started at, each axis on its own sine.

#include "platform/engine.h"

namespace rc {

class TrignometricScale : public Behaviour {
public:
    /// Largest change of scale on each axis.
    Vector3 ScaleLimit{0};
    /// Radians per second on each axis.
    Vector3 ScaleFrequency{0};
    /// The local scale applied last.
    Vector3 FinalScale{1};
    /// The local scale of the first frame (the name is the scene editor's).
    Vector3 StartRotation{1};

    void start() override;
    void update() override;
};

}  // namespace rc
