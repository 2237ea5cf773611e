/*
 * Turns an arm toward the pointer every frame and fires a physics ball on a press. `update` works
 * out the pointer's world position once and uses it for both aiming and firing, so the ball leaves
 * along the arm. `balls_` holds the balls in firing order, while `shots` counts every firing since
 * the last clear, including balls that are gone.
 */
#include "app/demo/demo_gun.h"

#include <cmath>
#include <string>

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace rc::demo {
namespace {

constexpr float ballRadius = 0.18f;
constexpr float degreesPerRadian = 57.2957795f;

const bool registered = registerClass<DemoGun>("DemoGun", [](ClassBuilder<DemoGun>& c) {
    c.field("arm", &DemoGun::arm).field("reach", &DemoGun::reach).field("speed", &DemoGun::speed);
    c.field("maxBalls", &DemoGun::maxBalls).field("counter", &DemoGun::counter);
    c.field("shots", &DemoGun::shots);
    c.operation("ClearShots", &DemoGun::ClearShots);
    c.inspectable();
});

}  // namespace

void DemoGun::start() {
    showCount();
}

void DemoGun::update() {
    const Vector2 target = pointerInWorld();
    aimAt(target);
    if (!Input::getMouseButtonDown(0)) return;
    // A press on the button is the button's, not a shot.
    if (!EventSystem::raycastAll(Input::mousePosition()).empty()) return;
    fireAt(target);
}

void DemoGun::ClearShots() {
    // A ball may have been destroyed already, which leaves its reference empty.
    for (auto& ball : balls_)
        if (ball) GameObject::destroy(ball.get());
    balls_.clear();
    shots = 0;
    showCount();
}

Vector2 DemoGun::pointerInWorld() const {
    const Camera* camera = Camera::main();
    // Without a main camera the arm aims at the world's origin.
    if (!camera) return {0, 0};
    const Vector3 world = camera->screenToWorldPoint(Vector3(Input::mousePosition(), 0));
    return {world.x, world.y};
}

void DemoGun::aimAt(Vector2 target) {
    if (!arm) return;
    const Vector3 from = arm->transform().position();
    // `atan2` takes y first and covers all four quadrants: a target one unit left of the shoulder
    // and one above it gives 135 degrees.
    const float angle = std::atan2(target.y - from.y, target.x - from.x) * degreesPerRadian;
    arm->transform().setEulerAngles({0, 0, angle});
}

void DemoGun::fireAt(Vector2 target) {
    if (!arm) return;
    const Vector3 shoulder = arm->transform().position();
    Vector2 direction = target - Vector2(shoulder.x, shoulder.y);
    const float length = std::hypot(direction.x, direction.y);
    // A pointer on the shoulder gives no direction, and dividing by a length of zero would spoil
    // the position and velocity; the ball then goes right.
    direction = length > 0.001f ? direction / length : Vector2(1, 0);

    GameObject* ball = GameObject::create("Ball");
    // With a reach of 1.2 and a direction of (0.6, 0.8), the ball starts 0.72 right of the
    // shoulder and 0.96 above it.
    ball->transform().setPosition(
        {shoulder.x + direction.x * reach, shoulder.y + direction.y * reach, 0});
    auto* look = ball->addComponent<ShapeRenderer>();
    look->shape = "circle";
    look->size = {ballRadius * 2, ballRadius * 2};
    look->color = {1.0f, 0.55f, 0.1f, 1};
    ball->addComponent<CircleCollider2D>()->setRadius(ballRadius);
    auto* body = ball->addComponent<Rigidbody2D>();
    // At 14 units per second a ball moves about 0.23 units in a sixtieth of a second, more than
    // its radius, so it could skip past thin bodies without continuous collision checks.
    body->setBullet(true);
    body->setVelocity(direction * speed);

    balls_.push_back(ball);
    // Empty references go before the count, so that balls already gone do not use up the limit.
    // With a limit of 12, the thirteenth live ball removes the oldest.
    std::erase_if(balls_, [](const Ref<GameObject>& b) { return !b; });
    if (static_cast<int>(balls_.size()) > maxBalls) {
        GameObject::destroy(balls_.front().get());
        balls_.erase(balls_.begin());
    }
    ++shots;
    showCount();
}

void DemoGun::showCount() {
    if (counter) counter->text = "Shots: " + std::to_string(shots);
}

}  // namespace rc::demo
