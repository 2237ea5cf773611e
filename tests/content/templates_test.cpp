// The gameplay templates of the content folder, loaded as the game loads them: the counting
// and hierarchy rules that the level code relies on, and a real shot through them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "level/game_manager.h"
#include "level/level_data.h"
#include "level/save_keys.h"
#include "level/sound_controller.h"
#include "menu/main_menu.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "tests/kit/test_world.h"
#include "weapon/bullet_script.h"
#include "weapon/fixed_cannon.h"
#include "weapon/pool_manager.h"

namespace rc {
namespace {

// Load errors become test failures here, so callers need only check for null, which means that the
// template could not be loaded.
GameObject* spawn(test::TestWorld& world, const std::string& name) {
    ContentErrors errors;
    const GameObject* original = world.content().templateRoot(name, errors, "test", "");
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    return original ? GameObject::instantiate(original) : nullptr;
}

// Goes depth first, each parent before its children, and includes inactive objects since it asks
// for nothing but the child list. The callback must not add or remove children, as the loop walks
// them by index.
void visit(GameObject& object, const std::function<void(GameObject&)>& f) {
    f(object);
    for (int i = 0; i < object.transform().childCount(); ++i)
        visit(object.transform().getChild(i)->gameObject(), f);
}

// The root itself is included in the search.
std::vector<GameObject*> tagged(GameObject& root, const std::string& tag) {
    std::vector<GameObject*> found;
    visit(root, [&](GameObject& o) {
        if (o.tag() == tag) found.push_back(&o);
    });
    return found;
}

GameObject& child(GameObject& object, int index) {
    return object.transform().getChild(index)->gameObject();
}

Vector2 planar(const Vector3& v) {
    return {v.x, v.y};
}

// The factor turns radians into degrees, so (1, 0) and (0, 1) give 90. Neither vector may be zero,
// since it could not be normalized.
float angleBetween(Vector2 a, Vector2 b) {
    return std::acos(glm::dot(glm::normalize(a), glm::normalize(b))) * 57.29578f;
}

TEST(Templates, EveryGameplayTemplateBuilds) {
    const char* names[] = {
        "SoundController", "LevelData",   "characters_new", "Background1",  "Background2",
        "Background3",     "Background4", "PlayerFigure",   "Laser1",       "Laser2",
        "Laser3",          "Laser4",      "Laser5",         "Laser6",       "LaserPool",
        "SparkPool",       "BloodPool",   "MudPool",        "WoodPool",     "Spark",
        "BloodSplash",     "MudSplash",   "WoodSplinters",  "BloodEffect",  "StickmanEnemy",
        "SkeletonEnemy",   "SteelBlock",  "WoodPlank",      "MudGround",    "BouncyPad",
        "RopePiece",       "PowerOrb",    "MudBlock",       "ShatterGlass", "TreasureBox",
        "PlayerPos",       "ShootArea"};
    test::TestWorld world;
    for (const char* name : names) {
        // A fresh list per name ties each error to the template just loaded. The templates are
        // only built here, not instantiated.
        ContentErrors errors;
        EXPECT_NE(world.content().templateRoot(name, errors, "test", ""), nullptr) << name;
        for (const auto& e : errors) ADD_FAILURE() << e.text();
    }
}

// The level counts one enemy per "Skeleton" tag at the start and re-counts by the tag of the
// part a projectile hits; that part sits two levels below the enemy's root.
TEST(EnemyTemplates, EachEnemyCountsOnceAndIsHitTwoLevelsBelowItsRoot) {
    // `hitTag` is the tag of the part that projectiles hit, `enemyTags` the number of "Enemy" tags
    // expected below the root, and `animatorOnRoot` tells whether the Animator sits on the root or
    // on the part one level below it.
    struct Case {
        const char* name;
        const char* hitTag;
        std::size_t enemyTags;
        bool animatorOnRoot;
        std::vector<const char*> bools;
    };
    // The two enemies are tagged differently. On the first, the hit part is tagged "Enemy" and
    // another object carries the one "Skeleton" tag; on the second, the hit part carries
    // "Skeleton" itself and no "Enemy" tag exists.
    const Case cases[] = {
        {"StickmanEnemy", "Enemy", 1, false, {"ISRight", "death"}},
        {"SkeletonEnemy", "Skeleton", 0, true, {"death"}},
    };
    for (const auto& c : cases) {
        test::TestWorld world;
        GameObject* root = spawn(world, c.name);
        ASSERT_NE(root, nullptr) << c.name;
        // One enemy must add exactly one to the level's count. A second "Skeleton" tag in the
        // template would make the level wait for an enemy that is not there.
        EXPECT_EQ(tagged(*root, "Skeleton").size(), 1u) << c.name;
        EXPECT_EQ(tagged(*root, "Enemy").size(), c.enemyTags) << c.name;

        const auto hits = tagged(*root, c.hitTag);
        // This has to be an assertion, because the next line takes the first element.
        ASSERT_EQ(hits.size(), 1u) << c.name;
        GameObject& hit = *hits[0];
        const Collider2D* body = hit.getComponent<Collider2D>();
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_FALSE(body->isTrigger()) << c.name;
        EXPECT_NE(hit.name().find("Stickman"), std::string::npos) << c.name << " touches the gun";
        // Together with the line below this fixes the depth: hit object, then this part, then the
        // root.
        GameObject& part = hit.transform().parent()->gameObject();
        EXPECT_EQ(part.transform().parent(), &root->transform()) << c.name;

        Animator* animator = (c.animatorOnRoot ? *root : part).getComponent<Animator>();
        ASSERT_NE(animator, nullptr) << c.name;
        for (const char* b : c.bools) {
            // The value is written and read back to show that the parameter exists. An unknown
            // name would also show in the log, which is searched for "has no" after the loop.
            animator->setBool(b, true);
            EXPECT_TRUE(animator->getBool(b)) << c.name << " " << b;
        }
        if (!c.animatorOnRoot) animator->setTrigger("dead");
        EXPECT_FALSE(world.logContains("has no")) << c.name;

        // Everything else that collides is a zone: a trigger that aim rays pass through.
        visit(*root, [&](GameObject& o) {
            const Collider2D* collider = o.getComponent<Collider2D>();
            // The hit body is the one solid collider and is left out; objects without a collider
            // have nothing to check.
            if (&o == &hit || !collider) return;
            EXPECT_TRUE(collider->isTrigger()) << c.name << " " << o.name();
            // The layer matters as much as the trigger flag: a zone on another layer could end the
            // aim line before it reaches the body.
            EXPECT_EQ(o.layer(), Physics2D::ignoreRaycastLayer) << c.name << " " << o.name();
        });
    }
}

TEST(EnemyTemplates, ASceneGivesASecondEnemyTheZoneTagsOfSlotTwo) {
    test::TestWorld world;
    // Only Enemy B overrides the tags of its zones. Enemy A keeps those of the template, MissHit,
    // HeadShot1 and BodyHit, so each of the six tags must be found exactly once.
    world.loadSceneText(R"({"objects": [
        {"template": "StickmanEnemy", "name": "Enemy A", "position": [2, 0]},
        {"template": "StickmanEnemy", "name": "Enemy B", "position": [5, 0], "overrides": [
            {"path": "MissHit", "tag": "MissHit2"},
            {"path": "HeadShot", "tag": "HeadShot2"},
            {"path": "BodyHit", "tag": "BodyHit2"}]}]})");
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Skeleton").size(), 2u);
    for (const char* tag : {"MissHit", "HeadShot1", "BodyHit", "MissHit2", "HeadShot2", "BodyHit2"})
        EXPECT_EQ(GameObject::findGameObjectsWithTag(tag).size(), 1u) << tag;
    // A count alone would not notice swapped owners, so this checks that the renamed zone belongs
    // to the second enemy.
    EXPECT_EQ(GameObject::findWithTag("HeadShot2")->transform().parent()->gameObject().name(),
              "Enemy B");
}

// A small level of the real templates: the figure on the left, one enemy on the right.
struct Level {
    // These repeat the enemy's position [3, -3] in the scene text below, and the two must change
    // together because the tests aim by these numbers.
    static constexpr float groundY = -3, enemyX = 3;
    test::TestWorld world;

    Level() {
        // The scene brings the camera, the manager with its templates, the figure, every effect
        // pool and the shoot area, since a shot passes through all of these. The figure at x = -6
        // faces the enemy at x = 3 with nothing placed between them.
        world.loadSceneText(R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"class": "Camera", "fields": {"orthographicSize": 5}}]},
            {"name": "GameManager", "components": [{"class": "GameManager", "fields": {
                "levelData": {"template": "LevelData"},
                "inGameUITemplate": {"template": "InGameUI"},
                "soundControllerTemplate": {"template": "SoundController"},
                "Backgrounds": [{"template": "Background1"}]}}],
             "children": [{"name": "Holder"}, {"name": "Backdrop"}]},
            {"template": "PlayerFigure", "position": [-6, -3]},
            {"template": "LaserPool"}, {"template": "SparkPool"}, {"template": "BloodPool"},
            {"template": "MudPool"}, {"template": "WoodPool"},
            {"template": "ShootArea"},
            {"template": "StickmanEnemy", "position": [3, -3]}]})",
                            "Level3", 5);
        // One frame runs before any test reads the manager, the gun or the enemy count.
        world.step();
    }
    // The accessors below look their object up anew on each call and dereference it unchecked, so
    // they may be used only while the level and the figure exist.
    GameManager& manager() const { return *GameManager::instance; }
    GameObject& figure() const { return *GameObject::findWithTag("FixedCannon"); }
    FixedCannon& gun() const { return *figure().getComponent<FixedCannon>(); }
    Vector2 shoulder() const { return planar(gun().CannonDir->transform().position()); }
    // Sets the aim point directly in world coordinates, so no touch or camera conversion is
    // involved.
    void aimAt(Vector2 point) {
        manager().CursorPos = {point.x, point.y, 0};
        // The aim line starts where the muzzle was a frame ago.
        world.step(2);
    }
};

TEST(PlayerFigure, HoldsHeadBodyAndTheSixGunsWhereTheLevelCodeLooks) {
    Level level;
    GameObject& figure = level.figure();
    // Children are checked by index, since their order in the template is part of what the level
    // code relies on.
    EXPECT_EQ(child(figure, 0).name(), "Head");
    EXPECT_NE(child(figure, 1).getComponent<Animator>(), nullptr);
    EXPECT_EQ(level.manager().StickManCount, 1);

    Transform& guns = level.gun().GunsParentObject->transform();
    // Two other children come before the six guns, which is why gun g stands at index g + 2 in the
    // loop.
    ASSERT_EQ(guns.childCount(), 8);
    for (int g = 0; g < 6; ++g) {
        GameObject& model = child(*level.gun().GunsParentObject, g + 2);
        // Only the first gun is shown at the start.
        EXPECT_EQ(model.activeSelf(), g == 0) << "gun " << g + 1;
        int meshes = 0;
        visit(model, [&](GameObject& o) { meshes += o.getComponent<MeshRenderer>() ? 1 : 0; });
        // The fifth gun is made of two meshes and the others of one.
        EXPECT_EQ(meshes, g == 4 ? 2 : 1) << "gun " << g + 1;
    }
    // Seven matches the meshes counted above: five guns with one and the fifth with two.
    EXPECT_EQ(level.gun().GPGunss.size(), 7u);
    for (const auto& model : level.gun().GPGunss)
        EXPECT_NE(model->getComponent<MeshRenderer>(), nullptr);
}

TEST(PlayerFigure, ArmGunAndMuzzlesFaceTheAimPointAndTheLineStopsAtTheBodyNotItsZones) {
    Level level;
    // The target is (3, -2.2), a point 0.8 above the enemy's feet and so on its body.
    const Vector2 target{Level::enemyX, Level::groundY + 0.8f};
    level.aimAt(target);
    const Vector2 aim = target - level.shoulder();
    const FixedCannon& gun = level.gun();
    const GameObject* arm = &child(*gun.HandDirections, 0);
    const GameObject* model = &child(*gun.GunsParentObject, 2);
    // The arm, the gun model and all three muzzles must turn together. A single one left behind
    // would send its shots off the drawn aim line.
    const GameObject* facing[] = {arm, model, gun.FirePos.get(), gun.FirePos1.get(),
                                  gun.FirePos2.get()};
    // Directions may be off by up to 10 degrees, while the line from the shoulder to the main
    // muzzle, checked next, must agree with the aim within 1 degree.
    for (const GameObject* o : facing)
        EXPECT_LT(angleBetween(planar(o->transform().right()), aim), 10) << o->name();
    EXPECT_LT(angleBetween(planar(gun.FirePos->transform().position()) - level.shoulder(), aim), 1);
    // A gun turned by half a circle and mirrored would still point at the target, so the up
    // direction is checked separately.
    EXPECT_GT(child(*gun.HandDirections, 0).transform().up().y, 0) << "the gun is not upside down";

    // Point 1 is the far end of the line. It must lie between x = 2.6 and x = 3, that is at the
    // near side of the body; a line stopped by one of the zones around it would end further left.
    const Vector3 end = gun.linerend->getPosition(1);
    EXPECT_GT(end.x, Level::enemyX - 0.4f) << "the zones around the enemy stop no aim ray";
    EXPECT_LT(end.x, Level::enemyX);
}

TEST(PlayerFigure, AShotFliesAtATrackableSpeedAndKillsTheEnemyItIsAimedAt) {
    Level level;
    level.aimAt({Level::enemyX, Level::groundY + 0.8f});
    level.world.stepSeconds(0.5);
    // The flag is set directly in place of a press on the shoot button.
    level.manager().ShootLaser = true;
    level.world.step(3);
    GameObject* shot = GameObject::find("Laser");
    ASSERT_NE(shot, nullptr);
    // The limits of 15 and 25 are the same as those the Projectiles test puts on each gun's shot.
    const float speed = glm::length(shot->getComponent<Rigidbody2D>()->velocity());
    EXPECT_GE(speed, 15);
    EXPECT_LE(speed, 25);

    // Gives the shot at most 120 frames and stops on the frame where the count reaches 0. The
    // splash is looked for right after that, while it is still showing.
    for (int frame = 0; frame < 120 && level.manager().StickManCount > 0; ++frame)
        level.world.step();
    EXPECT_EQ(level.manager().StickManCount, 0);
    EXPECT_NE(GameObject::find("BloodSplash"), nullptr) << "the blood pool shows a splash";
    level.world.stepSeconds(2.2);
    // The splash is hidden rather than destroyed, so the lookup by name has to pass over inactive
    // objects for this to hold.
    EXPECT_EQ(GameObject::find("BloodSplash"), nullptr) << "and the splash hides itself";
    EXPECT_EQ(GameObject::findWithTag("Skeleton"), nullptr) << "the enemy is removed";
}

TEST(PlayerFigure, TheShotsOfASpreadLeaveSideBySideAndFanOut) {
    // The stored value is the number of extra shots, so 1 gives two shots and 2 gives three.
    for (int spread : {1, 2}) {
        Level level;
        // The key belongs to the gun currently chosen in the menu code. It is written after the
        // level has loaded and must be there before the shot is fired.
        SaveStore::setInt(keys::flare(MainMenu::tempGunNumber), spread);
        // Aims at (3, 2), well above the enemy, so that the shots fly freely while they are
        // measured.
        level.aimAt({Level::enemyX, 2});
        level.world.stepSeconds(0.5);
        level.manager().ShootLaser = true;
        // Two frames are enough for the shots to exist, and they are still close to the muzzle, so
        // their distance shows how they left it.
        level.world.step(2);
        const auto shots = GameObject::findAll("Laser");
        ASSERT_EQ(shots.size(), static_cast<std::size_t>(spread) + 1);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const Vector2 v = shots[i]->getComponent<Rigidbody2D>()->velocity();
            EXPECT_GE(glm::length(v), 15) << spread;
            // Starting at i + 1 compares each pair once, which makes one pair for two shots and
            // three pairs for three.
            for (std::size_t j = i + 1; j < shots.size(); ++j) {
                const Vector2 w = shots[j]->getComponent<Rigidbody2D>()->velocity();
                // Both limits hold for all pairs. With three shots even the outer two must stay
                // within 20 degrees, while neighbours are more than 3 apart.
                EXPECT_GT(angleBetween(v, w), 3) << spread;
                EXPECT_LT(angleBetween(v, w), 20) << spread;
                EXPECT_GT(glm::distance(planar(shots[i]->transform().position()),
                                        planar(shots[j]->transform().position())),
                          0.3f)
                    << spread;
            }
        }
    }
}

TEST(Projectiles, EachGunShotIsAFastBouncingLaserThatFindsEveryEffectPool) {
    test::TestWorld world;
    const char* pools[] = {"LaserPool", "SparkPool", "BloodPool", "MudPool", "WoodPool"};
    std::vector<std::string> poolNames;
    for (const char* p : pools) poolNames.push_back(spawn(world, p)->name());
    // Counts the pools whose name contains the text. The test wants exactly 1: a count of 0 means
    // a name that leads nowhere, and more than 1 an ambiguous one. An empty text would match all
    // five.
    const auto poolsNamed = [&](const std::string& text) {
        int n = 0;
        for (const auto& name : poolNames) n += name.find(text) != std::string::npos ? 1 : 0;
        return n;
    };
    std::vector<std::string> looks;
    for (int g = 1; g <= 6; ++g) {
        const std::string name = "Laser" + std::to_string(g);
        GameObject* laser = spawn(world, name);
        ASSERT_NE(laser, nullptr);
        const auto* body = laser->getComponent<Rigidbody2D>();
        // Bullet mode makes the physics engine sweep the body along its path, so that a fast shot
        // does not jump through a thin collider between two steps.
        EXPECT_TRUE(body->isBullet()) << name;
        EXPECT_EQ(body->gravityScale(), 0) << name;
        // With the limits of 15 and 25 this allows a mass from 2 to about 3.33. A mass of 2.5, for
        // example, gives 20.
        EXPECT_GE(50 / body->mass(), 15) << name;
        EXPECT_LE(50 / body->mass(), 25) << name;
        const auto* circle = laser->getComponent<CircleCollider2D>();
        const auto* bullet = laser->getComponent<BulletScript>();
        // Asserted because the next line reads the material's bounciness.
        ASSERT_NE(circle->sharedMaterial(), nullptr) << name;
        EXPECT_GT(bullet->thimat->bounciness, circle->sharedMaterial()->bounciness) << name;
        for (const std::string& text :
             {bullet->Poolname, bullet->BloodPoolname, bullet->MudPoolname, bullet->WoodPoolName})
            EXPECT_EQ(poolsNamed(text), 1) << name << " " << text;
        looks.push_back(laser->getComponent<SpriteRenderer>()->sprite.path);
    }
    // unique only finds equal neighbours, so the list must be sorted first. It returns the end
    // exactly when no two paths are the same.
    std::sort(looks.begin(), looks.end());
    EXPECT_EQ(std::unique(looks.begin(), looks.end()), looks.end())
        << "each gun's shot looks apart";

    const auto* laserPool = GameObject::find("LaserPool")->getComponent<PoolManager>();
    // This is the name under which the PlayerFigure tests look for the shots.
    EXPECT_EQ(laserPool->NameToAppend, "Laser");
    ASSERT_EQ(laserPool->Templates.size(), 3u);
    // All three entries start out as the first gun's shot.
    for (const auto& t : laserPool->Templates) EXPECT_EQ(t->name(), "Laser1");
}

TEST(Effects, HideThemselvesAfterAMomentAndPlayAgainWhenHandedOutAgain) {
    // Each effect gets its own world, so a leftover of one cannot affect the timing of the next.
    for (const char* name : {"Spark", "BloodSplash", "MudSplash", "WoodSplinters"}) {
        test::TestWorld world;
        GameObject* effect = spawn(world, name);
        ASSERT_NE(effect, nullptr);
        world.step();
        EXPECT_TRUE(effect->activeSelf()) << name;
        world.stepSeconds(1);
        EXPECT_FALSE(effect->activeSelf()) << name;
        // Switching the object on again is how it is reused. The effect must start over: one that
        // stayed at the end of its animation would hide again at once, which the check six frames
        // later would catch.
        effect->setActive(true);
        world.step(6);
        EXPECT_TRUE(effect->activeSelf()) << name << " plays again";
        world.stepSeconds(1);
        EXPECT_FALSE(effect->activeSelf()) << name;
    }
    test::TestWorld world;
    GameObject* blood = spawn(world, "BloodEffect");
    world.stepSeconds(1);
    // Here only the first child is expected to hide.
    EXPECT_FALSE(child(*blood, 0).activeSelf());
}

TEST(TreasureBox, TheCoinsOutliveTheOpenedBoxAndFlyOnlyOnceItOpens) {
    test::TestWorld world;
    GameObject* treasure = spawn(world, "TreasureBox");
    const auto boxes = tagged(*treasure, "Treasury");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0]->getComponent<BoxCollider2D>(), nullptr);
    GameObject* coins = GameObject::find("Animated Coins");
    ASSERT_NE(coins, nullptr);
    // Destroying an object takes its children with it, so coins placed below the box would vanish
    // when it opens.
    EXPECT_NE(coins->transform().parent(), &boxes[0]->transform());

    Animator* animator = coins->getComponent<Animator>();
    EXPECT_FALSE(animator->enabled());
    // A second passes with the animator off, to show that the coins stay hidden until something
    // enables it.
    world.stepSeconds(1);
    EXPECT_FALSE(child(*coins, 0).activeSelf());
    // The test plays the part of the opening itself: it removes the box and then enables the
    // coins' animator.
    GameObject::destroy(boxes[0]);
    animator->setEnabled(true);
    // After six frames the coins must be in flight, and 1.5 seconds later they must have hidden
    // themselves again.
    world.step(6);
    EXPECT_TRUE(child(*coins, 0).activeSelf());
    world.stepSeconds(1.5);
    EXPECT_FALSE(child(*coins, 0).activeSelf());
}

TEST(ShootArea, TouchesAimAnywhereInTheFieldButNotOnTheShootButtonOrTheTopBar) {
    test::TestWorld world;
    world.loadSceneText(R"({"objects": [{"template": "ShootArea"}]})");
    world.step();
    struct Case {
        Vector2 point;
        bool aims;
    };
    // The points lie in pairs around the borders. (7.5, -3.5) aims but (7.5, -4.5) is on the
    // button, while (-6, -4.5) at the same height aims again, so only the right corner is cut out.
    // (8.5, 3) is still field and (0, 4.5) is the top bar.
    const Case cases[] = {{{0, 0}, true},        {{-8.5f, -4.5f}, true}, {{8.5f, 3}, true},
                          {{7.5f, -3.5f}, true}, {{7.5f, -4.5f}, false}, {{-6, -4.5f}, true},
                          {{0, 4.5f}, false}};
    for (const auto& c : cases) {
        std::vector<Collider2D*> found;
        // The mask has the single bit of this layer set, so colliders on other layers are not
        // reported.
        Physics2D::overlapPointAll(c.point, found, 1 << Physics2D::ignoreRaycastLayer);
        // The emptiness check must come first, as the next part reads element 0.
        const bool aims = !found.empty() && found[0]->gameObject().name() == "Shoot";
        EXPECT_EQ(aims, c.aims) << c.point.x << ", " << c.point.y;
    }
}

TEST(Characters, FiveHiddenLooksDrawnOverTheFigure) {
    test::TestWorld world;
    GameObject* characters = spawn(world, "characters_new");
    ASSERT_EQ(characters->transform().childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        // All looks start hidden, so the one to wear has to be switched on by other code.
        EXPECT_FALSE(child(*characters, i).activeSelf()) << i;
        const auto* look = child(*characters, i).getComponent<SpriteRenderer>();
        ASSERT_NE(look, nullptr) << i;
        // The layer and the order together decide what is drawn on top; an order of 0 is not
        // accepted.
        EXPECT_EQ(look->sortingLayerName, "Characters") << i;
        EXPECT_GT(look->sortingOrder, 0) << i;
    }
}

TEST(LevelData, EveryLevelHasABudgetWithTargetsUnderIt) {
    test::TestWorld world;
    const auto* data = spawn(world, "LevelData")->getComponent<LevelData>();
    // The loop below reads rows up to 82, so the size is asserted before any row is dereferenced.
    ASSERT_EQ(data->bulletsc.size(), 83u);
    for (int b = 3; b <= 82; ++b) {
        const LevelBullets& row = *data->row(b);
        EXPECT_GE(row.BulletesForLevel, 3) << b;
        EXPECT_LE(row.BulletesForLevel, 10) << b;
        EXPECT_GE(row.TotalTimeForLevel, 40) << b;
        EXPECT_LE(row.TotalTimeForLevel, 90) << b;
        // The target must be strictly below the budget and at least 1. A budget of 3 therefore
        // allows targets of 1 or 2.
        EXPECT_LT(row.TargetBulletesForLevel, row.BulletesForLevel) << b;
        EXPECT_GE(row.TargetBulletesForLevel, 1) << b;
        // The time target follows the same rule, so reaching it always leaves some time on the
        // clock.
        EXPECT_LT(row.TargetTimeForLevel, row.TotalTimeForLevel) << b;
    }
}

TEST(SoundControllerTemplate, ThirteenSilentSourcesOfTheirOwnAndLoopingMusic) {
    test::TestWorld world;
    GameObject* holder = spawn(world, "SoundController");
    const auto& s = *holder->getComponent<SoundController>();
    // The order is that of the holder's children, since source i is compared with child i below. A
    // reordered template needs the same change here.
    const Ref<AudioSource>* sources[] = {
        &s.StickmanhitSound, &s.StickmanMissHitSound, &s.StickmanHeadShotSound,
        &s.ShootSound,       &s.ExplosionSound,       &s.MetalhitSound,
        &s.GroundHit,        &s.WoodBrokeSound,       &s.NoAmmoSound,
        &s.SniperShot,       &s.StarSound2,           &s.HintBulbSound,
        &s.CoinsCollection};
    ASSERT_EQ(holder->transform().childCount(), 13);
    for (int i = 0; i < 13; ++i) {
        // Asserted because the lines after it dereference the reference.
        ASSERT_TRUE(*sources[i]) << i;
        // Each sound must have a child of its own; two fields that share one source would fail for
        // at least one index.
        EXPECT_EQ(&(*sources[i])->gameObject(), &child(*holder, i)) << i;
        EXPECT_FALSE((*sources[i])->playOnAwake) << i;
    }
    // The music source sits on the holder itself and not on a child, so it is not among the
    // thirteen.
    const auto* music = holder->getComponent<AudioSource>();
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->group, "music");
    EXPECT_EQ(s.GunSounds.size(), 6u);
}

}  // namespace
}  // namespace rc
