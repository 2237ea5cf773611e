#include "level/killed_enemy.h"

#include <gtest/gtest.h>

#include "tests/kit/test_world.h"

namespace rc {
namespace {

constexpr const char* enemyScene = R"({"objects": [
    {"name": "Enemy1", "tag": "Skeleton", "children": [
        {"name": "Body", "children": [
            {"name": "Stickman Head", "tag": "Enemy"},
            {"name": "Stickman Body", "tag": "Enemy"}]}]},
    {"name": "Enemy2", "tag": "Skeleton", "children": [{"name": "Stickman Leg", "tag": "Enemy"}]}]})";

// Head and body touched in one step, then a barrel's blast: only the first path kills, and
// the enemy leaves every recount by tag at once although its objects are still there.
TEST(KilledEnemy, TheFirstPathKillsAndEveryLaterOneFindsTheEnemyDown) {
    test::TestWorld world;
    world.loadSceneText(enemyScene);
    GameObject* first = world.object("Enemy1");
    EXPECT_FALSE(KilledEnemy::isKilled(*first));

    EXPECT_TRUE(KilledEnemy::mark(*first));
    EXPECT_FALSE(KilledEnemy::mark(*first));
    EXPECT_TRUE(KilledEnemy::isKilled(*first));

    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Skeleton").size(), 1u);
    EXPECT_EQ(world.object("Stickman Head")->tag(), "Untagged");
    EXPECT_FALSE(KilledEnemy::isKilled(*world.object("Enemy2")));
}

}  // namespace
}  // namespace rc
