#pragma once
// A control that the player operates: buttons and sliders. A control that is not
// interactable still blocks the pointer (it is hit by the ray cast through its graphic)
// but does not act, and shows its disabled look.

#include "platform/engine/behaviour.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_event_data.h"

namespace rc {

class Selectable : public Behaviour {
public:
    bool interactable = true;
    /// The graphic that shows the control's state; unset uses the graphic on the object.
    Ref<Graphic> targetGraphic;
    /// Multiplied into the target graphic's colour in each state.
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Whether the player holds the control down now.
    bool pressed() const { return pressed_; }
    /// The colour the target graphic is multiplied with in the current state.
    Color stateColor() const;

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;

private:
    bool pressed_ = false;
};

}  // namespace rc
