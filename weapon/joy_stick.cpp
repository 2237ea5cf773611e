/*
 * Turns a drag over the stick's base into a deflection and moves the knob to match.
 */
#include "weapon/joy_stick.h"

#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<JoyStick>("JoyStick", [](ClassBuilder<JoyStick>& c) {
    RC_FIELDS(c, bgimage, joystickimage, inputvector3, Cursorpos);
    c.inspectable();
});

}  // namespace

void JoyStick::onDrag(const PointerEventData& event) {
    if (!bgimage || !joystickimage) return;
    auto* base = bgimage->getComponent<RectTransform>();
    auto* knob = joystickimage->getComponent<RectTransform>();
    if (!base || !knob) return;
    const Vector2 size = base->screenRect().size;
    // A base without area gives no deflection; the stick keeps the one it has.
    if (size.x == 0 || size.y == 0) return;
    const Vector2 p = base->screenToLocal(event.position);
    // On a base 200 wide, a drag at local x 50 gives deflection 0.5, and the knob goes to 0.5 *
    // 200 / 2 = 50.
    inputvector3 = {2 * p.x / size.x, 2 * p.y / size.y, 0};
    knob->anchoredPosition = {inputvector3.x * size.x / 2, inputvector3.y * size.y / 2};
    // Read after the knob has moved, so it holds the new place.
    Cursorpos = knob->transform().position();
}

}  // namespace rc
