#pragma once
// The character showroom's camera: it starts facing the figure from the other side.

#include "menu/orbit_camera.h"

namespace rc {

class CharachterCameraRotate : public OrbitCamera {
public:
    CharachterCameraRotate() : OrbitCamera(-178, 9.2f) {}
};

}  // namespace rc
