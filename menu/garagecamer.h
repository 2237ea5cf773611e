#pragma once
// The gun showroom's camera: the turntable of the shop's guns.

#include "menu/orbit_camera.h"

namespace rc {

class garagecamer : public OrbitCamera {
public:
    garagecamer() : OrbitCamera(8, 9.2f) {}
};

}  // namespace rc
