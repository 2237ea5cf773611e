#include "level/floor_look.h"

#include "platform/rendering.h"

namespace rc {
namespace {

const bool registered = registerClass<FloorLook>(
    "FloorLook", [](ClassBuilder<FloorLook>& c) { RC_FIELDS(c, floor, floorName); });

}  // namespace

void FloorLook::awake() {
    // A scene without a floor (a menu behind a background) keeps nothing to dress.
    GameObject* ground = GameObject::find(floorName);
    if (!ground || floor.empty()) return;
    auto* look = ground->getComponent<SpriteRenderer>();
    if (!look) {
        log::error("FloorLook: the floor '" + floorName + "' has no SpriteRenderer");
        return;
    }
    look->sprite = floor;
}

}  // namespace rc
