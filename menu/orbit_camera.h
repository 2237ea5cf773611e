#pragma once
// What the shop's two showroom cameras share: a camera that circles a target at a fixed
// distance, drifts around the vertical axis on its own, is turned by dragging and glides to
// a stop. The menu is drawn in 2D, so the angles also turn the showroom's art as a turntable:
// a model's width and its place across its parent follow the cosine of the yaw (mirrored past
// a quarter turn) and its height leans slightly with the pitch (docs/decisions.md, "The
// shop").

#include <vector>

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class OrbitCamera : public Behaviour {
public:
    Ref<GameObject> target;
    bool autoRotateOn = false;
    bool autoRotateReverse = false;
    /// Degrees per frame added to the yaw speed per second.
    float autoRotateSpeed = 1;
    float originalAutoRotateSpeed = 0;
    float autoRotateSpeedFast = 5;
    float autoRotateValue = 1;
    float distance = 1.5f;
    float currentHeight = 1.5f;
    float xSpeed = 1;
    float ySpeed = 1;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float distanceMin = 1;
    float distanceMax = 3;
    /// Damping rate of the turning speed, per second.
    float smoothTime = 2;
    float autoTimer = 5;
    /// Yaw and pitch, degrees.
    float rotationYAxis = 0;
    float rotationXAxis = 0;
    /// Yaw and pitch speeds, degrees per frame.
    float velocityX = 0;
    float velocityY = 0;
    bool faster = false;
    bool rkeyActive = false;
    /// The showroom art that the angles turn.
    std::vector<Ref<RectTransform>> models;

    void start() override;
    void update() override;
    void lateUpdate() override;

    /// `angle` brought once into (−360, 360] and then clamped to [min, max], degrees.
    static float ClampAngle(float angle, float min, float max);
    /// The width and height factors a model gets at `yaw` and `pitch`, degrees.
    static Vector2 turntableScale(float yaw, float pitch);

    template <class C>
    static void describe(ClassBuilder<C>& c);

protected:
    OrbitCamera(float startYaw, float startPitch) : startYaw_(startYaw), startPitch_(startPitch) {}

private:
    Vector2 dragInput() const;
    void turnModels();

    float startYaw_;
    float startPitch_;
    // Where and how large the scene made the models (a part's place is scaled with it, so
    // a model of several parts turns as one), taken on the first frame.
    struct Placed {
        Vector2 position{0};
        Vector2 size{0};
    };
    std::vector<Placed> modelRects_;
};

template <class C>
void OrbitCamera::describe(ClassBuilder<C>& c) {
    RC_FIELDS(c, target, autoRotateOn, autoRotateReverse, autoRotateSpeed, originalAutoRotateSpeed,
              autoRotateSpeedFast, autoRotateValue, distance, currentHeight, xSpeed, ySpeed,
              yMinLimit, yMaxLimit, distanceMin, distanceMax, smoothTime, autoTimer, rotationYAxis,
              rotationXAxis, velocityX, velocityY, faster, rkeyActive, models);
    c.inspectable();
}

}  // namespace rc
