// Each gun's spreads on the menu scene: bought at their prices in coins or diamonds, chosen
// under the gun shown, and the keys a fresh save gets.

#include <gtest/gtest.h>

#include "menu/shop_parts.h"
#include "platform/animation.h"
#include "tests/menu/shop_scene.h"

namespace rc::test {
namespace {

TEST(Customisation, TheTwoProjectileSpreadCostsExactlyItsPrice) {
    struct Case {
        int coins;
        bool bought;
    };
    // One coin below the price and exactly on it; each row gets a fresh shop, so the first result
    // cannot leak into the second.
    for (const Case c : {Case{199, false}, Case{200, true}}) {
        ShopScene shop;
        SaveStore::setInt(keys::TotalCoins, c.coins);
        shop.open();
        shop.tap("Two Flares Locked 1");
        // A 1 under this key means the spread is bought. The purchase also puts it in use, by
        // saving 1 under the gun's flare key.
        EXPECT_EQ(ShopScene::saved(keys::flareBtnLock(1)), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(ShopScene::saved(keys::flare(1)), c.bought ? 1 : 0);
        EXPECT_EQ(ShopScene::saved(keys::TotalCoins), c.bought ? 0 : c.coins);
        EXPECT_EQ(shop.shown("ShopUi"), !c.bought);
        EXPECT_EQ(shop.shown("Two Flares 1"), c.bought);
    }
}

// The gun key counts from 0 and the spread keys from 1, so gun(2) and flare(3) belong to the same
// gun. Enough diamonds and some coins are both on hand, which shows which balance is charged.
TEST(Customisation, TheThreeProjectileSpreadOfGunThreeCostsDiamondsOnly) {
    ShopScene shop;
    SaveStore::setInt(keys::gun(2), 1);
    SaveStore::setInt(keys::TotalCoins, 700);
    SaveStore::setInt(keys::Diamonds, 25);
    SaveStore::setInt(keys::Is_Store, 1);
    shop.open();
    // Two steps take the carousel from gun 1 to gun 3, whose button is tapped next.
    shop.tap("ForwardArBtn");
    shop.tap("ForwardArBtn");
    shop.tap("Three Flares Locked 3");
    EXPECT_EQ(ShopScene::saved(keys::Diamonds), 0);
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 700);
    EXPECT_EQ(ShopScene::saved(keys::flareBtnThreeLock(3)), 1);
    EXPECT_EQ(ShopScene::saved(keys::flare(3)), 2);
    EXPECT_EQ(ShopScene::saved(keys::Is_Store), 0);
    EXPECT_EQ(shop.colour("Three Flares Locked 3"), shop_parts::highlight);
}

TEST(Customisation, AGunNotOwnedHasItsPricedOptionsCovered) {
    ShopScene shop;
    // Far more than the 200 the same spread costs for gun 1, so a refusal points to the missing
    // gun and not to the balance.
    SaveStore::setInt(keys::TotalCoins, 5000);
    shop.open();
    shop.tap("ForwardArBtn");
    shop.tap("Two Flares Locked 2");
    EXPECT_EQ(ShopScene::saved(keys::flareBtnLock(2)), 0);
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 5000);
}

TEST(Customisation, ChoicesAreSavedUnderTheGunShownAndTheOneProjectileChoiceToo) {
    ShopScene shop;
    // Both spreads count as bought, so the taps below choose between them and pay nothing.
    SaveStore::setInt(keys::flareBtnLock(1), 1);
    SaveStore::setInt(keys::flareBtnThreeLock(1), 1);
    shop.open();
    shop.tap("Three Flares 1");
    // The saved choice is 0 for one projectile, 1 for two and 2 for three.
    EXPECT_EQ(ShopScene::saved(keys::flare(1)), 2);
    shop.tap("One Flare 1");
    EXPECT_EQ(ShopScene::saved(keys::flare(1)), 0);
    EXPECT_FALSE(shop.menu().Gun1_Rotate->getComponent<Animator>()->enabled())
        << "a test shot stops the turning model";
    // The animator is checked before this wait, and the models after it: by then the turning one
    // is in view and Gun_1 is not.
    shop.world.stepSeconds(0.3);
    EXPECT_TRUE(shop.shown("Gun1_Rotate"));
    EXPECT_FALSE(shop.shown("Gun_1"));
}

// Only missing keys are filled in: the choice saved for gun 3 stays 2 while the other five read 0.
// For the purchase keys it is presence that is checked.
TEST(Customisation, AFreshSaveGetsEveryMissingSpreadKeyAsZero) {
    ShopScene shop;
    SaveStore::setInt(keys::flare(3), 2);
    shop.load();
    for (int gun = 1; gun <= 6; ++gun) {
        EXPECT_TRUE(SaveStore::hasKey(keys::flareBtnLock(gun)));
        EXPECT_TRUE(SaveStore::hasKey(keys::flareBtnThreeLock(gun)));
        EXPECT_EQ(ShopScene::saved(keys::flare(gun)), gun == 3 ? 2 : 0);
    }
}

TEST(Customisation, ShowroomShotsComeFromTheLastPointToTheFirst) {
    ShopScene shop;
    shop.open();
    MainMenu& m = shop.menu();
    // Three shots land on points 3, 2 and 1 and leave point 0 empty, so filling starts at the high
    // end.
    m.OneBulletShoot(3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.bulletPoints[k]->transform().childCount(), 1) << k;
    EXPECT_EQ(m.bulletPoints[0]->transform().childCount(), 0);
    // Zero and negative counts fire nothing. The 99 after them is held to the number of points, so
    // point 1 gets one more bullet, 1 + 1 = 2.
    for (int n : {0, -4}) m.OneBulletShoot(n);
    m.OneBulletShoot(99);
    EXPECT_EQ(m.bulletPoints[1]->transform().childCount(), 2) << "only the points there are";
    shop.world.stepSeconds(1);
    EXPECT_EQ(m.bulletPoints[1]->transform().childCount(), 0) << "they fly and go";
}

}  // namespace
}  // namespace rc::test
