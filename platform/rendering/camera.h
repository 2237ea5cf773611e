#pragma once
// Orthographic cameras. A camera looks along its object's forward axis (+z unrotated) from
// its object's position; it sees `orthographicSize` world units above and below its
// centre and 16/9 of that to each side, on the whole 1280x720 screen. Cameras draw in
// order of `depth` (lower first); the main camera is the first enabled camera on an active
// object tagged "MainCamera".

#include "platform/engine/behaviour.h"

namespace rc {

struct Ray {
    Vector3 origin{0};
    /// Unit length.
    Vector3 direction{0, 0, 1};
};

class Camera : public Behaviour {
public:
    /// Half the visible height, world units (> 0).
    float orthographicSize = 5;
    /// Drawing order among cameras; higher draws later, over the others.
    float depth = 0;
    /// Whether the camera clears the screen to `backgroundColor` before it draws; a camera
    /// that does not clear draws over what lower cameras drew.
    bool clearColor = true;
    Color backgroundColor{0.12f, 0.14f, 0.18f, 1};
    /// Object layers drawn, as a bit mask (bit n: layer n); -1 draws every layer.
    int cullingMask = -1;

    /// The main camera; nullptr when there is none. Valid until the camera is destroyed.
    static Camera* main();

    /// A screen point (screen points, y up; z: world units in front of the camera) as a
    /// world point.
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    /// A world point as a screen point; z is its distance in front of the camera.
    Vector3 worldToScreenPoint(const Vector3& world) const;
    /// The ray from the camera's plane through a screen point, along the camera's view.
    Ray screenPointToRay(const Vector2& screen) const;
    /// Half the visible width, world units.
    float halfWidth() const;
    /// Whether object layer `layer` (0..31) is drawn by this camera.
    bool sees(int layer) const;
};

}  // namespace rc
