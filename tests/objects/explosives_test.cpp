/*
 * Charges are set off next to enemies, and the tests check that each kill is counted once however
 * often or from wherever the charge is triggered. A barrel or bomb learns who is in reach from its
 * trigger zone, so a test steps the world before setting one off by hand, and a charge that has
 * seen nobody kills nobody. The enemy count and level events change inside the explosion call,
 * while objects disappear on a later step. That gap allows several calls in one frame.
 * GameManager's count, the killed mark on an enemy and the effect copies are the state compared.
 */
#include <gtest/gtest.h>

#include "level/killed_enemy.h"
#include "objects/bomber.h"
#include "objects/effect_pool.h"
#include "objects/explosive.h"
#include "objects/explosive1.h"
#include "objects/parent_bomb.h"
#include "objects/parent_explosive.h"
#include "objects/short_circuit_blast.h"
#include "objects/stick_man_obstacle.h"
#include "platform/physics.h"
#include "tests/objects/objects_level.h"

namespace rc::test {
namespace {

using Events = std::vector<std::string>;

// A scene without rules of its own for the explosives.
constexpr int plainScene = 6;

// The cast is unchecked, so the named object must carry an Explosive. The reference is good only
// until the step after Explode, when the barrel is destroyed; fetch it again or copy what is
// needed first.
Explosive& barrel(const WeaponRun& run, std::string_view name = "Barrel") {
    return static_cast<Explosive&>(run.world.behaviour(run.world.object(name), "Explosive"));
}

// One row of the barrel table: the level to build, how often to trigger the barrel, and the count
// and events expected afterwards.
struct BarrelCase {
    const char* what;
    int scene;
    /// Enemies in the level, and how many stand in the barrel's zone.
    int enemies;
    bool enemyInZone;
    /// Times the barrel is set off in one frame.
    int explodes;
    // Starting enemies less the scene's multiplier, taken once if the zone held someone. It may go
    // below zero: one enemy in scene 11 gives 1 - 2 = -1.
    int countAfter;
    Events events;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// type. Failures then show the row's words and not its raw bytes.
void PrintTo(const BarrelCase& c, std::ostream* out) {
    *out << c.what;
}

class BarrelKills : public ::testing::TestWithParam<BarrelCase> {};

// The barrel goes off once whoever sets it off, kills the enemy in its zone once, keeps the
// scene's multiplier, and completes the level once.
TEST_P(BarrelKills, CountOnceAndCompleteOnce) {
    const BarrelCase& c = GetParam();
    std::string objects = piece("barrel", "Barrel", 3, 0);
    // At 3.5 the enemy is half a unit from the barrel at 3; at -3 it is six units away and out of
    // the zone.
    objects += "," + stickMan("Enemy A", c.enemyInZone ? 3.5f : -3, 0);
    if (c.enemies > 1) objects += "," + stickMan("Enemy B", 0, 5);
    WeaponRun run({.objects = objects, .buildIndex = c.scene});
    // The zone needs a physics step to notice the enemy. Without it the barrel would have nobody
    // recorded and the blast would kill nobody.
    run.world.step();
    // No step is taken between the calls, so the barrel still exists for each lookup, as when
    // several pellets hit it in one frame.
    for (int i = 0; i < c.explodes; ++i) barrel(run).Explode();
    EXPECT_EQ(run.gm().StickManCount, c.countAfter);
    EXPECT_EQ(run.events, c.events);
    run.world.step();
    EXPECT_FALSE(run.world.object("Barrel")) << "it removes itself";
    EXPECT_EQ(effectCopies(run.world, "Spark"), 1) << "one explosion effect";
    // The enemy is marked as killed at once but stays in the scene for two seconds, so it is still
    // found here and is gone only after the further 2.1 seconds.
    EXPECT_EQ(KilledEnemy::isKilled(*run.world.object("Enemy A")), c.enemyInZone);
    run.world.stepSeconds(2.1);
    EXPECT_EQ(run.world.object("Enemy A") == nullptr, c.enemyInZone);
}

// Two triggers with two enemies give 2 - 1 = 1 and no victory. In scene 11 one kill counts double,
// so 2 - 2 = 0 completes the level, and three triggers with one enemy still subtract just once and
// complete once.
INSTANTIATE_TEST_SUITE_P(
    Explosive, BarrelKills,
    ::testing::Values(BarrelCase{"nobody in reach", plainScene, 1, false, 1, 1, {}},
                      BarrelCase{"the last enemy", plainScene, 1, true, 1, 0, {"complete"}},
                      BarrelCase{"two shots of a spread", plainScene, 2, true, 2, 1, {}},
                      BarrelCase{"scene 11 counts two", 11, 2, true, 1, 0, {"complete"}},
                      BarrelCase{"scene 11, twice over", 11, 1, true, 3, -1, {"complete"}}));

TEST(Explosive, TwoEnemiesInTheZoneAndOneLeavingLeaveNoneRecorded) {
    WeaponRun run({.objects = piece("barrel", "Barrel", 3, 0) + "," + stickMan("Enemy A", 3.5, 0) +
                              "," + stickMan("Enemy B", 2.5, 0),
                   .buildIndex = plainScene});
    run.world.step();
    // The zone remembers a body part of one enemy, not a list, even with one enemy on either side
    // of the barrel.
    EXPECT_EQ(barrel(run).stickmans->name(), "Stickman Chest");
    run.world.object("Enemy A")->transform().setPosition({9, 0, 0});
    // Moving the transform is not enough by itself; physics must run before the zone learns that
    // the enemy has left.
    run.world.step(2);
    EXPECT_FALSE(barrel(run).stickmans);
    barrel(run).Explode();
    // Enemy A's departure cleared the single record while Enemy B stood still at 2.5, so the blast
    // found nobody and both enemies remain counted.
    EXPECT_EQ(run.gm().StickManCount, 2);
}

// The enemy stays two seconds after the blast; a shot's recount by tag must not see it.
TEST(Explosive, AShotAfterTheBlastRecountsWithoutTheEnemyItKilled) {
    // The barrel and its victim are up at y = 5, which leaves Enemy B at the origin for the
    // horizontal shot alone.
    WeaponRun run({.objects = piece("barrel", "Barrel", 3, 5) + "," + stickMan("Enemy A", 3.5, 5) +
                              "," + stickMan("Enemy B", 0, 0),
                   .buildIndex = plainScene});
    run.world.step();
    barrel(run).Explode();
    EXPECT_EQ(run.gm().StickManCount, 1);
    run.fire({10, 0});
    run.stepUntil([&] { return !run.projectile().activeSelf(); }, 1);
    EXPECT_TRUE(run.world.object("Enemy A")) << "still falling";
    // Enemy A is dead but its object is still present. A recount that included it would give 1
    // here and the level would not be won.
    EXPECT_EQ(run.gm().StickManCount, 0);
    EXPECT_EQ(run.count("complete"), 2) << "the shot's kill and its end";
    EXPECT_EQ(run.count("over"), 0);
}

TEST(Explosive, Scene69ShowsTheEffectASecondLaterWhereTheBarrelStood) {
    WeaponRun run({.objects = piece("barrel", "Barrel", 3, 0, R"({"rotation": 30})") + "," +
                              stickMan("Enemy A", 3.5, 0),
                   .buildIndex = 69});
    run.world.step();
    // Position and angle are copied out now, because the barrel is gone a full second before the
    // effect can be compared with it.
    const Vector3 stood = run.world.object("Barrel")->transform().position();
    const float turned = run.world.object("Barrel")->transform().eulerAngles().z;
    barrel(run).Explode();
    run.world.step();
    EXPECT_FALSE(run.world.object("Barrel"));
    // A copy that is missing and one that exists but is still switched off both count as not
    // shown.
    const auto shown = [&] {
        GameObject* effect = effectCopy(run.world, "Spark");
        return effect && effect->activeSelf();
    };
    // The two waits, 0.9 and then 0.2 more, bracket the one-second delay: hidden shortly before it
    // and visible shortly after.
    run.world.stepSeconds(0.9);
    EXPECT_FALSE(shown());
    run.world.stepSeconds(0.2);
    ASSERT_TRUE(shown());
    const Transform& effect = effectCopy(run.world, "Spark")->transform();
    EXPECT_NEAR(effect.position().x, stood.x, 1e-4);
    EXPECT_NEAR(effect.position().y, stood.y, 1e-4);
    EXPECT_NEAR(turned, 30, 5) << "as placed, give or take the push of the enemy beside it";
    // The effect is held closely to the angle the barrel really had, not to 30, since physics may
    // have turned the barrel a little in the first step.
    EXPECT_NEAR(effect.eulerAngles().z, turned, 1e-3);
}

TEST(Explosive, AClayBallInReachIsThrown) {
    // Without gravity the ball stays one unit from the barrel, inside its reach, until the blast.
    // The enemy is up at y = 5, so the count of 1 shows that throwing the ball is not taken for a
    // kill.
    const std::string ball = R"({"name": "ClayBall", "position": [2, 0], "components": [
        {"class": "Rigidbody2D", "fields": {"gravityScale": 0}},
        {"class": "CircleCollider2D", "fields": {"radius": 0.3}},
        {"class": "StickManObstacle"}]})";
    WeaponRun run(
        {.objects = piece("barrel", "Barrel", 3, 0) + "," + ball + "," + stickMan("Enemy A", 0, 5),
         .buildIndex = plainScene});
    run.world.step();
    barrel(run).Explode();
    EXPECT_TRUE(
        run.world.field<bool>(run.world.object("ClayBall"), "StickManObstacle", "thisthrow"));
    EXPECT_EQ(run.gm().StickManCount, 1);
}

TEST(Explosive, TheLatestBarrelIsTheInstanceAndAnswersGoneOnceItIs) {
    WeaponRun run({.objects = piece("barrel", "Barrel", 3, 0) + "," + piece("barrel", "Late", 3, 4),
                   .buildIndex = plainScene});
    ASSERT_TRUE(Explosive::instance);
    // Both barrels exist and the one loaded later has replaced the first as the instance.
    EXPECT_EQ(&Explosive::instance->gameObject(), run.world.object("Late"));
    Explosive::instance->Explode();
    run.world.step();
    // The instance empties when its barrel is destroyed and does not fall back to the first
    // barrel, which was not set off.
    EXPECT_FALSE(Explosive::instance);
}

// A barrel set off where no level runs: the enemy is still taken once, and nothing breaks.
TEST(Explosive, OutsideALevelTheEnemyIsStillMarkedOnce) {
    // A bare TestWorld is used in place of WeaponRun, so no level is set up around the barrel. The
    // effect templates have to be supplied in the scene text for that reason.
    TestWorld world;
    world.loadSceneText(R"({"objects": [{"name": "Templates", "active": false, "children": [
        {"name": "Spark"}, {"name": "Blood"}]},)" +
                        piece("barrel", "Barrel", 0, 0) + "," + stickMan("Enemy A", 0.5, 0) + "]}");
    world.step(3);
    auto& charge = static_cast<Explosive&>(world.behaviour(world.object("Barrel"), "Explosive"));
    charge.Explode();
    EXPECT_TRUE(KilledEnemy::isKilled(*world.object("Enemy A")));
    EXPECT_TRUE(world.logContains("outside a level"));
    world.step();
    EXPECT_FALSE(world.object("Barrel"));
}

// An enemy whose hit part hangs right under its top object: that top object stands for its
// root, so the enemy is still counted once and removed, and the content is told once.
TEST(Explosive, AnEnemyPartWithoutAGrandparentStillCountsOnce) {
    // The tagged part is a direct child of the enemy's top object, so climbing two parents from it
    // runs off the end of the hierarchy.
    const std::string flat = R"({"name": "Flat Enemy", "position": [3.5, 0], "children": [
        {"name": "Marker", "tag": "Skeleton"},
        {"name": "Stickman Flat", "tag": "Enemy", "components": [
            {"class": "BoxCollider2D", "fields": {"size": [0.6, 1.8]}}]}]})";
    WeaponRun run(
        {.objects = piece("barrel", "Barrel", 3, 0) + "," + flat + "," + stickMan("Enemy B", 0, 5),
         .buildIndex = plainScene});
    run.world.step();
    barrel(run).Explode();
    barrel(run).Explode();
    // Two triggers against this shape still give 2 - 1 = 1; Enemy B is out of reach.
    EXPECT_EQ(run.gm().StickManCount, 1);
    EXPECT_TRUE(KilledEnemy::isKilled(*run.world.object("Flat Enemy")));
    EXPECT_TRUE(run.world.logContains("has no grandparent"));
    run.world.stepSeconds(2.1);
    EXPECT_FALSE(run.world.object("Flat Enemy"));
}

// One row of the fuse table. The fuse is in seconds and the run in frames, sixty to the second.
struct BombCase {
    const char* what;
    int scene;
    float fuse;
    bool lit;
    /// Frames stepped, and whether the bomb has gone off after them.
    int frames;
    bool goneOff;
    /// The enemy in reach is killed (a bomb that goes off before its zone has seen anyone
    /// kills nobody).
    bool kills;
    int countAfter;
};

void PrintTo(const BombCase& c, std::ostream* out) {
    *out << c.what;
}

class BombFuses : public ::testing::TestWithParam<BombCase> {};

TEST_P(BombFuses, GoOffOnceWhenTheFuseIsSpent) {
    const BombCase& c = GetParam();
    // The piece's own bomb is reused and just these two fields are replaced, addressed by the
    // component's class name.
    const std::string fields = R"({"components": {"ParentBomb": {"fields": {"TimeToExplode": )" +
                               std::to_string(c.fuse) + R"(, "starttime": )" +
                               (c.lit ? "true" : "false") + "}}}}";
    WeaponRun run({.objects = piece("bomb", "Bomb", 3, 0, fields) + "," +
                              stickMan("Enemy A", 3.5, 0) + "," + stickMan("Enemy B", 0, 5),
                   .buildIndex = c.scene});
    run.world.step(c.frames);
    EXPECT_EQ(run.world.object("Bomb") == nullptr, c.goneOff);
    EXPECT_EQ(run.gm().StickManCount, c.countAfter);
    // Unlike a barrel's victim, this enemy does not linger: the one-second fuse is spent near
    // frame 60 and the enemy is already gone at frame 70.
    EXPECT_EQ(run.world.object("Enemy A") == nullptr, c.kills);
}

// Unlit, a two-second fuse outlasts 150 frames (2.5 s). Lit, a one-second fuse holds at 50 frames
// (0.83 s) and is spent by 70 (1.17 s). A fuse of zero goes off in the first frame even unlit,
// before the zone has seen Enemy A, so the count stays 2. Scene 44 takes two for one kill: 2 - 2 =
// 0.
INSTANTIATE_TEST_SUITE_P(
    ParentBomb, BombFuses,
    ::testing::Values(BombCase{"unlit", plainScene, 2, false, 150, false, false, 2},
                      BombCase{"spent at the start, unlit", plainScene, 0, false, 1, true, false,
                               2},
                      BombCase{"lit, not yet", plainScene, 1, true, 50, false, false, 2},
                      BombCase{"lit, burnt down", plainScene, 1, true, 70, true, true, 1},
                      BombCase{"scene 44 counts two", 44, 0.2f, true, 30, true, true, 0}));

TEST(ParentBomb, TheFuseStopsWhileTheGameIsPaused) {
    WeaponRun run({.objects = piece("bomb", "Bomb", 3, 0,
                                    R"({"components": {"ParentBomb": {"fields": {
                                        "TimeToExplode": 0.5, "starttime": true}}}})"),
                   .buildIndex = plainScene});
    // The world goes on stepping for four times the fuse's length with time stopped, so a fuse
    // that counted frames or real time would burn out here.
    run.world.setTimeScale(0);
    run.world.stepSeconds(2);
    EXPECT_TRUE(run.world.object("Bomb"));
    run.world.setTimeScale(1);
    // The whole half second is still left after the pause, and 0.6 allows a few frames over it.
    EXPECT_TRUE(stepUntilGone(run, "Bomb", 0.6));
}

TEST(Bomber, DropsOneLitBombPerRequest) {
    const std::string bomber = R"({"name": "Bomber", "position": [3, 4], "components": [
        {"class": "Bomber", "fields": {"Bombs": {"ref": "bombTemplate"},
                                       "spawnPt": {"ref": "drop"}, "removeHelpObjectsOnShoot": true,
                                       "helpObject": {"ref": "arrow"}}}],
        "children": [{"name": "Drop", "id": "drop", "position": [0, -1]},
                     {"name": "Arrow", "id": "arrow"}]})";
    // The bomb is parsed so that it can be given an id and put under an inactive parent. There it
    // serves as the source of copies and is not itself among the live bombs counted below.
    Json bombTemplate = Json::parse(piece("bomb", "Dropped Bomb", 0, 0));
    bombTemplate["id"] = "bombTemplate";
    Json templates = Json::parse(R"({"name": "Bomb Templates", "active": false})");
    templates["children"] = Json::array({bombTemplate});
    WeaponRun run({.objects = templates.dump() + "," + bomber, .buildIndex = plainScene});
    auto& dropper = static_cast<Bomber&>(run.world.behaviour(run.world.object("Bomber"), "Bomber"));
    // The request is raised again before each step, and two requests leave two bombs.
    dropper.shoot = true;
    run.world.step();
    dropper.shoot = true;
    run.world.step();
    const auto bombs = findObjectsOfType<ParentBomb>();
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_TRUE(bombs[0]->starttime);
    // The bomber is at y = 4 and the drop point one below it, so 3; the tolerance allows for the
    // little the bomb has fallen since.
    EXPECT_NEAR(bombs[0]->transform().position().y, 3, 0.1) << "at the drop point";
    EXPECT_FALSE(run.world.object("Arrow")->activeSelf());
}

TEST(ParentExplosive, TheEnemyItRemovesIsCountedOnce) {
    // The charge sits on the parent while the trigger zone is on its child, whose script passes
    // what it sees to the charge through `parents`.
    const std::string pair = R"({"name": "Barrel Pair", "position": [3, 0], "id": "pair",
        "components": [{"class": "Rigidbody2D", "fields": {"gravityScale": 0}},
                       {"class": "ParentExplosive"}],
        "children": [{"name": "Pair Zone", "components": [
            {"class": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 2}},
            {"class": "inputExplosive", "fields": {"parents": {"ref": "pairExplosive"}}}]}]})";
    Json pairObject = Json::parse(pair);
    // Index 1 is ParentExplosive because the body is listed first; reordering the components would
    // put the id on the wrong one.
    pairObject["components"][1]["id"] = "pairExplosive";
    WeaponRun run({.objects = pairObject.dump() + "," + stickMan("Enemy A", 3.5, 0) + "," +
                              piece("barrel", "Barrel", 2.5, 0),
                   .buildIndex = plainScene});
    run.world.step();
    auto& pairCharge = static_cast<ParentExplosive&>(
        run.world.behaviour(run.world.object("Barrel Pair"), "ParentExplosive"));
    // Explode works from these two records, so both are required before it is called; the step
    // above lets the zone fill them.
    ASSERT_TRUE(pairCharge.Stickman);
    ASSERT_TRUE(pairCharge.Barrels);
    EXPECT_TRUE(run.world.logContains("Stickman Chest"));
    pairCharge.Explode();
    pairCharge.Explode();
    EXPECT_EQ(run.gm().StickManCount, 0);
    EXPECT_EQ(run.events, Events{"complete"});
    EXPECT_TRUE(run.world.logContains("+++++++++++++++++++++++++++++"));
}

TEST(ShortCircuitBlast, TwoCutsInOneFrameKillOnce) {
    const std::string trap = R"({"name": "Trap", "position": [3, 0], "rotation": 90, "components": [
        {"class": "ShortCircuitBlast", "fields": {"Stickman": {"path": "Enemy A"},
            "Circuit_Wire": {"ref": "wire"}, "BloodEffect": {"path": "Templates/Blood"},
            "Explosioneffect": {"path": "Templates/Spark"}}}]},
        {"name": "Wire", "id": "wire", "tag": "Circuit"})";
    WeaponRun run(
        {.objects = trap + "," + stickMan("Enemy A", 3.5, 0) + "," + stickMan("Enemy B", 0, 5),
         .buildIndex = plainScene});
    // No step is needed first, because the trap is given its victim by path in the scene and not
    // by a zone. Both cuts come before any step can remove the trap.
    ShortCircuitBlast::instance->CutCircuitShort();
    ShortCircuitBlast::instance->CutCircuitShort();
    EXPECT_EQ(run.gm().StickManCount, 1);
    run.world.step();
    EXPECT_FALSE(run.world.object("Trap"));
    EXPECT_FALSE(run.world.object("Wire"));
    EXPECT_FALSE(run.world.object("Enemy A"));
    // The spark takes over the trap's quarter turn; the template itself is unrotated.
    EXPECT_NEAR(effectCopy(run.world, "Spark")->transform().eulerAngles().z, 90, 1e-3);
}

}  // namespace
}  // namespace rc::test
