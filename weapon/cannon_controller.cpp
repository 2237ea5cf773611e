#include "weapon/cannon_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "level/aiming_area.h"
#include "level/level_screen.h"
#include "platform/input.h"
#include "platform/rendering.h"
#include "weapon/bullet_script.h"
#include "weapon/input_controller.h"

namespace rc {
namespace {

// The slider's value, 0 to 1, times this is the body's height before the limits.
constexpr float slideReach = 10;
constexpr float cursorDepth = 10;
constexpr Vector2 cursorX{-30, 33};
constexpr Vector2 cursorY{-18, 18};
constexpr float barrelLimit = 50;

const bool registered =
    registerClass<CannonController>("CannonController", [](ClassBuilder<CannonController>& c) {
        RC_FIELDS(c, CannonPosition, CannonDir, Cursor, FirePos, FirePos1, FirePos2, LaserPool,
                  timeBetweenBirdSpawn, Poolname, CannonPositionLimit, gameManager, currentFireTime,
                  direction);
        c.inspectable();
    });

}  // namespace

void CannonController::start() {
    LaserPool = PoolManager::findContaining(Poolname);
    gameManager = findObjectOfType<GameManager>();
}

void CannonController::update() {
    takeTap();
    slide();
    aim();
    fireVolley();
}

// A press counts only where it aims: on the aiming area, not on a button of the interface,
// and while the level is played, so that no volley reaches a panel or an ended level.
void CannonController::takeTap() {
    if (!gameManager || !Input::getMouseButtonDown(0)) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector2 screen = Input::mousePosition();
    const Vector3 world = camera->screenToWorldPoint(Vector3(screen, 0));
    if (!aiming::touchAims(screen, {world.x, world.y}) || !LevelScreen::levelAcceptsPlay()) return;
    gameManager->ShootLaser = true;
}

void CannonController::slide() {
    if (!CannonPosition) return;
    const Vector3 own = transform().position();
    const float height = std::clamp(InputController::Vertical * slideReach, CannonPositionLimit.x,
                                    CannonPositionLimit.y);
    CannonPosition->transform().setPosition({own.x, height, own.z});
}

void CannonController::aim() {
    const Camera* camera = Camera::main();
    if (!camera || !CannonDir) return;
    const Vector3 touch = camera->screenToWorldPoint(Vector3(Input::mousePosition(), 0));
    // World units against screen points, as the cannon always compared them.
    if (touch.x < Screen::width() && touch.y < Screen::height())
        direction = touch - CannonDir->transform().position();
    if (Cursor) {
        const Vector3 marker = touch + Vector3(0, 0, cursorDepth);
        Cursor->transform().setPosition({std::clamp(marker.x, cursorX.x, cursorX.y),
                                         std::clamp(marker.y, cursorY.x, cursorY.y), 0});
    }
    const float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    CannonDir->transform().setEulerAngles({0, 0, std::clamp(degrees, -barrelLimit, barrelLimit)});
}

// A tap made before the interval has passed waits for it; one still waiting when the level
// ends or a panel comes up is dropped.
void CannonController::fireVolley() {
    if (!gameManager || !gameManager->ShootLaser) return;
    if (!LevelScreen::levelAcceptsPlay()) {
        gameManager->ShootLaser = false;
        return;
    }
    if (Time::timeSinceLevelLoad() - currentFireTime <= timeBetweenBirdSpawn) return;
    gameManager->ShootLaser = false;
    if (!LaserPool) {
        if (!toldNoPool_) log::warning("CannonController: no pool named with '" + Poolname + "'");
        toldNoPool_ = true;
        return;
    }
    const std::array<GameObject*, 3> projectiles{
        LaserPool->GetPoolObject(), LaserPool->GetPoolObject2(), LaserPool->GetPoolObject3()};
    const std::array<GameObject*, 3> muzzles{FirePos.get(), FirePos1.get(), FirePos2.get()};
    for (std::size_t i = 0; i < projectiles.size(); ++i)
        if (projectiles[i] && muzzles[i])
            BulletScript::launch(*projectiles[i], muzzles[i]->transform());
    currentFireTime = static_cast<float>(Time::timeSinceLevelLoad());
}

}  // namespace rc
