/*
 * On each press, casts through the interface at the pointer and writes the last and first hit
 * names into a text field.
 */
#include "weapon/firing_a_graphics_ray.h"

#include "platform/input.h"
#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<FiringAGraphicsRay>(
    "FiringAGraphicsRay", [](ClassBuilder<FiringAGraphicsRay>& c) { RC_FIELDS(c, txt); });

}  // namespace

void FiringAGraphicsRay::start() {
    if (txt) return;
    if (GameObject* info = GameObject::find("info")) txt = info->getComponent<Text>();
}

void FiringAGraphicsRay::update() {
    if (!Input::getMouseButtonDown(0)) return;
    const auto results = EventSystem::raycastAll(Input::mousePosition());
    // The emptiness test comes first because front() and back() need an element; with a single hit
    // both names are the same.
    if (results.empty() || results.front().layer != uiLayer || !txt) return;
    txt->text = "Click : " + results.back().gameObject->name() +
                " \n GrandChild Element: " + results.front().gameObject->name();
}

}  // namespace rc
