// The gun shop on the menu scene: the carousel, buying and choosing guns, the notice, the
// guided visit, and the carousel and the saved gun as the menu finds them when it loads.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/save_store_backend.h"
#include "engine/sqlite_save_store.h"
#include "tests/kit/temp_dir.h"
#include "tests/kit/write_lock.h"
#include "tests/menu/shop_scene.h"

namespace rc::test {
namespace {

// Tests the reference first, then the whole chain of parents. A button with its own flag on still
// counts as hidden when the area around it is switched off.
bool visible(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

TEST(GunShop, TheCarouselStopsAtBothEndsAndSaysWhichGunItShows) {
    ShopScene shop;
    shop.open();
    // Five steps lead from gun 1 to gun 6, the last one, where the forward arrow disappears.
    for (int step = 0; step < 5; ++step) shop.tap("ForwardArBtn");
    EXPECT_EQ(MainMenu::tempGunNumber, 6);
    EXPECT_TRUE(shop.shown("GunPanel_6"));
    EXPECT_TRUE(shop.shown("FlayrGun6"));
    EXPECT_FALSE(shop.shown("GunPanel_5"));
    EXPECT_FALSE(shop.shown("ForwardArBtn"));
    // Calls the step directly, past the hidden arrow, so the limit has to be kept by the method
    // and not just by the button.
    shop.menu().GunSelection(true);
    shop.world.step();
    EXPECT_EQ(MainMenu::tempGunNumber, 6) << "a step past the end";
    for (int step = 0; step < 6; ++step) shop.tap("PrevArBtn");
    EXPECT_EQ(MainMenu::tempGunNumber, 1);
    EXPECT_TRUE(shop.shown("Guns_1"));
    EXPECT_FALSE(shop.shown("PrevArBtn"));
    EXPECT_TRUE(shop.shown("ForwardArBtn"));
    // One view comes from arriving at gun 6 and one from the extra step that stayed there. The
    // sixth tap back meets a hidden arrow and adds no second view of gun 1.
    EXPECT_EQ(shop.sent("gun_6_view"), 2);
    EXPECT_EQ(shop.sent("gun_1_view"), 1);
}

TEST(GunShop, TheExactPriceBuysAGunPutsItInUseAndLeavesTheOthersForSale) {
    ShopScene shop;
    const int price = 1600;
    SaveStore::setInt(keys::TotalCoins, price);
    shop.open();
    MainMenu& m = shop.menu();
    // Ties the number to the scene's price list, so a changed price stops the test here instead of
    // failing in the checks below.
    ASSERT_EQ(m.Gunprice.at(3), price);
    // Bought by index without moving the carousel. Index 3 is the fourth gun: gun(3) and
    // SelectedGun count from 0, while the markers and the event say 4.
    m.BuyGun(3);
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 0);
    EXPECT_EQ(ShopScene::saved(keys::gun(3)), 1);
    EXPECT_EQ(ShopScene::saved(keys::SelectedGun), 3);
    for (const char* marker : {"PurchasedDone4", "IsStoreBoss4", "GunTwoHit4"})
        EXPECT_EQ(ShopScene::saved(marker), 1) << marker;
    EXPECT_TRUE(m.selected_boarders[3]->activeSelf());
    EXPECT_FALSE(m.selected_boarders[0]->activeSelf());
    EXPECT_TRUE(m.SelectBtn[0]->activeSelf()) << "gun 1 can be chosen again";
    for (int i : {1, 2}) {
        EXPECT_TRUE(m.BuyBtn[i]->activeSelf()) << i;
        EXPECT_TRUE(m.PriceGO[i]->activeSelf()) << i;
    }
    // Each gun has two spread locks, so index 3 starts at 2 x 3 = 6 and index 1 at 2 x 1 = 2. Six
    // guns fill the first 12 entries and the texture locks come after them.
    EXPECT_FALSE(m.lockbuttons_flayer[6]->activeSelf()) << "gun 4's spreads are unlocked";
    EXPECT_FALSE(m.lockbuttons_flayer[12 + 9]->activeSelf()) << "and its textures";
    EXPECT_TRUE(m.lockbuttons_flayer[2]->activeSelf()) << "gun 2's are not";
    EXPECT_EQ(shop.sent("gun_4_purchase"), 1);
    // Each coin counter has to be refreshed, not just the one on the open panel.
    for (const Ref<Text>& counter : m.TotalCoinsText) EXPECT_EQ(counter->text, "0");
}

TEST(GunShop, AShortBalanceShowsTheNoticeForTwoSecondsAndChangesNothing) {
    ShopScene shop;
    // One coin below the 800 that gun 2 costs.
    SaveStore::setInt(keys::TotalCoins, 799);
    shop.open();
    shop.tap("ForwardArBtn");
    shop.tap("Buy Gun 2");
    EXPECT_TRUE(shop.shown("ShopUi"));
    shop.world.stepSeconds(2.1);
    EXPECT_FALSE(shop.shown("ShopUi"));
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 799);
    EXPECT_EQ(ShopScene::saved(keys::gun(1)), 0);
    // The purchase marker counts guns from 1 and the gun key above from 0; both are about the
    // second gun.
    EXPECT_EQ(ShopScene::saved(keys::purchasedDone(2)), 0);
    EXPECT_EQ(ShopScene::saved(keys::SelectedGun), 0);
    EXPECT_EQ(shop.sent("gun_2_purchase"), 0);
}

// Numbers from buttons and from other scenes are gun indices only when they are in range and,
// to be put in use, owned.
TEST(GunShop, OutOfRangeOrUnownedGunsAreIgnored) {
    ShopScene shop;
    SaveStore::setInt(keys::TotalCoins, 100000);
    shop.open();
    MainMenu& m = shop.menu();
    // The valid indices run from 0 to 5, so 6 is the first one past the end.
    for (int i : {-1, 6, 1000}) {
        m.BuyGun(i);
        m.SelectGun(i);
    }
    m.SelectGun(2);
    // Gun 0 is already owned. The balance would cover it, so only ownership keeps the coins from
    // being taken a second time.
    m.BuyGun(0);
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 100000);
    EXPECT_EQ(ShopScene::saved(keys::SelectedGun), 0);
    EXPECT_TRUE(m.selected_boarders[0]->activeSelf());
}

TEST(GunShop, ASavedGunOutOfRangeOrNotOwnedGivesWayToTheFirst) {
    // 2 is in range but not owned; the other numbers are no gun at all.
    for (const int saved : {-3, 2, 6, 99}) {
        ShopScene shop;
        SaveStore::setInt(keys::SelectedGun, saved);
        shop.load();
        // The replacement is written back to the save, so readers of the key outside the menu get
        // a valid gun as well.
        EXPECT_EQ(ShopScene::saved(keys::SelectedGun), 0) << saved;
        EXPECT_TRUE(shop.menu().selected_boarders[0]->activeSelf()) << saved;
    }
    // The counterpart: a saved gun that is in range and owned must survive the same check.
    ShopScene owned;
    SaveStore::setInt(keys::gun(4), 1);
    SaveStore::setInt(keys::SelectedGun, 4);
    owned.load();
    EXPECT_EQ(ShopScene::saved(keys::SelectedGun), 4);
    EXPECT_TRUE(owned.menu().selected_boarders[4]->activeSelf());
}

// Back from a level, the carousel shows the gun whose options it saves.
TEST(GunShop, TheMenuLoadsWithTheCarouselOnTheGunItActsOn) {
    ShopScene shop;
    SaveStore::setInt(keys::gun(3), 1);
    SaveStore::setInt(keys::flareBtnLock(4), 1);
    shop.open();
    for (int step = 0; step < 3; ++step) shop.tap("ForwardArBtn");
    ASSERT_EQ(MainMenu::tempGunNumber, 4);
    // The gun number is static and outlives the scene, while the panels start again as the scene
    // has them. The load has to bring the two together, or a tap would save options for a gun that
    // is not on view.
    shop.open();
    EXPECT_TRUE(shop.shown("GunPanel_4"));
    EXPECT_TRUE(shop.shown("FlayrGun4"));
    EXPECT_FALSE(shop.shown("GunPanel_1"));
    EXPECT_TRUE(shop.shown("PrevArBtn"));
    ASSERT_TRUE(shop.shown("Two Flares 4"));
    shop.tap("Two Flares 4");
    EXPECT_EQ(ShopScene::saved(keys::flare(4)), 1);
    // Gun 1 is where the carousel would stand after a plain load, so a choice saved there would
    // show that number and panel had drifted apart.
    EXPECT_EQ(ShopScene::saved(keys::flare(1)), 0);
}

TEST(GunShop, AGunPanelLeftByALevelOpensOnThatGun) {
    ShopScene shop;
    SaveStore::setInt(keys::gunPanel(6), 1);
    SaveStore::setInt(keys::FromStoreBtn, 1);
    shop.load();
    EXPECT_TRUE(shop.shown("GunSelectionUi"));
    EXPECT_TRUE(shop.shown("GunPanel_6"));
    EXPECT_FALSE(shop.shown("ForwardArBtn"));
    EXPECT_EQ(MainMenu::tempGunNumber, 6);
    // Both requests are cleared once served, so the next menu load does not open the shop again.
    EXPECT_EQ(ShopScene::saved(keys::gunPanel(6)), 0);
    EXPECT_EQ(ShopScene::saved(keys::FromStoreBtn), 0);
}

TEST(GunShop, AFalseMenuRequestAloneLeavesTheShopClosed) {
    ShopScene shop;
    // Set without FromStoreBtn, which the test above uses. The request is used up although the
    // shop stays closed.
    SaveStore::setInt(keys::IsFalseMenu, 1);
    shop.load();
    EXPECT_FALSE(shop.shown("GunSelectionUi"));
    EXPECT_EQ(ShopScene::saved(keys::IsFalseMenu), 0);
}

TEST(GunShop, TheGuidedVisitIsForTheFirstBossGunNotYetBought) {
    // Guns 2 and 3 are both marked as boss guns, but gun 2 is also marked as bought, so the visit
    // passes over it and stops at gun 3.
    ShopScene shop;
    SaveStore::setInt(keys::Is_Store, 1);
    SaveStore::setInt(keys::isStoreBoss(2), 1);
    SaveStore::setInt(keys::purchasedDone(2), 1);
    SaveStore::setInt(keys::isStoreBoss(3), 1);
    SaveStore::setInt(keys::TotalCoins, 1200);
    shop.load();
    MainMenu& m = shop.menu();
    EXPECT_EQ(MainMenu::tempGunNumber, 3);
    EXPECT_TRUE(shop.shown("GunSelectionUi"));
    EXPECT_TRUE(shop.shown("GunPanel_3"));
    EXPECT_TRUE(shop.shown("Massage"));
    EXPECT_TRUE(shop.shown("BGImage"));
    EXPECT_FALSE(m.ButtonsHide3[1]->interactable) << "the way back waits";
    // Needs the check through the parents, because it is the area around the button that is
    // hidden.
    EXPECT_FALSE(visible(m.BuyBtn[1])) << "gun 2's buy area is hidden";
    shop.tap("Buy Gun 3");
    EXPECT_EQ(ShopScene::saved(keys::gun(2)), 1);
    // The purchase ends the guided visit: the message and its backdrop go away.
    EXPECT_FALSE(shop.shown("BGImage"));
    EXPECT_FALSE(shop.shown("Massage"));
    EXPECT_TRUE(m.SlectLvlsBtn[1]->activeSelf());
}

TEST(GunShop, APurchaseThatCannotBeSavedChangesNothingOnScreen) {
    // Declared before the shop, so it is destroyed after it.
    TempDir dir;
    ShopScene shop;
    // Has to come before the keys are set: it replaces the store, and values written earlier would
    // stay in the old one.
    installSaveStore(std::make_unique<SqliteSaveStore>(dir.path() / "save.db"));
    SaveStore::setInt(keys::FirstTime, 1);
    SaveStore::setInt(keys::Session, 1);
    SaveStore::setInt(keys::LevelOneFirsttime, 1);
    SaveStore::setInt(keys::TotalCoins, 5000);
    shop.open();
    shop.tap("ForwardArBtn");
    {
        // Holds the file's write lock until the end of the block, so just this one purchase fails
        // to save.
        const WriteLock busy(dir.path() / "save.db");
        shop.tap("Buy Gun 2");
    }
    MainMenu& m = shop.menu();
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 5000);
    EXPECT_EQ(ShopScene::saved(keys::gun(1)), 0);
    // The counter must not run ahead of the save: it still shows the balance from before the
    // attempt.
    EXPECT_EQ(m.TotalCoinsText[1]->text, "5000");
    EXPECT_TRUE(m.BuyBtn[1]->activeSelf());
    EXPECT_FALSE(m.SelectBtn[1]->activeSelf());
    EXPECT_FALSE(m.SlectLvlsBtn[0]->activeSelf());
    EXPECT_EQ(shop.sent("gun_2_purchase"), 0);
    // The same tap works after the lock is gone, so the failed attempt has left neither the button
    // nor the shop blocked.
    shop.tap("Buy Gun 2");
    EXPECT_EQ(ShopScene::saved(keys::gun(1)), 1) << "once the file takes writes again";
    // Opens the file through a second store, so the value comes from what was written and not from
    // the shop's own store: 5000 - 800 = 4200.
    EXPECT_EQ(SqliteSaveStore(dir.path() / "save.db").getInt(keys::TotalCoins), 4200);
}

}  // namespace
}  // namespace rc::test
