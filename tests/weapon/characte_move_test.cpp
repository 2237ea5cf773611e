// Walking figures on small platforms: probing for ground and edges past their own parts,
// going limp, standing, stopping when killed and dying once in a death zone.
#include "weapon/characte_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/killed_enemy.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/weapon/weapon_level.h"
#include "weapon/joy_stick.h"

namespace rc::test {
namespace {

// A walker whose root sits at its hips, one unit above the platform's top at y = 0: its legs
// and a trigger zone hang below the root, right where its probes start, as a figure's parts
// and hit zones do.
std::string walker(float x, float speed = 2, bool right = true) {
    // The fixed heights matter: with the root at y = 1 the legs span y = 0 to 0.8 and just touch
    // the platform top, and the trigger zone reaches from -0.6 to 0.6. The range of 1.5 is longer
    // than the one-unit drop to the ground, so shortening it or raising the root can make a walker
    // on a platform find nothing.
    return R"({"name": "Walker", "position": [)" + std::to_string(x) + R"(, 1], "components": [
        {"class": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
        {"class": "CharacteMove", "fields": {"MoveSpeed": )" +
           std::to_string(speed) + R"(, "IsRight": )" + (right ? "true" : "false") + R"(,
          "Range": 1.5, "Thisanimator": {"ref": "anim"}}}],
      "children": [
        {"name": "Figure", "components": [
          {"class": "Animator", "id": "anim", "fields": {"controller": "enemy_stickman"}}],
         "children": [{"name": "Look"}]},
        {"name": "Legs", "position": [0, -0.6], "components": [
          {"class": "BoxCollider2D", "fields": {"size": [0.3, 0.8]}}]},
        {"name": "Zone", "position": [0, -1], "components": [
          {"class": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1.6, 1.2]}}]}]})";
}

std::string platform(float left, float right) {
    return R"({"name": "Platform", "position": [)" + std::to_string((left + right) / 2) +
           R"(, -0.5], "components": [{"class": "BoxCollider2D", "fields": {"size": [)" +
           std::to_string(right - left) + R"(, 1]}}]})";
}

// The text goes in as it is, so a caller with several objects joins them with commas itself.
std::string scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// Looks the walker up by name on each call and dereferences it unchecked, so the scene must hold
// an object named Walker that still exists. Ask again after loading another scene instead of
// keeping the reference.
CharacteMove& walkerOf(const TestWorld& t) {
    return *t.object("Walker")->getComponent<CharacteMove>();
}

// The extremes of x over the whole run show the turns, so no turning frame has to be known in
// advance.
TEST(CharacteMove, APatrolTurnsAtBothEdgesAndStaysOnItsPlatform) {
    TestWorld t;
    t.loadSceneText(scene(platform(-3, 3) + "," + walker(0)));
    // Both extremes start at the walker's own starting x of 0, so each leaves 0 only if the walker
    // really goes to that side.
    float left = 0;
    float right = 0;
    // At 60 steps a second this is 8 seconds, or 16 units at speed 2. Going to the right turn and
    // back to the left one takes about 2 + 4 = 6, so there is time for both.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        t.step();
        const float x = t.object("Walker")->transform().position().x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    EXPECT_TRUE(walkerOf(t).move);
    // The edge probe, down and ahead from the hips, loses the platform a unit before its end.
    EXPECT_GT(right, 1.8f);
    EXPECT_LT(left, -1.8f) << "it turned at the right edge and walked to the left one";
    // The turn is expected near 3 - 1 = 2. The checks at 1.8 prove that the walker gets that far,
    // and these at 2.1 that it does not go on toward the edge at 3.
    EXPECT_LT(right, 2.1f);
    EXPECT_GT(left, -2.1f);
}

// The first scene has no platform at all, so the walker's own legs and zone are the only colliders
// it could mistake for ground.
TEST(CharacteMove, WithoutGroundItGoesLimpUntilGroundComesUnderIt) {
    TestWorld t;
    t.loadSceneText(scene(walker(0)));
    t.step(3);
    auto& figure = walkerOf(t);
    EXPECT_FALSE(figure.move);
    EXPECT_FALSE(figure.Thisanimator->enabled());
    const float x = t.object("Walker")->transform().position().x;
    // Ground comes with a second scene that brings its own walker at x = 0, so the walker is
    // looked up again below and figure is not used any more. Half a second at speed 2 is about one
    // unit, well past the x noted from the limp one.
    t.loadSceneText(scene(platform(-3, 3) + "," + walker(0)));
    t.step(30);
    EXPECT_TRUE(walkerOf(t).move);
    EXPECT_GT(t.object("Walker")->transform().position().x, x);
}

TEST(CharacteMove, AStandingFigureStandsButStillTurnsItsProbeAtAnEdge) {
    TestWorld t;
    // At 45 degrees down from a height of 1 the probe meets ground level at x = 1, beyond the
    // platform's end at 0.5. Turned round it meets it at x = -1, which the platform covers, so the
    // figure has no cause to turn back.
    t.loadSceneText(scene(platform(-3, 0.5f) + "," + walker(0, 0)));
    t.step(3);
    auto& figure = walkerOf(t);
    EXPECT_TRUE(figure.Thisanimator->getBool("stand"));
    // An exact comparison is right here: at speed 0 nothing may shift the root, not even while the
    // probe turns.
    EXPECT_EQ(t.object("Walker")->transform().position().x, 0);
    EXPECT_FALSE(figure.IsRight) << "the edge is under its probe";
    EXPECT_FLOAT_EQ(figure.GroundCheck2.x, -1);
}

// Only the flag is cleared, without marking the figure as killed or counting it down, so the test
// shows that the flag alone is enough to stop it.
TEST(CharacteMove, AKilledFigureStopsWalkingAndProbingAtOnce) {
    TestWorld t;
    t.loadSceneText(scene(platform(-3, 3) + "," + walker(0)));
    t.step(10);
    walkerOf(t).walkableCharacter = false;
    // A copy, taken after ten steps of walking, so the later comparison is with a place other than
    // the start. Three more seconds at speed 2 would be 6 units of walking.
    const Vector3 at = t.object("Walker")->transform().position();
    const bool facing = walkerOf(t).IsRight;
    t.stepSeconds(3);
    EXPECT_EQ(t.object("Walker")->transform().position(), at);
    EXPECT_EQ(walkerOf(t).IsRight, facing);
}

// The walking enemy of the level content walks into a death zone: it is killed once, counted
// down once (so the level can still be won), and removed. One already killed by another path
// is removed without a second count.
TEST(CharacteMove, AWalkerInADeathZoneIsCountedDownOnceAndTheLevelCanBeWon) {
    const std::string zone = R"({"template": "DeathZone", "position": [4, 1], "scale": [1, 3]})";
    // The ground runs on to x = 8, past the zone at 4, so the walkers meet the zone before any
    // edge could turn them round.
    const std::string ground = platform(-2, 8);
    const auto walkerAt = [](const char* name, float x) {
        return R"({"template": "WalkingStickmanEnemy", "name": ")" + std::string(name) +
               R"(", "position": [)" + std::to_string(x) + ", 0]}";
    };
    WeaponRun run({.objects = ground + "," + zone + "," + walkerAt("Walker A", 2) + "," +
                              walkerAt("Walker B", 2.5f)});
    ASSERT_EQ(run.gm().StickManCount, 2);
    // Has to come before the world is stepped on, since the walkers must reach the zone with B
    // already marked.
    KilledEnemy::mark(*run.world.object("Walker B"));
    run.gm().StickManCount = 1;  // the path that killed it counted it
    run.world.stepSeconds(3);
    EXPECT_FALSE(run.world.object("Walker A"));
    EXPECT_FALSE(run.world.object("Walker B"));
    // Walker A takes the count from 1 to 0. Had B been counted as well it would end at -1, and a
    // repeated count could also show as a second completion below.
    EXPECT_EQ(run.gm().StickManCount, 0);
    EXPECT_EQ(run.count("complete"), 1);
    EXPECT_EQ(run.count("over"), 0);
}

TEST(InputAids, TheShooterFacesThePointerAndKeepsItsTurnOnAZeroDirection) {
    TestWorld t;
    t.loadSceneText(scene(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [
        {"class": "Camera", "fields": {"orthographicSize": 5}}]},
      {"name": "Shooter", "components": [{"class": "Player"}]})"));
    t.step();
    ASSERT_TRUE(Camera::main());
    const auto pointAt = [&](Vector2 world) {
        // The camera's screen y counts from the bottom and the pointer event's from the top, hence
        // 720 minus y on a screen 720 high.
        const Vector3 screen = Camera::main()->worldToScreenPoint(Vector3(world, 0));
        t.inject(pointerEvent(InputEvent::Kind::Move, screen.x, 720 - screen.y));
        t.step();
    };
    Transform& shooter = t.object("Shooter")->transform();
    pointAt({3, 0.5f});
    EXPECT_EQ(shooter.localScale().x, -1) << "it faces right";
    const Vector3 up = shooter.up();
    // The up axis follows the direction to the pointer: for (3, 0.5) its x is 3 / 3.04, about
    // 0.99. The mirrored scale alone would not show that the figure turned.
    EXPECT_GT(up.x, 0.9f);
    pointAt({-3, 0.5f});
    EXPECT_EQ(shooter.localScale().x, 1);
    // The pointer is now exactly on the shooter, so the direction has length zero and cannot be
    // normalized. The finite check comes first because a NaN would make the comparison after it
    // fail without saying why.
    pointAt({0, 0});
    EXPECT_TRUE(std::isfinite(shooter.up().x));
    EXPECT_LT(shooter.up().x, -0.9f) << "a pointer on the shooter keeps its last turn";
}

TEST(InputAids, AStickWithoutAreaKeepsItsDeflection) {
    TestWorld t;
    t.loadSceneText(scene(R"({"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
        {"name": "Base", "components": [
          {"class": "RectTransform", "fields": {"sizeDelta": [200, 200]}}, {"class": "Image", "id": "base"},
          {"class": "JoyStick", "fields": {"bgimage": {"ref": "base"}, "joystickimage": {"ref": "knob"}}}],
         "children": [{"name": "Knob", "components": [
          {"class": "RectTransform", "fields": {"sizeDelta": [60, 60]}}, {"class": "Image", "id": "knob"}]}]}]})"));
    auto& stick = *t.object("Base")->getComponent<JoyStick>();
    PointerEventData drag;
    // The base is 200 wide and high around the screen centre (640, 360), so the offset (50, -100)
    // over a half size of 100 gives (0.5, -1). Here y counts from the bottom.
    drag.position = Vector2(640 + 50, 360 - 100);
    stick.onDrag(drag);
    EXPECT_FLOAT_EQ(stick.inputvector3.x, 0.5f);
    EXPECT_FLOAT_EQ(stick.inputvector3.y, -1);
    // With a width of 0 the x offset of 10 has nothing to be divided by, so the 0.5 of the
    // previous drag must remain. The first drag is needed to have a value other than zero to keep.
    t.object("Base")->getComponent<RectTransform>()->sizeDelta = {0, 200};
    drag.position = Vector2(640 + 10, 360);
    stick.onDrag(drag);
    EXPECT_FLOAT_EQ(stick.inputvector3.x, 0.5f);
    EXPECT_TRUE(std::isfinite(stick.inputvector3.x));
}

}  // namespace
}  // namespace rc::test
