#include "platform/ui/press_button.h"

#include "engine/ui/selectable_fields.h"
#include "platform/engine/scene_manager.h"

namespace rc {

namespace {
const bool registered = registerClass<PressButton>("PressButton", [](ClassBuilder<PressButton>& c) {
    selectableFields(c);
    c.field("onPress", &PressButton::onPress).field("onRelease", &PressButton::onRelease);
});
}  // namespace

void PressButton::onPointerDown(const PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (!interactable || !isActiveAndEnabled()) return;
    held_ = true;
    onPress.invoke();
}

void PressButton::onPointerUp(const PointerEventData& event) {
    Selectable::onPointerUp(event);
    release();
}

// A scene that is being unloaded takes what the calls would act on with it.
void PressButton::onDisable() {
    if (SceneManager::isUnloading()) held_ = false;
    release();
}

void PressButton::release() {
    if (!held_) return;
    held_ = false;
    onRelease.invoke();
}

}  // namespace rc
