/*
 * Checks how a pool creates, reuses and replaces its objects by calling its getters directly and
 * comparing the pointers they return. A pool creates objects until it holds one less than its
 * size, then goes round its list, and the getters share both the list and the place in it. The
 * order of requests therefore decides each result. The last test runs inside a level, where the
 * projectile pool changes its templates shortly after the start.
 */
#include "weapon/pool_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/kit/test_world.h"
#include "tests/weapon/weapon_level.h"

namespace rc::test {
namespace {

// A pool of three templates told apart by their tags, and `size` as its size.
std::string effectPool(int size) {
    // The patch path runs through the object and component names, so renaming either in the
    // fixture breaks it.
    return fixtureScene("weapon/effect_pool",
                        patchAt("objects/SparkPool/components/PoolManager/fields/"
                                "NoOfObjectsToBeCreated",
                                size));
}

// The cast is unchecked and relies on the behaviour being looked up by that very class name.
PoolManager& poolIn(const TestWorld& world) {
    return static_cast<PoolManager&>(world.behaviour(world.object("SparkPool"), "PoolManager"));
}

TEST(PoolManager, CreatesOneObjectLessThanItsSizeThenHandsThemOutAgainInCreationOrder) {
    TestWorld world;
    world.loadSceneText(effectPool(300));
    PoolManager& pool = poolIn(world);
    std::vector<GameObject*> created;
    for (int request = 1; request <= 299; ++request) created.push_back(pool.GetPoolObject());
    EXPECT_EQ(pool.currentObjectGenerattionCount, 299);
    ASSERT_EQ(pool.AllObjects.size(), 299u);
    EXPECT_NE(created[298], created[297]) << "the 299th request still creates";

    EXPECT_EQ(pool.GetPoolObject(), created[0]) << "the 300th hands out the first";
    // These 298 requests hand out created[1] to created[298], which brings the index back to 0.
    for (int request = 301; request <= 598; ++request) pool.GetPoolObject();
    EXPECT_EQ(pool.SlectedIndex, 0) << "a full cycle wraps";
    EXPECT_EQ(pool.GetPoolObject(), created[0]);
    EXPECT_EQ(pool.AllObjects.size(), 299u);
}

TEST(PoolManager, TheThreeGettersShareOneListAndNameWhatTheyHandOut) {
    TestWorld world;
    world.loadSceneText(effectPool(3));
    // A size of 3 allows two objects, so the third request already reuses one and no object of tag
    // C is made.
    PoolManager& pool = poolIn(world);
    GameObject* first = pool.GetPoolObject();
    GameObject* second = pool.GetPoolObject2();
    GameObject* third = pool.GetPoolObject3();
    EXPECT_EQ(first->tag(), "A");
    EXPECT_EQ(second->tag(), "B");
    EXPECT_EQ(third, first) << "the pool was full, so the third getter reuses the first object";
    for (GameObject* handed : {first, second}) {
        EXPECT_EQ(handed->name(), "Spark");
        EXPECT_TRUE(handed->activeInHierarchy());
    }
    EXPECT_EQ(pool.selected2.get(), second);
    EXPECT_EQ(pool.selected3.get(), first);

    first->setActive(false);
    // The third getter took entry 0, so the next is entry 1, and the call after it comes back to
    // the deactivated first object.
    EXPECT_EQ(pool.GetPoolObject(), second) << "reuse goes on from where it was";
    EXPECT_TRUE(pool.GetPoolObject()->activeSelf()) << "handed out again, active";
}

// Whatever destroys a pooled object, the pool keeps handing out objects of that template.
TEST(PoolManager, AnEntryDestroyedByAnotherObjectIsReplacedWhenItsTurnComes) {
    TestWorld world;
    world.loadSceneText(effectPool(3));
    PoolManager& pool = poolIn(world);
    GameObject* first = pool.GetPoolObject();
    GameObject* second = pool.GetPoolObject2();
    // Destruction takes effect only with the next step, so the entry is not yet null here and the
    // pool has to notice an object that is on its way out.
    GameObject::destroy(first);
    GameObject* replacement = pool.GetPoolObject3();
    ASSERT_TRUE(replacement) << "destroyed but not yet gone: replaced at once";
    EXPECT_NE(replacement, first);
    // The template comes from the getter that makes the request, not from the lost object: entry 0
    // held an A and now holds a C.
    EXPECT_EQ(replacement->tag(), "C");
    world.step();
    EXPECT_EQ(pool.GetPoolObject(), second);
    EXPECT_EQ(pool.GetPoolObject(), replacement);
    GameObject::destroy(second);
    world.step();
    GameObject* afterGone = pool.GetPoolObject2();
    ASSERT_TRUE(afterGone) << "gone for a frame: replaced too";
    EXPECT_EQ(afterGone->tag(), "B");
    // Replacements go into the entry of the lost object, so the list does not grow and the order
    // of the others holds.
    EXPECT_EQ(pool.AllObjects.size(), 2u);
}

TEST(PoolManager, TheProjectilePoolTakesTheSelectedGunsProjectileAfterAFractionOfASecond) {
    WeaponRun run({.objects = R"({"name": "Gun Lasers", "active": false, "children": [
        {"name": "Laser Gun0", "tag": "Gun0"}, {"name": "Laser Gun1", "tag": "Gun1"}]},
        {"name": "Old LaserPool", "components": [{"class": "PoolManager", "fields": {
            "Templates": [{"ref": "laser"}]}}]})"});
    // Saved after the level is built but before the pool's delayed change, which reads the
    // selection and takes the projectile at that index.
    SaveStore::setInt(keys::SelectedGun, 1);
    InGameUI::instance->Lasers = {run.world.object("Laser Gun0"), run.world.object("Laser Gun1")};
    PoolManager& lasers = run.pool("LaserPool");
    EXPECT_EQ(lasers.GetPoolObject()->tag(), "SceneLaser") << "too early for the gun's own";

    run.world.stepSeconds(0.15);
    for (const auto& slot : lasers.Templates) EXPECT_EQ(slot.get(), run.world.object("Laser Gun1"));
    // The object made earlier stays in the pool, so this request must still create one to show the
    // new template.
    EXPECT_EQ(lasers.GetPoolObject3()->tag(), "Gun1");
    // Only the pool named exactly LaserPool changes: a name that merely contains it, or another
    // pool, keeps its templates.
    EXPECT_EQ(run.pool("Old LaserPool").Templates.front()->tag(), "SceneLaser");
    EXPECT_EQ(run.pool("SparkPool").Templates.front()->name(), "Spark");
}

}  // namespace
}  // namespace rc::test
