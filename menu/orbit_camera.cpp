/*
 * Turns drift and drag into two speeds, the speeds into angles, and the angles into a camera pose
 * and the scale of the showroom art. `update` adds the drift to the yaw speed; `lateUpdate` then
 * adds the drag, moves the camera, damps both speeds and calls `turnModels`. The art is scaled
 * from the rectangles recorded in `start`, not from its current size, so the factors do not build
 * up from frame to frame.
 */
#include "menu/orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/ui.h"

namespace rc {
namespace {

constexpr float touchScale = 0.25f;
constexpr float yawDrag = 0.05f;
constexpr float pitchDrag = 0.02f;
constexpr float radiansPerDegree = 0.017453292f;
// How far the pitch leans the art: its height at a pitch of 90 degrees.
constexpr float flattestHeight = 0.8f;

}  // namespace

// Only one turn is taken off: 400 becomes 40, but 800 becomes 440 and is then clamped to `max`.
float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

Vector2 OrbitCamera::turntableScale(float yaw, float pitch) {
    const float lean = std::cos(pitch * radiansPerDegree);
    return {std::cos(yaw * radiansPerDegree), flattestHeight + (1 - flattestHeight) * lean};
}

void OrbitCamera::start() {
    rkeyActive = autoRotateOn;
    autoRotateValue = 1;
    originalAutoRotateSpeed = autoRotateSpeed;
    rotationYAxis = startYaw_;
    rotationXAxis = startPitch_;
    modelRects_.clear();
    // An unset model still gets an entry, so both lists keep the same positions.
    for (const Ref<RectTransform>& model : models)
        modelRects_.push_back(model ? Placed{model->anchoredPosition, model->sizeDelta} : Placed{});
}

void OrbitCamera::update() {
    if (autoRotateOn) velocityX += autoRotateSpeed * autoRotateValue * Time::deltaTime();
    // Set after its use above, so a change of direction acts from the next frame.
    autoRotateValue = autoRotateReverse ? -1.0f : 1.0f;
}

Vector2 OrbitCamera::dragInput() const {
    if (Input::touchCount() > 0) return Input::getTouch(0).deltaPosition * touchScale;
    return {Input::getAxis("Mouse X"), Input::getAxis("Mouse Y")};
}

void OrbitCamera::lateUpdate() {
    if (!target) return;
    const Vector2 drag = dragInput();
    if (Input::getMouseButton(0)) {
        velocityX += drag.x * xSpeed * yawDrag;
        velocityY += drag.y * ySpeed * pitchDrag;
    }
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    const Quaternion rotation = quaternionFromEuler({rotationXAxis, rotationYAxis, 0});
    transform().setRotation(rotation);
    transform().setPosition(rotation * Vector3(0, 0, -distance) + target->transform().position());
    // The limit of 1 makes a very long frame stop the turn rather than reverse it. At 0.02 s and a
    // rate of 2, each speed keeps 96 %.
    const float t = std::clamp(Time::deltaTime() * smoothTime, 0.0f, 1.0f);
    velocityX *= 1 - t;
    velocityY *= 1 - t;
    turnModels();
}

void OrbitCamera::turnModels() {
    const Vector2 scale = turntableScale(rotationYAxis, rotationXAxis);
    for (std::size_t i = 0; i < models.size() && i < modelRects_.size(); ++i) {
        if (!models[i]) continue;
        models[i]->anchoredPosition = modelRects_[i].position * scale;
        models[i]->sizeDelta = modelRects_[i].size * scale;
    }
}

}  // namespace rc
