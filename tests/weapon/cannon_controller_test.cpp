#include "weapon/cannon_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/weapon/weapon_level.h"
#include "weapon/input_controller.h"

namespace rc::test {
namespace {

// The cannon rig at (-10, 0) with its own pool, an aiming area over the whole screen (so that
// only the interface can take a press from it), and an enemy out of reach so that the level
// goes on. Pointer (640, 360) is the world's origin, on the area;
// pointer events count y from the top. The figure's gun is off, as in the cannon's levels.
std::string cannonRig(const std::string& poolname = "CannonPool",
                      const std::string& limits = "[-2, 3]") {
    return R"({"name": "Shoot", "layer": 2, "components": [
        {"class": "BoxCollider2D", "fields": {"isTrigger": true, "size": [40, 20]}}]}, )" +
           stickMan("Enemy", 7, 5) + R"(,
        {"name": "CannonPool", "components": [{"class": "PoolManager", "fields": {
            "NameToAppend": "Laser", "Templates": [{"ref": "laser"}, {"ref": "laser"},
            {"ref": "laser"}]}}]},
        {"name": "Cannon", "position": [-10, 0], "components": [{"class": "CannonController",
            "fields": {"CannonPosition": {"ref": "body"}, "CannonDir": {"ref": "barrel"},
            "Cursor": {"ref": "marker"}, "FirePos": {"ref": "m0"}, "FirePos1": {"ref": "m1"},
            "FirePos2": {"ref": "m2"}, "timeBetweenBirdSpawn": 0.5, "Poolname": ")" +
           poolname + R"(", "CannonPositionLimit": )" + limits + R"(}}],
         "children": [{"name": "Cannon Body", "id": "body", "children": [
            {"name": "Cannon Barrel", "id": "barrel", "children": [
                {"name": "Muzzle", "id": "m0", "position": [1.5, 0]},
                {"name": "Muzzle 1", "id": "m1", "position": [1.5, 0.5]},
                {"name": "Muzzle 2", "id": "m2", "position": [1.5, -0.5]}]}]},
            {"name": "Marker", "id": "marker"}]})";
}

struct CannonRun : WeaponRun {
    explicit CannonRun(const Setup& setup) : WeaponRun(setup) { gun().setEnabled(false); }
};

PoolManager& cannonPool(const CannonRun& run) {
    return run.pool("CannonPool");
}

void press(CannonRun& run, Vector2 screen) {
    run.world.inject(pointerEvent(InputEvent::Kind::Down, screen.x, screen.y));
    run.world.step();
    run.world.inject(pointerEvent(InputEvent::Kind::Up, screen.x, screen.y));
    run.world.step();
}

Vector2 pauseButton() {
    const auto* rect = GameObject::find("Pause Button")->getComponent<RectTransform>();
    const Vector2 centre = rect->screenRect().center();
    return {centre.x, Screen::height() - centre.y};
}

struct PressCase {
    const char* name;
    bool ended;  ///< the level is lost before the press
    bool onPause;
    bool volley;
};

class CannonPress : public ::testing::TestWithParam<PressCase> {};

// A press fires only on the aiming area, under no button and while the level is played; the
// volley takes no shot from the level's budget.
TEST_P(CannonPress, OnlyAPressThatAimsFiresAVolley) {
    const PressCase& c = GetParam();
    CannonRun run({.objects = cannonRig(), .shots = 2});
    if (c.ended) GameEvents::raiseGameOver();
    run.world.stepSeconds(1);
    press(run, c.onPause ? pauseButton() : Vector2{640, 360});
    run.world.stepSeconds(0.2);
    EXPECT_EQ(cannonPool(run).AllObjects.size(), c.volley ? 3u : 0u);
    EXPECT_FALSE(run.gm().ShootLaser) << "nothing left waiting";
    EXPECT_EQ(run.gm().currentShot, 2);
    if (!c.volley) return;
    for (GameObject* p : {cannonPool(run).selected1.get(), cannonPool(run).selected2.get(),
                          cannonPool(run).selected3.get()})
        EXPECT_TRUE(p->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cannon, CannonPress,
                         ::testing::Values(PressCase{"on_the_aiming_area", false, false, true},
                                           PressCase{"on_the_pause_button", false, true, false},
                                           PressCase{"after_game_over", true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Whatever the touch, the barrel turns at most 50 degrees up or down.
TEST(CannonController, TheBarrelTurnsTowardTheTouchWithinFiftyDegrees) {
    struct Case {
        Vector2 screen;
        float degrees;
    };
    const Case cases[] = {
        {{640, 360}, 0}, {{1280, 0}, 16.19f}, {{0, 0}, 50}, {{0, 720}, -50}, {{640, 720}, -30.96f}};
    CannonRun run({.objects = cannonRig("CannonPool", "[0, 0]")});
    for (const Case& c : cases) {
        run.world.inject(pointerEvent(InputEvent::Kind::Move, c.screen.x, c.screen.y));
        run.world.step();
        float z = run.world.object("Cannon Barrel")->transform().eulerAngles().z;
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, c.degrees, 0.5) << c.screen.x << ", " << c.screen.y;
    }
}

// The slider moves the body within its limits.
TEST(CannonController, TheSliderMovesTheBodyBetweenItsLimits) {
    CannonRun run({.objects = cannonRig()});
    for (const auto& [slider, height] : {std::pair{0.1f, 1.f}, {0.9f, 3.f}, {-0.5f, -2.f}}) {
        InputController::Vertical = slider;
        run.world.step();
        InputController::Vertical = slider;
        GameObject::find("Cannon")->getComponent<CannonController>()->update();
        EXPECT_NEAR(run.world.object("Cannon Body")->transform().position().y, height, 1e-4)
            << slider;
    }
}

// A tap within the interval waits for it and is fired once it has passed.
TEST(CannonController, ATapBeforeTheIntervalHasPassedIsFiredWhenItHas) {
    CannonRun run({.objects = cannonRig()});
    run.world.stepSeconds(1);
    press(run, {640, 360});
    ASSERT_EQ(cannonPool(run).AllObjects.size(), 3u);
    press(run, {640, 360});
    EXPECT_EQ(cannonPool(run).AllObjects.size(), 3u) << "waits";
    run.world.stepSeconds(0.5);
    EXPECT_EQ(cannonPool(run).AllObjects.size(), 6u);
}

// A cannon whose pool is not in the scene says so once and fires nothing.
TEST(CannonController, WithoutItsPoolItSaysSoOnceAndFiresNothing) {
    CannonRun run({.objects = cannonRig("Missing Pool")});
    run.world.stepSeconds(1);
    for (int tap = 0; tap < 2; ++tap) {
        press(run, {640, 360});
        run.world.stepSeconds(0.6);
    }
    int told = 0;
    for (const std::string& line : run.world.log())
        if (line.find("CannonController") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(cannonPool(run).AllObjects.empty());
}

// The rig of the levels fires its three projectiles from its own pool, along its barrel.
TEST(CannonController, TheRigOfTheLevelsFiresItsVolleyFromItsOwnPool) {
    CannonRun run({.objects = R"({"name": "Shoot", "layer": 2, "components": [
        {"class": "BoxCollider2D", "fields": {"isTrigger": true, "size": [40, 20]}}]},
        {"template": "CannonRig", "position": [-10, 0]}, )" +
                              stickMan("Enemy", 7, 5)});
    run.world.stepSeconds(1);
    press(run, {640, 360});
    PoolManager& pool = cannonPool(run);
    ASSERT_EQ(pool.AllObjects.size(), 3u);
    for (const auto& projectile : pool.AllObjects) {
        EXPECT_TRUE(projectile->activeSelf());
        EXPECT_GT(projectile->getComponent<Rigidbody2D>()->velocity().x, 0);
    }
}

}  // namespace
}  // namespace rc::test
