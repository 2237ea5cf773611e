/*
 * Applies small changes to the shop's interface objects, reads saved flags and sends indexed
 * analytics events. The helpers test each reference before using it, and the indexed ones go
 * through `entry`, so a short list or an unset entry changes nothing.
 */
#include "menu/shop_parts.h"

#include "platform/analytics.h"
#include "platform/animation.h"
#include "platform/device.h"
#include "platform/ui.h"

namespace rc::shop_parts {

void show(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Switches the image's whole object, so its children appear and vanish with it.
void show(const Ref<Image>& image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

void showAt(const std::vector<Ref<GameObject>>& list, std::size_t i, bool shown) {
    if (const auto* object = entry(list, i)) show(*object, shown);
}

void showAll(const std::vector<Ref<GameObject>>& list, bool shown) {
    for (const Ref<GameObject>& object : list) show(object, shown);
}

void paint(const Ref<Image>& image, Color color) {
    if (image) image->color = color;
}

void animate(const Ref<GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* animator = object->getComponent<Animator>()) animator->setEnabled(enabled);
}

void interactable(const std::vector<Ref<Button>>& buttons, std::size_t i, bool on) {
    if (const auto* button = entry(buttons, i))
        if (*button) (*button)->interactable = on;
}

// Exactly 1 counts as set; any other stored number reads as not set.
bool isOne(std::string_view key) {
    return SaveStore::getInt(key) == 1;
}

void sendIndexed(const std::string& name, int index) {
    Analytics::customEvent(name, {{"index", index}});
}

}  // namespace rc::shop_parts
