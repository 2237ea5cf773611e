/*
 * Picks the main camera of the current world and converts between screen points and world
 * positions for an orthographic view, in which orthographicSize is half the visible height. The
 * two point conversions are inverses and must change together.
 */
#include "platform/rendering/camera.h"

#include "engine/world.h"
#include "platform/engine/reflection.h"
#include "platform/rendering/screen.h"

namespace rc {

namespace {

const bool registered = registerClass<Camera>("Camera", [](ClassBuilder<Camera>& c) {
    c.field("orthographicSize", &Camera::orthographicSize)
        .field("depth", &Camera::depth)
        .field("clearColor", &Camera::clearColor)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("cullingMask", &Camera::cullingMask);
});

}  // namespace

Camera* Camera::main() {
    World* world = World::currentOrNull();
    if (!world) return nullptr;
    for (Behaviour* b : world->behavioursOf<Camera>()) {
        auto* camera = static_cast<Camera*>(b);
        // The first match in the world's order wins. A camera whose object is waiting to be
        // destroyed is passed over even while it is still enabled.
        if (camera->isActiveAndEnabled() && camera->compareTag("MainCamera") &&
            !camera->gameObject().destroyPending())
            return camera;
    }
    return nullptr;
}

float Camera::halfWidth() const {
    return orthographicSize * Screen::width() / Screen::height();
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    // With a screen height of 600 and an orthographicSize of 5 a point is 10/600 units, so screen
    // y 600 lies 5 units above the centre.
    const float unitsPerPoint = 2 * orthographicSize / Screen::height();
    const Vector3 view{(screen.x - Screen::width() / 2) * unitsPerPoint,
                       (screen.y - Screen::height() / 2) * unitsPerPoint, screen.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    const float pointsPerUnit = Screen::height() / (2 * orthographicSize);
    const Transform& t = transform();
    // Undoes screenToWorldPoint in reverse order: the position comes off first, then the rotation.
    const Vector3 view = glm::inverse(t.rotation()) * (world - t.position());
    return {Screen::width() / 2 + view.x * pointsPerUnit,
            Screen::height() / 2 + view.y * pointsPerUnit, view.z};
}

// Rays of an orthographic view are parallel, so only the origin depends on the screen point.
Ray Camera::screenPointToRay(const Vector2& screen) const {
    return {screenToWorldPoint({screen, 0}), transform().forward()};
}

// The range is tested first because shifting a 32-bit value by a negative count or by 32 or more
// is undefined.
bool Camera::sees(int layer) const {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u);
}

}  // namespace rc
