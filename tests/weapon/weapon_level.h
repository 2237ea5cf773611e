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
#include <utility>
#include <vector>

#include "level/game_events.h"
#include "level/game_manager.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/physics.h"
#include "tests/kit/test_world.h"
#include "weapon/bullet_script.h"
#include "weapon/fixed_cannon.h"
#include "weapon/pool_manager.h"

namespace rc::test {

/// A stick man as the level content builds one: root (walker) / body (animator) / the hit
/// part, tagged "Enemy", two levels below the root. The root also carries the one object
/// tagged "Skeleton" by which the level controller counts its enemies.
inline std::string stickMan(const std::string& name, float x, float y = 0) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [{"class": "CharacteMove"}], "children": [
        {"name": "Marker", "tag": "Skeleton"},
        {"name": "Body", "children": [{"name": "Stickman Chest", "tag": "Enemy",
            "components": [{"class": "BoxCollider2D", "fields": {"size": [1, 2]}}]}],
         "components": [{"class": "Animator", "fields": {"controller": "stickman"}}]}]})";
}

/// A skeleton: root (animator, walker) / bones / the hit part, tagged "Skeleton".
inline std::string skeleton(const std::string& name, float x, float y = 0) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [
        {"class": "Animator", "fields": {"controller": "stickman"}}, {"class": "CharacteMove"}],
        "children": [{"name": "Bones", "children": [{"name": "Stickman Skull", "tag": "Skeleton",
            "components": [{"class": "BoxCollider2D", "fields": {"size": [1, 2]}}]}]}]})";
}

/// A static box at (x, y) named `name` and tagged `tag`, with `extra` components.
inline std::string block(const std::string& name, const std::string& tag, float x, float y = 0,
                         const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "components": [
        {"class": "BoxCollider2D", "fields": {"size": [1, 4]}})" +
           (extra.empty() ? "" : ", " + extra) + "]}";
}

/// What a test changes in the level.
struct Setup {
    /// More scene objects, JSON objects separated by commas.
    std::string objects = {};
    int buildIndex = 5;
    /// Shots left once the level has started.
    int shots = 5;
    /// More fields of the GameManager and of the projectile pool, each starting with a comma.
    std::string managerFields = {};
    std::string laserPoolFields = {};
    /// Saved integers in place before the level's first frame.
    std::vector<std::pair<std::string, int>> saved = {};
};

inline std::string weaponLevel(const Setup& setup) {
    std::string gunModels;
    for (int gun = 1; gun <= 6; ++gun) {
        gunModels += R"(, {"name": "Gun)" + std::to_string(gun) + R"(", "id": "gun)" +
                     std::to_string(gun) + R"(", "active": false, "components": [
            {"class": "MeshRenderer", "fields": {"model": "art/gun.json"}}])";
        if (gun == 5)
            gunModels += R"(, "children": [{"name": "Stock", "id": "gun5b", "components": [
                {"class": "MeshRenderer", "fields": {"model": "art/gun.json"}}]}])";
        gunModels += "}";
    }
    std::string materials;
    for (int gun = 1; gun <= 6; ++gun)
        materials += R"(, "Mats)" + std::to_string(gun) +
                     R"(": ["art/materials/gun_steel.json", "art/materials/gun_camo.json",
                            "art/materials/gun_gold.json"])";
    std::string pools;
    for (const char* kind : {"Spark", "Blood", "Mud", "Wood"})
        pools += R"(, {"name": ")" + std::string(kind) + R"(Pool", "components": [
            {"class": "PoolManager", "fields": {"NameToAppend": ")" +
                 kind + R"(", "Templates": [{"ref": ")" + kind + R"("}, {"ref": ")" + kind +
                 R"("}, {"ref": ")" + kind + R"("}]}}]})";
    return R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"class": "Camera", "fields": {"orthographicSize": 6}}]},
        {"name": "Spawn", "tag": "Player_pos", "position": [-8, -1]},
        {"name": "Shoot"},
        {"name": "Templates", "active": false, "children": [
            {"name": "Laser Template", "id": "laser", "tag": "SceneLaser", "components": [
                {"class": "Rigidbody2D", "fields": {"mass": 2, "gravityScale": 0, "bullet": true}},
                {"class": "CircleCollider2D", "fields": {"radius": 0.2}},
                {"class": "BulletScript", "fields": {"Poolname": "Spark", "BloodPoolname": "Blood",
                    "MudPoolname": "Mud", "WoodPoolName": "Wood"}}]},
            {"name": "Spark", "id": "Spark"}, {"name": "Blood", "id": "Blood"},
            {"name": "Mud", "id": "Mud"}, {"name": "Wood", "id": "Wood"}]},
        {"name": "LaserPool", "components": [{"class": "PoolManager", "fields": {
            "NameToAppend": "Laser", "Templates": [{"ref": "laser"}, {"ref": "laser"},
            {"ref": "laser"}])" +
           setup.laserPoolFields + R"(}}]})" + pools + R"(,
        {"name": "Figure", "tag": "FixedCannon", "position": [-8, 0], "components": [
            {"class": "BoxCollider2D", "fields": {"size": [1, 2]}},
            {"class": "FixedCannon", "fields": {
                "CannonDir": {"ref": "pivot"}, "Cursor": {"ref": "cursor"},
                "FirePos": {"ref": "fire0"}, "FirePos1": {"ref": "fire1"},
                "FirePos2": {"ref": "fire2"}, "timeBetweenBirdSpawn": 0.1,
                "Poolname": "LaserPool", "pos": [{"ref": "aimStart"}, {"ref": "aimEnd"}],
                "linerend": {"ref": "line"}, "HandDirections": {"ref": "hand"},
                "FireLine": {"ref": "fireLine"}, "Gun3d": {"ref": "gun3d"},
                "GunsParentObject": {"ref": "guns"}, "PowerParticles": {"ref": "power"},
                "GPGunss": [{"ref": "gun1"}, {"ref": "gun2"}, {"ref": "gun3"}, {"ref": "gun4"},
                            {"ref": "gun5"}, {"ref": "gun5b"}, {"ref": "gun6"}])" +
           materials + R"(}}],
         "children": [
            {"name": "Head"},
            {"name": "Body", "components": [
                {"class": "Animator", "fields": {"controller": "stickman"}}]},
            {"name": "Pivot", "id": "pivot", "children": [
                {"name": "Muzzle", "id": "fire0", "position": [-1.5, 0], "rotation": 180},
                {"name": "Muzzle 1", "id": "fire1", "position": [-1.5, 0.6], "rotation": 180},
                {"name": "Muzzle 2", "id": "fire2", "position": [-1.5, -0.6], "rotation": 180},
                {"name": "Aim Start", "id": "aimStart", "position": [-1.5, 0]},
                {"name": "Aim End", "id": "aimEnd", "position": [-30, 0]}]},
            {"name": "Cursor", "id": "cursor", "children": [{"name": "Hand Target"}]},
            {"name": "Hand", "id": "hand"},
            {"name": "Gun3d", "id": "gun3d"},
            {"name": "Fire Line", "id": "fireLine", "components": [
                {"class": "LineRenderer", "id": "line"}]},
            {"name": "Power Particles", "id": "power", "active": false},
            {"name": "Guns", "id": "guns", "children": [{"name": "Hands"}, {"name": "Arm"})" +
           gunModels + R"(]}]},
        {"name": "GameManager", "components": [{"class": "GameManager", "fields": {
            "levelData": {"template": "LevelData"},
            "inGameUITemplate": {"template": "InGameUI"},
            "soundControllerTemplate": {"template": "SoundController"},
            "Backgrounds": [{"template": "Background1"}])" +
           setup.managerFields + R"(}}],
         "children": [{"name": "Holder"}, {"name": "Backdrop"}]})" +
           (setup.objects.empty() ? "" : ",\n" + setup.objects) + "]}";
}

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
