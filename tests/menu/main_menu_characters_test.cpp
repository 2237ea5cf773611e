// The characters on the menu scene: bought once, one of the owned ones current, and the
// current one kept across menu visits.

#include <gtest/gtest.h>

#include "tests/menu/shop_scene.h"

namespace rc::test {
namespace {

// Counts the sounds switched on, so the carousel test can tell one sound from several left on
// together.
int activeSounds(const MainMenu& m) {
    int active = 0;
    for (const Ref<GameObject>& sound : m.StickMansSounds) active += sound->activeSelf();
    return active;
}

// Indices start at 0, so the fifth character is index 4 in the save keys, in current_character and
// in the arrays of markers.
TEST(Characters, AFreshSaveOwnsTheFirstAndTheFifthAndUsesTheFifth) {
    ShopScene shop;
    shop.load();
    EXPECT_EQ(ShopScene::saved(keys::character(0)), 1);
    EXPECT_EQ(ShopScene::saved(keys::character(4)), 1);
    EXPECT_EQ(MainMenu::current_character, 4);
    EXPECT_TRUE(shop.menu().selected_boarders_characters[4]->activeSelf());
}

TEST(Characters, TheExactPriceBuysACharacterWithoutMakingItCurrent) {
    ShopScene shop;
    shop.load();
    MainMenu& m = shop.menu();
    // The balance equals the price, so the purchase has to accept equality and leave 0.
    SaveStore::setInt(keys::TotalCoins, m.CharacterPrice.at(1));
    m.BuyCharacter(1);
    EXPECT_EQ(ShopScene::saved(keys::TotalCoins), 0);
    EXPECT_EQ(ShopScene::saved(keys::character(1)), 1);
    EXPECT_EQ(MainMenu::current_character, 4);
    EXPECT_TRUE(m.SelectBtn_characters[1]->activeSelf());
    // The event counts characters from 1, so index 1 is reported as 2.
    EXPECT_EQ(shop.sent("character_2_purchase"), 1);
    // 0 and 4 are already owned, -1 and 9 are out of range; none of these calls may disturb the
    // checks below.
    for (int i : {0, 4, -1, 9}) m.BuyCharacter(i);
    // The diamond prices have a list of their own that starts at character 2: entry 0 is for index
    // 2 and entry 1 for index 3. One diamond short must buy nothing and take nothing.
    SaveStore::setInt(keys::Diamonds, m.CharacterPrice_gems.at(0) - 1);
    m.BuyCharacter(2);
    EXPECT_EQ(ShopScene::saved(keys::character(2)), 0);
    EXPECT_EQ(ShopScene::saved(keys::Diamonds), m.CharacterPrice_gems.at(0) - 1);
}

// The character bought with diamonds stays the player's after the next menu visit.
TEST(Characters, TheChosenCharacterIsKeptWhenTheMenuLoadsAgain) {
    ShopScene shop;
    shop.load();
    MainMenu& m = shop.menu();
    SaveStore::setInt(keys::Diamonds, m.CharacterPrice_gems.at(1));
    m.BuyCharacter(3);
    m.SelectCharacter(3);
    EXPECT_EQ(ShopScene::saved(keys::SelectedCharacter), 3);
    shop.load();
    EXPECT_EQ(MainMenu::current_character, 3);
    // The menu is fetched again because m was taken before the second load.
    EXPECT_TRUE(shop.menu().selected_boarders_characters[3]->activeSelf());
    EXPECT_FALSE(shop.menu().selected_boarders_characters[4]->activeSelf());
}

TEST(Characters, ASavedCharacterNotOwnedOrOutOfRangeFollowsTheHighestOwned) {
    // 2 is in range but not owned, the others are out of range. A fresh save owns 0 and 4, so the
    // highest owned is 4 each time.
    for (const int saved : {2, -1, 7}) {
        ShopScene shop;
        SaveStore::setInt(keys::SelectedCharacter, saved);
        shop.load();
        EXPECT_EQ(MainMenu::current_character, 4) << saved;
    }
    ShopScene shop;
    shop.load();
    shop.menu().SelectCharacter(2);
    shop.menu().SelectCharacter(-1);
    EXPECT_EQ(MainMenu::current_character, 4) << "a character not owned is not chosen";
}

TEST(Characters, TheCarouselStopsAtBothEndsWithOneSoundOn) {
    ShopScene shop;
    shop.open();
    shop.tap("CharacterSelct");
    // From 1 to 5 takes at most four steps, so the later taps land on an arrow that is already
    // hidden.
    for (int step = 0; step < 6; ++step) shop.tap("ForwardStickmanBtn");
    MainMenu& m = shop.menu();
    EXPECT_EQ(m.tempStickmanNumber, 5);
    EXPECT_FALSE(shop.shown("ForwardStickmanBtn"));
    EXPECT_TRUE(shop.shown("StickMans4"));
    // tempStickmanNumber counts from 1 and the sounds from 0, so number 5 goes with index 4 and
    // number 1 with index 0.
    EXPECT_TRUE(m.StickMansSounds[4]->activeSelf());
    EXPECT_EQ(activeSounds(m), 1);
    for (int step = 0; step < 6; ++step) shop.tap("PrevStickmanBtn");
    EXPECT_EQ(m.tempStickmanNumber, 1);
    EXPECT_FALSE(shop.shown("PrevStickmanBtn"));
    EXPECT_TRUE(m.StickMansSounds[0]->activeSelf());
    EXPECT_EQ(activeSounds(m), 1);
    EXPECT_EQ(shop.sent("character_5_view"), 1) << "a hidden arrow steps no further";
}

}  // namespace
}  // namespace rc::test
