/*
 * Small levels written as JSON text are loaded through WeaponRun, and simulated physics then
 * brings a falling or fired body against a prop. Nothing calls the props' reactions directly: each
 * test places the bodies, steps the world long enough for them to meet, and reads the result from
 * the scene objects, the in-game UI, the log or the list of level events. A destroyed object is
 * looked up as null while a switched-off one is still found, so the checks can tell the two apart.
 * Component fields are read by class and field name as text, so renaming either in the game breaks
 * these tests when they run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation.h"
#include "platform/physics.h"
#include "tests/objects/objects_level.h"
#include "weapon/bullet_script.h"

namespace rc::test {
namespace {

using Events = std::vector<std::string>;

// Levels here are loaded under this index, apart from the electric current's, which needs scene 28
// for the part of its behaviour that closes the help.
constexpr int plainScene = 6;

// A heavy block carrying the captive's catcher, dropped from `height` onto what lies below.
std::string catcher(float x, float height) {
    // The text is one object without a comma on either side, so callers add the separators. The
    // box is 0.8 high, so its lower face starts 0.4 below `height`: dropped from 2.5 it begins at
    // 2.1.
    return R"({"name": "Catcher", "position": [)" + std::to_string(x) + "," +
           std::to_string(height) + R"(], "components": [
        {"class": "Rigidbody2D", "fields": {"mass": 3}},
        {"class": "BoxCollider2D", "fields": {"size": [0.8, 0.8]}},
        {"class": "CatchPrincess"}]})";
}

TEST(CatchPrincess, ReachingTheCageLosesTheCaptiveAndTheLevelOnce) {
    // The cage and its bars both carry the Cage tag and both end at y = 1 (the cage at 0 + 1, the
    // bars at 0.9 + 0.1). The catcher therefore lands on two tagged colliders together, which is
    // what could lose the level twice.
    const std::string captive = R"({"name": "Princess", "id": "princess", "position": [3, 0],
        "children": [{"name": "Captive"}, {"name": "Freed", "active": false}]},
        {"name": "Cage", "tag": "Cage", "position": [3, 0], "components": [
            {"class": "BoxCollider2D", "fields": {"size": [2, 2]}}],
         "children": [{"name": "Cage Bars", "tag": "Cage", "position": [0, 0.9], "components": [
            {"class": "BoxCollider2D", "fields": {"size": [2, 0.2]}}]}]},
        {"name": "Aim Area 1", "id": "area1", "active": false})";
    // The enemy stands far off at (-3, 5), so the level still has someone to defeat and no victory
    // mixes with the loss. The manager's fields are tied to scene objects by their `id`, not by
    // name.
    WeaponRun run({.objects = captive + "," + catcher(3, 2.5) + "," + stickMan("Enemy", -3, 5),
                   .buildIndex = plainScene,
                   .managerFields = {{"Princess", {{"ref", "princess"}}},
                                     {"shootarea1", {{"ref", "area1"}}}}});
    run.world.stepSeconds(1);
    // Comparing the whole list catches a second "over" as well as a stray "complete".
    EXPECT_EQ(run.events, Events{"over"});
    EXPECT_FALSE(run.world.object("Princess"));
    EXPECT_FALSE(run.world.object("Cage"));
    EXPECT_TRUE(run.world.object("Aim Area 1")->activeSelf());
    EXPECT_TRUE(InGameUI::instance->fail_ad_bool);
}

TEST(CatchPrincess, ASwitchOpensTheFailurePanelUnlessTheLevelIsWon) {
    for (const bool won : {false, true}) {
        const std::string button = R"({"name": "Switch", "tag": "switch", "position": [3, 0],
            "components": [{"class": "BoxCollider2D", "fields": {"size": [2, 1]}}],
            "children": [{"name": "Switch Light", "active": false}]})";
        // The switch's top is at 0.5 and the catcher's lower face at 1.1, so it drops 0.6 and
        // lands well within the second that is stepped.
        WeaponRun run({.objects = button + "," + catcher(3, 1.5) + "," + stickMan("Enemy", -3, 5),
                       .buildIndex = plainScene});
        // Victory has to be marked before the world is stepped, because the contact that would
        // open the failure panel happens during that second.
        if (won) InGameUI::instance->completionBegun = true;
        run.world.stepSeconds(1);
        // The light comes on in both passes; only the loss depends on whether the level was
        // already won.
        EXPECT_TRUE(run.world.object("Switch Light")->activeSelf());
        EXPECT_EQ(InGameUI::instance->lost, !won) << won;
        EXPECT_EQ(InGameUI::instance->GameOverUi2->activeSelf(), !won) << won;
    }
}

TEST(CatchPrincess, TouchingABladeChargesIt) {
    const std::string blade = R"({"name": "Blade", "tag": "Obstacle", "position": [3, 0],
        "components": [{"class": "BoxCollider2D", "fields": {"size": [2, 1]}},
                       {"class": "Cutter"}]})";
    WeaponRun run({.objects = blade + "," + catcher(3, 1.5), .buildIndex = plainScene});
    run.world.stepSeconds(1);
    EXPECT_TRUE(run.world.field<bool>(run.world.object("Blade"), "Cutter", "Charge"));
}

TEST(ElectricCurrent, AFallingTriggerSwitchesTheCurrentOffAndInScene28ClosesTheHelp) {
    // Both colliders are triggers, so the falling circle passes into the current instead of
    // resting on it. It starts with its lower edge at 3.7 and the current reaches up to 1.5, which
    // leaves 2.2 to fall.
    const std::string current = R"({"name": "Current", "position": [3, 0], "components": [
        {"class": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 3]}},
        {"class": "ElectricCurrent", "fields": {"Electriceffect": {"ref": "sparks"}}}],
        "children": [{"name": "Sparks", "id": "sparks"}]},
        {"name": "Falling Trigger", "position": [3, 4], "components": [
            {"class": "Rigidbody2D"},
            {"class": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.3}}]},
        {"name": "Falling Stone", "position": [5, 0], "components": [
            {"class": "Rigidbody2D", "fields": {"gravityScale": 0}},
            {"class": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.3}}]},
        {"name": "help"})";
    WeaponRun run({.objects = current, .buildIndex = 28});
    // A tenth of a second is too short for that fall, so this shows that the sparks are on until
    // the trigger arrives and are not simply switched off at the start.
    run.world.stepSeconds(0.1);
    EXPECT_TRUE(run.world.object("Sparks")->activeSelf()) << "nothing named Trigger yet";
    run.world.stepSeconds(1);
    EXPECT_FALSE(run.world.object("Sparks")->activeSelf());
    EXPECT_FALSE(run.world.object("help"));
}

TEST(ReboundScript, AProjectileGoesBackToItsPoolAndTheRedirectorSendsOutItsCopy) {
    // The template sits under an inactive parent, so it is never live in the scene itself; what
    // the test looks for later is a copy of it.
    const std::string redirector = R"({"name": "Redirector", "position": [-3, 0], "rotation": 90,
        "components": [
            {"class": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.5, 2]}},
            {"class": "ReboundScript", "fields": {"Poolname": {"ref": "redirected"}}}]},
        {"name": "Redirect Templates", "active": false, "children": [
            {"name": "Redirected Ball", "id": "redirected"}]})";
    WeaponRun run({.objects = redirector, .buildIndex = plainScene});
    run.fire({10, 0});
    // The reference is taken before the hit and stays valid after it, because the projectile is
    // switched off for reuse and not destroyed.
    GameObject& projectile = run.projectile();
    ASSERT_TRUE(run.stepUntil([&] { return !projectile.activeSelf(); }, 0.5));
    EXPECT_FALSE(projectile.destroyPending()) << "pooled, not destroyed";
    // A flight cut short by the redirector must be taken off the shared count too, or the count
    // would stay at one with nothing in the air.
    EXPECT_EQ(BulletScript::flightsInProgress, 0);
    GameObject* copy = effectCopy(run.world, "Redirected Ball");
    ASSERT_TRUE(copy);
    // The template has no rotation of its own, so 90 is the redirector's turn.
    EXPECT_NEAR(copy->transform().eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(effectCopies(run.world, "Redirected Ball"), 1);
}

TEST(BallFalling, TheBallOnTheButtonStartsTheButtonAndTheSpikes) {
    // Both animators start disabled, so finding them enabled proves that the touch started them.
    // The ball's lower edge is at 1.7 and the button's top at 0.15.
    const std::string scene = R"({"name": "Ball", "position": [3, 2], "components": [
            {"class": "Rigidbody2D"}, {"class": "CircleCollider2D", "fields": {"radius": 0.3}},
            {"class": "BallFalling", "fields": {"AnimatedSpikes": {"ref": "spikes"}}}]},
        {"name": "Button", "tag": "Button", "position": [3, 0], "components": [
            {"class": "BoxCollider2D", "fields": {"size": [1, 0.3]}},
            {"class": "Animator", "enabled": false, "fields": {"controller": "door"}}]},
        {"name": "Spikes", "id": "spikes", "components": [
            {"class": "Animator", "enabled": false, "fields": {"controller": "door"}}]})";
    WeaponRun run({.objects = scene, .buildIndex = plainScene});
    run.world.stepSeconds(1);
    EXPECT_TRUE(run.world.object("Button")->getComponent<Animator>()->enabled());
    EXPECT_TRUE(run.world.object("Spikes")->getComponent<Animator>()->enabled());
    EXPECT_EQ(
        run.world.field<Ref<GameObject>>(run.world.object("Ball"), "BallFalling", "otherObject")
            .get(),
        run.world.object("Button"));
}

// The figure's capture marker on the platform's base lets the platform carry the figure; with
// no platform in the scene the touch is told once and changes nothing.
TEST(BaseCaptureScript, TouchingTheBasesCapturesThePlatformOrIsToldOnceWithoutOne) {
    for (const bool platform : {true, false}) {
        // Gravity and free movement are set on the marker here so that it drops onto the bases
        // beneath it.
        const std::string marker = R"({"template": "BaseCapture", "position": [3, 2],
            "components": [{"class": "Rigidbody2D", "fields": {"gravityScale": 1, "constraints": 0}}]},
            {"template": "Bases", "position": [3, 0]})";
        // The comma belongs to the optional piece, so the object list stays valid JSON when the
        // platform is left out.
        const std::string snowBase =
            platform ? R"(, {"template": "SnowBase", "position": [-3, 3]})" : "";
        WeaponRun run({.objects = marker + snowBase, .buildIndex = plainScene});
        run.world.stepSeconds(1);
        if (platform) {
            EXPECT_TRUE(
                run.world.field<bool>(run.world.object("Snow Base"), "SnowBase", "SnowBasCapture"));
            continue;
        }
        // The lines are counted rather than searched for, since a message repeated on each contact
        // or frame would also be found by a search.
        const auto told = std::count_if(
            run.world.log().begin(), run.world.log().end(), [](const std::string& line) {
                return line.find("no platform has started") != std::string::npos;
            });
        EXPECT_EQ(told, 1);
    }
}

}  // namespace
}  // namespace rc::test
