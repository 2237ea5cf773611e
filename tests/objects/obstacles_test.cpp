/*
 * Checks how obstacles, blades, planks and covers react to contact, using small weapon levels
 * built from JSON text. A test sets up a WeaponRun, brings about a contact and then reads the
 * enemy count, the events or the state of components. Contacts come from the physics, through
 * overlapping objects or a real shot, or are made by hand by calling onCollisionEnter2D with the
 * fired projectile's collider. The second way needs a fire call first.
 */
#include <gtest/gtest.h>

#include <span>

#include "level/killed_enemy.h"
#include "objects/break_cover.h"
#include "objects/cutter.h"
#include "objects/stick_man_obstacle.h"
#include "objects/wood_script.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "tests/objects/objects_level.h"

namespace rc::test {
namespace {

using Events = std::vector<std::string>;

// A scene without special counting: one crushed enemy takes 1 off StickManCount here, where scenes
// 5 and 11 take 2.
constexpr int plainScene = 6;
constexpr Vector2 ahead{10, 0};

// A projectile's contact with `target`, delivered as the physics would deliver it.
template <class T>
void shotAt(const WeaponRun& run, std::string_view target) {
    // The component is looked up by T's registered name, which is what makes the cast valid. T
    // must therefore be registered, and the target must carry it.
    auto& hit = static_cast<T&>(
        run.world.behaviour(run.world.object(target), Registry::find(typeid(T))->name));
    Collision2D shot;
    // Only the collider is filled in. It belongs to the current projectile, so callers fire first.
    shot.collider = run.projectile().getComponent<Collider2D>();
    hit.onCollisionEnter2D(shot);
}

struct CrushCase {
    const char* what;
    int scene;
    // Above 1 adds Enemy B, which the obstacle does not reach.
    int enemies;
    int countAfter;
    Events events;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in CrushCase's namespace;
// failures then show the case's name instead of raw bytes.
void PrintTo(const CrushCase& c, std::ostream* out) {
    *out << c.what;
}

class Crushes : public ::testing::TestWithParam<CrushCase> {};

// The obstacle lands on the head and the body of one enemy in the same step.
TEST_P(Crushes, AnEnemyCountsOnceWhateverPartsTheObstacleTouches) {
    const CrushCase& c = GetParam();
    // The obstacle starts at height 0.9 straight over Enemy A, so three steps are enough for the
    // contact, while Enemy B is six units to the left.
    std::string objects = piece("obstacle", "Obstacle", 3, 0.9f) + "," +
                          placed("objects/two_part_enemy", "Enemy A", 3, 0).dump();
    if (c.enemies > 1) objects += "," + stickMan("Enemy B", -3, 5);
    WeaponRun run({.objects = objects, .buildIndex = c.scene});
    run.world.step(3);
    EXPECT_FALSE(run.world.object("Enemy A"));
    EXPECT_EQ(run.gm().StickManCount, c.countAfter);
    EXPECT_EQ(run.events, c.events);
    // Two touched parts give one burst of blood: the second contact must neither spawn another
    // copy nor lower the count again.
    EXPECT_EQ(effectCopies(run.world, "Blood"), 1);
}

// The count starts at the number of enemies. 2 - 1 = 1 leaves the level open, while 1 - 1 = 0, 1 -
// 2 = -1 and 2 - 2 = 0 all complete it, so completion must not wait for exactly 0.
INSTANTIATE_TEST_SUITE_P(
    StickManObstacle, Crushes,
    ::testing::Values(CrushCase{"one of two", plainScene, 2, 1, {}},
                      CrushCase{"the last, to exactly 0", plainScene, 1, 0, {"complete"}},
                      CrushCase{"scene 5 counts two, below 0", 5, 1, -1, {"complete"}},
                      CrushCase{"scene 11 counts two", 11, 2, 0, {"complete"}}));

TEST(StickManObstacle, APlankPushLastsHalfASecondAndAShotHidesItsWood) {
    // The patch points `wood` at a child that it adds itself, matched through the id "plank".
    const std::string obstacle = piece("obstacle", "Obstacle left", 3, 0, R"({
        "components": {"StickManObstacle": {"fields": {"wood": {"ref": "plank"}}}},
        "children": [{"name": "Plank", "id": "plank"}]})");
    WeaponRun run({.objects = obstacle, .buildIndex = plainScene});
    auto& heavy = static_cast<StickManObstacle&>(
        run.world.behaviour(run.world.object("Obstacle left"), "StickManObstacle"));
    EXPECT_EQ(StickManObstacle::ins.get(), &heavy);
    heavy.throw_Left = true;
    // The two waits bracket the half second: still pushed at 0.45 s, released by 0.55 s.
    run.world.stepSeconds(0.45);
    EXPECT_TRUE(heavy.throw_Left);
    run.world.stepSeconds(0.1);
    EXPECT_FALSE(heavy.throw_Left);
    EXPECT_LT(heavy.getComponent<Rigidbody2D>()->velocity().x, 0);
    EXPECT_EQ(heavy.getComponent<Rigidbody2D>()->gravityScale(), 5);

    run.fire({10, 8});
    shotAt<StickManObstacle>(run, "Obstacle left");
    EXPECT_FALSE(run.world.object("Plank")->activeSelf());
}

TEST(Cutter, ABladeCutsAnEnemyOnceAndRemovesItAfterThreeSeconds) {
    // Without gravity the blade does not fall, and its collider, 3 high around 0.9, spans -0.6 to
    // 2.4 at the enemy's own x.
    const std::string blade = R"({"name": "Cutter", "position": [3, 0.9], "components": [
        {"class": "Rigidbody2D", "fields": {"gravityScale": 0}},
        {"class": "BoxCollider2D", "fields": {"size": [0.2, 3]}},
        {"class": "Cutter", "fields": {"bloodeffect": {"path": "Templates/Blood"},
                                       "forcedirection": [1, 0], "force": 20}}]})";
    WeaponRun run({.objects = blade + "," +
                              placed("objects/two_part_enemy", "Enemy A", 3, 0).dump() + "," +
                              stickMan("Enemy B", -3, 5),
                   .buildIndex = plainScene});
    // The cut counts at once, but the body stays in the level, no longer walking, until its three
    // seconds are over.
    run.world.step(2);
    EXPECT_EQ(run.gm().StickManCount, 1);
    EXPECT_TRUE(run.events.empty());
    GameObject* enemy = run.world.object("Enemy A");
    ASSERT_TRUE(enemy);
    EXPECT_FALSE(run.world.field<bool>(enemy, "CharacteMove", "walkableCharacter"));
    run.world.stepSeconds(3.1);
    EXPECT_FALSE(run.world.object("Enemy A"));

    auto& cutter = static_cast<Cutter&>(run.world.behaviour(run.world.object("Cutter"), "Cutter"));
    const float before = cutter.transform().position().x;
    cutter.Charge = true;
    run.world.stepSeconds(0.5);
    EXPECT_GT(cutter.transform().position().x, before + 0.1f) << "pushed along its course";
}

TEST(WoodScript, APlankTakesOneStagePerShotAndStaysAtItsLast) {
    const std::string plank = R"({"name": "Plank", "position": [-3, 0], "components": [
        {"class": "BoxCollider2D", "fields": {"size": [0.5, 4]}},
        {"class": "SpriteRenderer", "fields": {"sprite": "art/wood_plank.json"}},
        {"class": "WoodScript", "fields": {"BrokenSprite": ["art/crate.json", "art/coin.json",
                                                             "art/rope_piece.json"]}}]})";
    WeaponRun run({.objects = plank, .buildIndex = plainScene, .shots = 9});
    const auto& look = *run.world.object("Plank")->getComponent<SpriteRenderer>();
    // Four hits against three sprites: the last entry repeats because the fourth hit must leave
    // the final sprite in place, with `condition` resting at 3.
    const char* stages[] = {"art/crate.json", "art/coin.json", "art/rope_piece.json",
                            "art/rope_piece.json"};
    run.fire(ahead);
    run.stepUntil([&] { return look.sprite.path == stages[0]; }, 0.5);
    EXPECT_EQ(look.sprite.path, stages[0]) << "a real shot";
    // The first hit went through the physics; the others are delivered by hand with the projectile
    // already fired.
    for (const char* stage : std::span(stages).subspan(1)) {
        shotAt<WoodScript>(run, "Plank");
        EXPECT_EQ(look.sprite.path, stage);
    }
    EXPECT_EQ(run.world.field<int>(run.world.object("Plank"), "WoodScript", "condition"), 3);
}

// The slab's clips follow the plank hits, and a restart of the level starts the cycle again.
TEST(WoodScript, InScene66TheSlabCyclesAndARestartStartsAfresh) {
    // This plank has no collider, so a flying shot cannot touch it and the hits below come from
    // the lambda alone.
    const std::string objects = R"({"name": "Plank", "components": [
        {"class": "WoodScript", "fields": {"BrokenSprite": ["art/crate.json", "art/coin.json",
                                                             "art/crate.json", "art/coin.json"]}}]},
        {"name": "Slab", "components": [{"class": "Animator", "fields": {"controller": "slab"}}]})";
    WeaponRun run({.objects = objects, .buildIndex = 66});
    const auto hit = [&] {
        auto& plank =
            static_cast<WoodScript&>(run.world.behaviour(run.world.object("Plank"), "WoodScript"));
        Collision2D shot;
        shot.collider = run.projectile().getComponent<Collider2D>();
        plank.onCollisionEnter2D(shot);
        const auto& slab = *run.world.object("Slab")->getComponent<Animator>();
        return std::pair{slab.getBool("firstClip"), slab.getBool("2ndClip")};
    };
    run.fire({10, 8});
    EXPECT_EQ(hit(), std::pair(true, false));
    EXPECT_EQ(hit(), std::pair(false, true));
    // The third hit clears the counter but leaves the clips as the second one set them; the fourth
    // counts from 0 to 1 again.
    EXPECT_EQ(hit(), std::pair(false, true)) << "the reset";
    EXPECT_EQ(WoodScript::counter, 0);
    hit();
    EXPECT_EQ(WoodScript::counter, 1);

    // The counter is static, so replacing the plank object would not by itself bring it back from
    // 1 to 0.
    run.world.loadSceneText(weaponLevel({.objects = objects, .buildIndex = 66}), "Level64", 66);
    EXPECT_EQ(WoodScript::counter, 0);
}

TEST(BreakCover, ACoverBreaksOnceAndLetsShotsThroughAFifthOfASecondLater) {
    // Hit Cover starts inactive with its sound disabled, so finding both on afterwards proves that
    // the break switched them.
    const std::string cover = R"({"name": "Cover", "position": [-3, 0], "components": [
        {"class": "BoxCollider2D", "fields": {"size": [0.5, 4]}},
        {"class": "BreakCover", "fields": {"HitCover": {"ref": "hit"}, "SimpleCover": {"ref": "whole"},
                                           "Shield": {"ref": "shield"}}}],
        "children": [
            {"name": "Hit Cover", "id": "hit", "active": false, "components": [
                {"class": "BoxCollider2D", "fields": {"size": [0.5, 4]}},
                {"class": "AudioSource", "enabled": false, "fields": {"clip": "wood_break"}}]},
            {"name": "Whole Cover", "id": "whole"},
            {"name": "Shield", "id": "shield", "components": [
                {"class": "BoxCollider2D", "fields": {"size": [0.5, 4]}}]}]})";
    WeaponRun run({.objects = cover, .buildIndex = plainScene});
    run.fire(ahead);
    // The projectile going inactive marks the contact. The checks after it run without another
    // step, so they see the cover before the delayed part.
    ASSERT_TRUE(run.stepUntil([&] { return !run.projectile().activeSelf(); }, 0.5));
    EXPECT_TRUE(run.world.object("Hit Cover")->activeSelf());
    EXPECT_FALSE(run.world.object("Whole Cover")->activeSelf());
    EXPECT_TRUE(run.world.object("Hit Cover")->getComponent<AudioSource>()->enabled());
    EXPECT_TRUE(run.world.object("Shield")->getComponent<BoxCollider2D>()->enabled());
    // Just past the fifth of a second, when the colliders of Shield and Hit Cover go off and stop
    // blocking shots.
    run.world.stepSeconds(0.25);
    EXPECT_FALSE(run.world.object("Shield")->getComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(run.world.object("Hit Cover")->getComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(BreakCover::instance->gameObject().name(), "Cover");
}

}  // namespace
}  // namespace rc::test
