#include "weapon/detect_button.h"

#include <vector>

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace rc {
namespace {

// The cursor sits this far behind the plane of play, toward the camera's far side.
constexpr float cursorDepth = 10;

const bool registered = registerClass<DetectButton>(
    "DetectButton", [](ClassBuilder<DetectButton>& c) { RC_FIELDS(c, Cursor); });

// The aiming area is a trigger on the "Ignore Raycast" layer; the pick asks for every layer.
bool onAimingArea(Vector2 world) {
    std::vector<Collider2D*> found;
    Physics2D::overlapPointAll(world, found, Physics2D::allLayers);
    for (const Collider2D* collider : found)
        if (collider->name().find("Shoot") != std::string::npos) return true;
    return false;
}

}  // namespace

void DetectButton::update() {
    const Camera* camera = Camera::main();
    if (!Input::getMouseButton(0) || !camera || !Cursor) return;
    const Vector3 world = camera->screenToWorldPoint(Vector3(Input::mousePosition(), 0));
    if (!onAimingArea({world.x, world.y})) return;
    Cursor->transform().setPosition({world.x, world.y, cursorDepth});
}

}  // namespace rc
