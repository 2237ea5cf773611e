/*
 * Finds the screen point for tapping a named object, preferring its interface rectangle and
 * otherwise projecting its position through the main camera.
 */
#include "engine/input/input_system.h"
#include "engine/ui/interface_frame.h"
#include "engine/world.h"
#include "platform/rendering/camera.h"
#include "platform/ui/rect_transform.h"

namespace rc {

std::optional<Vector2> tapPoint(const std::string& name) {
    GameObject* object = GameObject::find(name);
    if (!object) return std::nullopt;
    if (const auto* rect = object->getComponent<RectTransform>())
        return InterfaceFrame::of(*object).toScreen(rect->screenRect().center());
    const Camera* camera = Camera::main();
    // Without a main camera there is no point either, and applyTap drops the tap.
    if (!camera) return std::nullopt;
    const Vector3 p = camera->worldToScreenPoint(object->transform().position());
    return Vector2{p.x, p.y};
}

}  // namespace rc
