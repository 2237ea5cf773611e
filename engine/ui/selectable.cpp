/*
 * Tracks whether a control is pressed and picks its colour from that, with the disabled colour
 * winning over a press.
 */
#include "platform/ui/selectable.h"

namespace rc {

Color Selectable::stateColor() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::onPointerDown(const PointerEventData&) {
    pressed_ = interactable;
}

void Selectable::onPointerUp(const PointerEventData&) {
    pressed_ = false;
}

}  // namespace rc
