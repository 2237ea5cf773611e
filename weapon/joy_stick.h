#pragma once
// An on-screen stick that follows a drag over its base.

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class JoyStick : public Behaviour {
public:
    /// The stick's base and its knob.
    Ref<Image> bgimage;
    Ref<Image> joystickimage;
    /// The stick's deflection, x and y each from -1 to 1 across the base.
    Vector3 inputvector3{0};
    /// The knob's world position.
    Vector3 Cursorpos{0};

    void onDrag(const PointerEventData& event) override;
};

}  // namespace rc
