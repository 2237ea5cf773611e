#pragma once
// A prop on a tangent path: it runs off one side of the screen and comes back from the
// other, periodically.

#include "objects/trignometric_movement.h"

namespace rc {

class Tan : public TrignometricMovement {
protected:
    float wave(float phase) const override;
};

}  // namespace rc
