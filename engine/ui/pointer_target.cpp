/*
 * Finds the object that a pointer at a screen point would act on: the front raycast hit first,
 * then a walk up from it to the nearest object with a behaviour that is more than layout or
 * drawing.
 */
#include "engine/ui/pointer_target.h"

#include "engine/ui/narrow_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace rc {

namespace {

bool handles(const Behaviour& b) {
    return !dynamic_cast<const Graphic*>(&b) && !dynamic_cast<const RectTransform*>(&b) &&
           !dynamic_cast<const NarrowLayout*>(&b) && !dynamic_cast<const Canvas*>(&b);
}

}  // namespace

GameObject* topmostHitAt(Vector2 screen) {
    const auto hits = EventSystem::raycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

GameObject* pointerHandlerOf(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        // Only the type counts here, so a disabled handler still ends the walk.
        for (const auto& b : t->gameObject().behaviours())
            if (handles(*b)) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace rc
