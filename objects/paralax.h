#pragma once
// A camera that the device's tilt turns, for a parallax look; it sits in a container made on
// its first frame. It also shows its rotation, for tuning on a device.

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class Paralax : public Behaviour {
public:
    /// The device has a gyroscope and it turns the camera.
    bool gyroEnabled = false;
    /// The container of the camera, made on the first frame.
    Ref<GameObject> Cameraobject;
    Ref<Text> texts;

    void start() override;
    void update() override;
};

}  // namespace rc
