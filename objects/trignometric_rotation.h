#pragma once
// A prop that rocks about the angles it started at, each axis on its own sine.

#include "platform/engine.h"

namespace rc {

class TrignometricRotation : public Behaviour {
public:
    /// Largest swing on each axis, degrees.
    Vector3 AngleLimit{0};
    /// Radians per second on each axis.
    Vector3 RotationFrequency{0};
    /// The local angles computed last, degrees.
    Vector3 FinalRotation{0};
    /// The local angles of the first frame, degrees.
    Vector3 StartRotation{0};

    void start() override;
    void update() override;
};

}  // namespace rc
