/*
 * Turns a shooter toward the pointer every frame, mirrors it by side and, on a press, launches a
 * copy of the projectile by physics force. Aiming comes first, so the shot takes the new rotation.
 */
#include "weapon/player.h"

#include <cmath>

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace rc {
namespace {

constexpr float shotRemovedAfter = 2;

const bool registered = registerClass<Player>("Player", [](ClassBuilder<Player>& c) {
    RC_FIELDS(c, Bullet, GunEnd, Force);
    c.inspectable();
});

}  // namespace

void Player::update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 pointer = camera->screenToWorldPoint(Vector3(Input::mousePosition(), 0));
    const Vector3 at = transform().position();
    const Vector2 d{pointer.x - at.x, pointer.y - at.y};
    // A pointer right on the shooter gives no direction; it keeps the one it has.
    if (d.x != 0 || d.y != 0) {
        // atan2 measures from the right axis; taking off 90 points the up axis at the pointer. A
        // pointer straight above gives 90 - 90 = 0, one to the right gives -90.
        const float degrees = glm::degrees(std::atan2(d.y, d.x)) - 90;
        transform().setRotation(glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)));
    }
    transform().setLocalScale({d.x > 0 ? -1.0f : 1.0f, 1, 1});
    if (Input::getMouseButtonDown(0)) fire();
}

void Player::fire() {
    if (!Bullet || !GunEnd) {
        if (!warned_) log::warning("Player " + name() + ": no projectile or gun end to fire");
        warned_ = true;
        return;
    }
    GameObject* shot = GameObject::instantiate(Bullet.get(), GunEnd->transform().position(),
                                               transform().rotation());
    if (!shot) return;
    if (auto* body = shot->getComponent<Rigidbody2D>()) {
        // The push follows the gun end's up axis, the one aimed above.
        const Vector3 up = GunEnd->transform().up();
        body->addForce(Vector2(up.x, up.y) * Force, ForceMode2D::Force);
    }
    GameObject::destroy(shot, shotRemovedAfter);
}

}  // namespace rc
