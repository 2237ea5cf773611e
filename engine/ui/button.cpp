#include "platform/ui/button.h"

#include "engine/ui/selectable_fields.h"
#include "platform/input.h"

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

void Button::update() {
    if (shortcut == "space" && Input::spaceKeyDown()) click();
}

}  // namespace rc
