#pragma once
// A small level for the weapon's tests: the real interface, sound holder, level table and
// background templates, the player's figure with its gun laid out as the level content lays
// it out, the projectile pool and the four effect pools, and whatever a test adds.
//
// The figure stands at (-8, 0). Its pivot turns away from the aim point, so the three muzzles
// (1.5 in front of the pivot, the second and third 0.6 above and below) point at it. A
// projectile has mass 2 and no gravity: an impulse of 50 sends it at 25 m/s.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level/game_events.h"
#include "level/game_manager.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/physics.h"
#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"
#include "weapon/bullet_script.h"
#include "weapon/fixed_cannon.h"
#include "weapon/pool_manager.h"

namespace rc::test {

/// The fixture `path`, an object of the level, named `name` and placed at (x, y).
Json placed(std::string_view path, const std::string& name, float x, float y);

/// A stick man as the level content builds one: root (walker) / body (animator) / the hit
/// part, tagged "Enemy", two levels below the root. The root also carries the one object
/// tagged "Skeleton" by which the level controller counts its enemies.
std::string stickMan(const std::string& name, float x, float y = 0);

/// A skeleton: root (animator, walker) / bones / the hit part, tagged "Skeleton".
std::string skeleton(const std::string& name, float x, float y = 0);

/// A static box at (x, y) named `name` and tagged `tag`, with the component `extra` (JSON
/// text) when there is one.
std::string block(const std::string& name, const std::string& tag, float x, float y = 0,
                  const std::string& extra = "");

/// What a test changes in the level.
struct Setup {
    /// More scene objects, JSON objects separated by commas.
    std::string objects = {};
    int buildIndex = 5;
    /// Shots left once the level has started.
    int shots = 5;
    /// More fields of the GameManager and of the projectile pool.
    Json managerFields = Json::object();
    Json laserPoolFields = Json::object();
    /// Saved integers in place before the level's first frame.
    std::vector<std::pair<std::string, int>> saved = {};
};

/// The scene text of the weapon level (fixtures/weapon_level.json) as `setup` changes it.
std::string weaponLevel(const Setup& setup);

/// One run of the weapon level, past its first frame, with the game-wide events recorded in
/// order.
struct WeaponRun {
    TestWorld world;
    std::vector<std::string> events;

    explicit WeaponRun(const Setup& setup = {}) {
        for (const auto& [key, value] : setup.saved) SaveStore::setInt(key, value);
        world.loadSceneText(weaponLevel(setup), "Level" + std::to_string(setup.buildIndex - 2),
                            setup.buildIndex);
        // Every gun shoots the scene's projectile, also once the pool has taken it.
        InGameUI::instance->Lasers.assign(6, world.object("Laser Template"));
        GameEvents::OnGameOver.subscribe(
            [this](Object*, const EventArgs&) { events.emplace_back("over"); });
        GameEvents::OnGameComplete.subscribe(
            [this](Object*, const EventArgs&) { events.emplace_back("complete"); });
        world.step();
        gm().currentShot = setup.shots;
    }

    GameManager& gm() const { return *GameManager::instance; }
    FixedCannon& gun() const { return *FixedCannon::instance; }
    PoolManager& pool(std::string_view name) const {
        return static_cast<PoolManager&>(world.behaviour(world.object(name), "PoolManager"));
    }
    /// The projectile that the gun's first, second or third muzzle got last.
    GameObject& projectile(int muzzle = 0) const {
        PoolManager& lasers = pool("LaserPool");
        const Ref<GameObject>* picks[] = {&lasers.selected1, &lasers.selected2, &lasers.selected3};
        return **picks[muzzle];
    }
    BulletScript& bullet(int muzzle = 0) const {
        return *projectile(muzzle).getComponent<BulletScript>();
    }
    int count(std::string_view event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    /// Asks for a shot at `target` with spread `spread` and steps until the gun fires it
    /// (at most a second).
    void fire(Vector2 target, int spread = 0) {
        SaveStore::setInt(keys::flare(MainMenu::tempGunNumber), spread);
        gm().CursorPos = {target.x, target.y, 0};
        gm().ShootLaser = true;
        stepUntil([this] { return !gm().ShootLaser; }, 1);
    }
    /// Steps until `done` holds, at most `seconds`; whether it came to hold.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            world.step();
        }
        return done();
    }
};

}  // namespace rc::test
