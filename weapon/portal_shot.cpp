#include "weapon/portal_shot.h"

#include <string>

#include "level/level_screen.h"
#include "level/save_keys.h"
#include "platform/device.h"
#include "platform/physics.h"
#include "weapon/bullet_script.h"

namespace rc::portal {
namespace {

constexpr float exitImpulse = 150;
// The copies keep "Laser" in their name, so that they pass a portal again and hit like any
// shot of the player; the template they come from keeps its own name.
constexpr std::string_view copyName = "Portal Laser";
// A copy's flight ends by itself; it is removed a little later, once switched off.
constexpr float removalAfterFlight = 0.5f;

}  // namespace

GameObject* projectileOfGunInUse(std::string_view portal) {
    const LevelScreen* ui = LevelScreen::instance.get();
    if (!ui) {
        log::warning(std::string(portal) + ": no interface, so no projectile to fire");
        return nullptr;
    }
    const int gun = SaveStore::getInt(keys::SelectedGun);
    if (gun < 0 || gun >= static_cast<int>(ui->Lasers.size()) ||
        !ui->Lasers[static_cast<std::size_t>(gun)]) {
        log::warning(std::string(portal) + ": the interface has no projectile for gun " +
                     std::to_string(gun));
        return nullptr;
    }
    return ui->Lasers[static_cast<std::size_t>(gun)].get();
}

bool isProjectile(const Collider2D& other) {
    const GameObject& object = other.gameObject();
    return object.activeInHierarchy() && object.name().find("Laser") != std::string::npos;
}

void fireCopy(const GameObject& projectile, const Transform& exit, const Quaternion& rotation) {
    GameObject* copy = GameObject::instantiate(&projectile);
    if (!copy) return;
    copy->setName(std::string(copyName));
    const Vector3 along = exit.right() * exitImpulse;
    BulletScript::launch(*copy, exit.position(), rotation, {along.x, along.y});
    const auto* bullet = copy->getComponent<BulletScript>();
    GameObject::destroy(copy, (bullet ? bullet->deactivateTime : 0) + removalAfterFlight);
}

void remove(GameObject& projectile) {
    projectile.setActive(false);
}

}  // namespace rc::portal
