#include "platform/ui/button.h"

#include "engine/ui/interface_frame.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/selectable_fields.h"
#include "platform/input.h"
#include "platform/ui/rect_transform.h"

namespace rc {

namespace {
const bool registered = registerClass<Button>("Button", [](ClassBuilder<Button>& c) {
    selectableFields(c);
    c.field("onClick", &Button::onClick).field("shortcut", &Button::shortcut);
});
}  // namespace

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.invoke();
    // A listener may add or clear listeners; it runs the list as it was at the click.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

void Button::onPointerClick(const PointerEventData&) {
    click();
}

// A key clicks only what a finger at the button's centre would press: a button under a
// panel, a dialog or an advert is out of the key's reach as it is out of the finger's.
bool Button::reachable() const {
    const auto* rect = getComponent<RectTransform>();
    const InterfaceFrame& frame = InterfaceFrame::of(gameObject());
    const Vector2 centre = rect ? rect->screenRect().center() : frame.size * 0.5f;
    return pointerHandlerOf(topmostHitAt(frame.toScreen(centre))) == &gameObject();
}

void Button::update() {
    if (shortcut == "space" && Input::spaceKeyDown() && reachable()) click();
}

}  // namespace rc
