#pragma once
// A diagnostic: logs every frame where a screen point near the bottom left lands in the world.

#include "platform/engine.h"
#include "platform/rendering_fwd.h"
#include "platform/ui_fwd.h"

namespace rc {

class Inputsc : public Behaviour {
public:
    Ref<Camera> MainCam;
    Ref<RectTransform> myRectT;
    Vector3 result{0};

    void start() override;
    void update() override;
};

}  // namespace rc
