// What the shop chooses reaches the level: each gun with each spread, chosen on the menu
// scene, fires its own projectiles in Level1, one, two or three a shot, from the gun model
// shown in the figure's hand, with the chosen texture and character.

#include <gtest/gtest.h>

#include <string>

#include "level/game_manager.h"
#include "platform/rendering.h"
#include "tests/menu/shop_scene.h"
#include "weapon/pool_manager.h"

namespace rc::test {
namespace {

constexpr int firstGunChild = 2;

struct Choice {
    int gun;        // 1 to 6
    int spread;     // 0 to 2
    int texture;    // 1 to 3
    int character;  // 0 to 4
};

// Owns and chooses everything of `c` through the shop's own operations; returns the
// material the showroom model was painted with.
AssetRef chooseInShop(ShopScene& shop, const Choice& c) {
    for (int gun = 0; gun < 6; ++gun) SaveStore::setInt(keys::gun(gun), 1);
    SaveStore::setInt(keys::flareBtnLock(c.gun), 1);
    SaveStore::setInt(keys::flareBtnThreeLock(c.gun), 1);
    SaveStore::setInt(keys::gunLockTexture(c.gun, c.texture), 1);
    SaveStore::setInt(keys::character(c.character), 1);
    shop.open();
    for (int step = 1; step < c.gun; ++step) shop.tap("ForwardArBtn");
    MainMenu& m = shop.menu();
    m.SelectGun(c.gun - 1);
    const std::string n = std::to_string(c.gun);
    const std::string spreads[] = {c.gun == 1 ? "FireBtnClick" : "FireBtnClick" + n,
                                   "ShootBtntwoClick" + n, "ShootBtnThreeClick" + n};
    shop.call(spreads[c.spread]);
    shop.call("TextGun" + n + "Click", c.texture - 1);
    m.SelectCharacter(c.character);
    constexpr std::size_t firstModel[] = {0, 1, 2, 3, 4, 6};
    return m.Gunss.at(firstModel[c.gun - 1])->material;
}

int flying(const PoolManager& pool, const std::string& sprite) {
    int count = 0;
    for (const Ref<GameObject>& laser : pool.AllObjects) {
        if (!laser || !laser->activeSelf()) continue;
        EXPECT_EQ(laser->getComponent<SpriteRenderer>()->sprite.path, sprite);
        ++count;
    }
    return count;
}

TEST(ShopChoicesInLevel, EachGunAndSpreadFiresItsProjectilesFromItsModel) {
    for (int gun = 1; gun <= 6; ++gun) {
        for (int spread = 0; spread <= 2; ++spread) {
            const Choice c{gun, spread, spread + 1, (gun + spread) % 5};
            SCOPED_TRACE("gun " + std::to_string(gun) + ", spread " + std::to_string(spread));
            ShopScene shop;
            const AssetRef painted = chooseInShop(shop, c);
            EXPECT_EQ(SaveStore::getInt(keys::flare(gun)), spread);
            shop.world.loadScene(3);
            shop.world.stepSeconds(2.5);
            ASSERT_EQ(SceneManager::activeSceneName(), "Level1");
            ASSERT_TRUE(GameManager::instance);
            GameManager& gm = *GameManager::instance;
            ASSERT_TRUE(shop.world.object("GunsParentObject"));
            ASSERT_TRUE(gm.Characters_parent_gamobject);
            GameObject& guns = *shop.world.object("GunsParentObject");
            for (int other = 0; other < 6; ++other)
                EXPECT_EQ(
                    guns.transform().getChild(other + firstGunChild)->gameObject().activeSelf(),
                    other == gun - 1);
            // Gun 5's model is its first part, the barrels.
            const GameObject& shown =
                guns.transform().getChild(gun - 1 + firstGunChild)->gameObject();
            const GameObject& model =
                gun == 5 ? shown.transform().getChild(0)->gameObject() : shown;
            EXPECT_EQ(model.getComponent<MeshRenderer>()->material.path, painted.path)
                << "the texture painted in the shop";
            gm.CursorPos = {8, 2, 0};
            gm.ShootLaser = true;
            shop.world.step(2);
            const auto* pool = PoolManager::findContaining("LaserPool");
            ASSERT_TRUE(pool);
            EXPECT_EQ(flying(*pool, "art/laser" + std::to_string(gun) + ".json"), spread + 1);
            EXPECT_TRUE(gm.Characters_parent_gamobject->transform()
                            .getChild(c.character)
                            ->gameObject()
                            .activeSelf());
        }
    }
}

}  // namespace
}  // namespace rc::test
