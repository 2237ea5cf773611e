// Each gun's textures on the menu scene: bought once at their prices, chosen freely, painted
// on the showroom model and saved for the levels, the default look included.

#include <gtest/gtest.h>

#include "menu/shop_parts.h"
#include "tests/menu/shop_scene.h"

namespace rc::test {
namespace {

// The button number packs gun and texture as (gun - 1) * 3 + texture - 1, so 0 is gun 1's first
// texture and 17 is gun 6's third. The second case also holds 80 coins, which must still be there
// after the purchase: a price in diamonds leaves the coins alone.
TEST(Textures, APricedTextureIsBoughtChosenAndPaintedInOneGo) {
    struct Case {
        int gun, button, coins, diamonds, coinsLeft, diamondsLeft;
    };
    // Texture 1 of gun 1 for 50 coins; texture 3 of gun 6 for 100 diamonds.
    for (const Case c : {Case{1, 0, 50, 0, 0, 0}, Case{6, 17, 80, 100, 80, 0}}) {
        ShopScene shop;
        // The gun keys count from 0, while the texture lock and chosen texture keys count from 1,
        // hence the - 1 here alone. The keys are set before the scene opens.
        SaveStore::setInt(keys::gun(c.gun - 1), 1);
        SaveStore::setInt(keys::TotalCoins, c.coins);
        SaveStore::setInt(keys::Diamonds, c.diamonds);
        shop.open();
        MainMenu& m = shop.menu();
        m.GunsBtnTextureClick(c.button);
        const int texture = c.button % 3 + 1;
        // A saved 1 under the lock key means the texture is bought, not that it is locked.
        EXPECT_EQ(ShopScene::saved(keys::gunLockTexture(c.gun, texture)), 1) << c.gun;
        EXPECT_EQ(ShopScene::saved(keys::gpGun(c.gun)), texture);
        EXPECT_EQ(ShopScene::saved(keys::TotalCoins), c.coinsLeft);
        EXPECT_EQ(ShopScene::saved(keys::Diamonds), c.diamondsLeft);
        const auto& materials = c.gun == 1 ? m.Mats1 : m.Mats6;
        // Gun 6's model sits at index 6 rather than 5, because gun 5 takes two entries, 4 and 5.
        EXPECT_EQ(m.Gunss[c.gun == 1 ? 0 : 6]->material, materials[texture - 1]);
    }
}

// 49 coins are one short of the price of 50, so the lock, the balance and the model's material
// must all stay as they were, and just the pressed slot changes colour.
TEST(Textures, AShortBalanceOnlyHighlightsTheSlot) {
    ShopScene shop;
    SaveStore::setInt(keys::TotalCoins, 49);
    shop.open();
    MainMenu& m = shop.menu();
    const AssetRef before = m.Gunss[0]->material;
    m.GunsBtnTextureClick(0);
    EXPECT_EQ(ShopScene::saved(keys::gunLockTexture(1, 1)), 0);
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 49);
    EXPECT_EQ(m.Gunss[0]->material, before);
    EXPECT_EQ(m.Gun1LockTextures[0]->color, shop_parts::highlight);
    EXPECT_EQ(m.Gun1LockTextures[1]->color, shop_parts::plain);
    shop.world.step();
    EXPECT_TRUE(shop.shown("ShopUi"));
    // Buttons 0 to 17 are textures and the six default looks follow, which makes 24 the first
    // number past the end. Numbers outside the range must be ignored without touching the balance.
    for (int i : {24, -1, 1000}) m.GunsBtnTextureClick(i);
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 49);
}

// The levels paint the saved texture; the default look is a choice they must see too.
TEST(Textures, ChoosingTheDefaultLookSavesItAndRepaintsTheShowroom) {
    ShopScene shop;
    SaveStore::setInt(keys::gun(1), 1);
    SaveStore::setInt(keys::gunLockTexture(2, 2), 1);
    shop.open();
    MainMenu& m = shop.menu();
    // The click handler's argument counts from 0 and the saved choice from 1, so 1 is saved as 2.
    shop.call("TextGun2Click", 1);
    EXPECT_EQ(ShopScene::saved(keys::gpGun(2)), 2);
    // The default looks start at 18, so 19 is gun 2's. It is saved as 0, yet its material and slot
    // come after the three textures, at index 3.
    m.GunsBtnTextureClick(19);
    EXPECT_EQ(ShopScene::saved(keys::gpGun(2)), 0);
    EXPECT_EQ(m.Gunss[1]->material, m.Mats2[3]);
    EXPECT_EQ(m.Gun2LockTextures[3]->color, shop_parts::highlight);
}

TEST(Textures, GunFivesTwoPartsArePaintedTogether) {
    ShopScene shop;
    SaveStore::setInt(keys::gun(4), 1);
    SaveStore::setInt(keys::gunLockTexture(5, 3), 1);
    shop.open();
    MainMenu& m = shop.menu();
    shop.call("TextGun5Click", 2);
    EXPECT_EQ(m.Gunss[4]->material, m.Mats5[2]);
    EXPECT_EQ(m.Gunss[5]->material, m.Mats5[2]);
    EXPECT_NE(m.Gunss[6]->material, m.Mats5[2]);
    // Only texture 3 is owned. Argument 1 asks for texture 2, so the saved choice has to stay 3.
    shop.call("TextGun5Click", 1);
    EXPECT_EQ(ShopScene::saved(keys::gpGun(5)), 3) << "a texture not bought is not chosen";
}

TEST(Textures, TheTabShowsTheBoughtTexturesAndTheLocksOfTheOthers) {
    ShopScene shop;
    SaveStore::setInt(keys::gun(1), 1);
    SaveStore::setInt(keys::gunLockTexture(2, 1), 1);
    shop.open();
    shop.tap("ForwardArBtn");
    shop.tap("Textures Tab 2");
    MainMenu& m = shop.menu();
    EXPECT_TRUE(m.Gun2Textures[0]->gameObject().activeSelf());
    EXPECT_FALSE(m.Gun2LockTextures[0]->gameObject().activeSelf());
    // Index 3 is the slot of the default look, which is shown along with those of the two textures
    // not bought.
    for (int k : {1, 2, 3}) EXPECT_TRUE(m.Gun2LockTextures[k]->gameObject().activeSelf()) << k;
    EXPECT_FALSE(shop.shown("Two Flares Locked 2")) << "the Bullets tab's controls go";
    shop.tap("Bullets Tab 2");
    EXPECT_FALSE(m.Gun2Textures[0]->gameObject().activeInHierarchy());
    EXPECT_TRUE(shop.shown("Two Flares Locked 2"));
}

}  // namespace
}  // namespace rc::test
