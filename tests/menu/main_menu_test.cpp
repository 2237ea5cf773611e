/*
 * Loads the main menu scene under different saves and checks which panels come up, what the back
 * key does and which requests are used up. The keys and static flags a test needs are set first,
 * then open() loads the scene and steps it, since the menu decides what to show while loading.
 * Opening again within a test stands for coming back to the menu in the same run: the save and
 * static flags such as hasAdShown carry over, while the scene starts afresh. The last test loads
 * no menu and reads the errors of the content check instead.
 */
#include "menu/main_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/kit/fixture.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

class Menu {
public:
    // The patch is laid over the fixture scene, and an empty one leaves it as it is. The two steps
    // afterwards let the menu finish its start before anything is read.
    void open(const test::Json& patch = test::Json::object()) {
        world.loadSceneText(test::fixtureScene("menu/menu", patch), "3_MainMenu", 2);
        world.step(2);
    }
    // Valid only after open(), because the instance comes with the loaded scene.
    MainMenu& menu() const { return *MainMenu::Instance; }
    // Reads the object's own flag, so a panel covered by another or lying under a hidden parent
    // can still count as shown. The name must exist in the scene.
    bool shown(const char* name) const { return world.object(name)->activeSelf(); }
    // The key is only queued by inject; the steps deliver it and let the panels change.
    void back() {
        world.inject(test::keyEvent(InputEvent::Key::Back));
        world.step(2);
    }

    test::TestWorld world;
};

// A player's second start of the app: they have played, the reward was claimed once.
void playedBefore() {
    SaveStore::setInt(keys::FirstTime, 1);
    SaveStore::setInt(keys::Session, 1);
    SaveStore::setInt(keys::LevelOneFirsttime, 1);
}

TEST(MainMenu, TheVeryFirstStartOpensTheRewardOverTheFirstVisitAndNoCrossPromotion) {
    Menu m;
    m.open();
    EXPECT_TRUE(m.shown("DailyRewardPanel"));
    EXPECT_FALSE(m.shown("MenuUI"));
    EXPECT_TRUE(m.shown("BGFirstTime0"));
    EXPECT_FALSE(m.shown("BGFirstTime1"));
    EXPECT_TRUE(m.shown("Player_First_Btn"));
    EXPECT_FALSE(m.shown("crossPromoAd"));
    // The reward lies over the menu, so the buttons beneath it must not react.
    EXPECT_FALSE(m.world.object("menuButton0")->getComponent<Button>()->interactable);
    // The first start marks itself as done, so the next load is treated as a later visit.
    for (auto key : {keys::FirstTime, keys::Session, keys::AfterLevel5Main})
        EXPECT_EQ(SaveStore::getInt(key), 1) << key;
    EXPECT_EQ(SaveStore::getInt(keys::gun(0)), 1);
    EXPECT_EQ(SaveStore::getInt(keys::character(0)), 1);
}

TEST(MainMenu, TheCrossPromotionComesOnceARunAndNeverOverTheGunShop) {
    Menu m;
    playedBefore();
    m.open();
    EXPECT_TRUE(m.shown("MenuUI"));
    EXPECT_TRUE(m.shown("crossPromoAd"));
    EXPECT_FALSE(m.shown("CharacterStickman"));
    m.open();
    EXPECT_FALSE(m.shown("crossPromoAd"));
    EXPECT_TRUE(m.shown("CharacterStickman"));

    // The flag is reset so that the promotion is due again; what holds it back this time can only
    // be the gun shop.
    MainMenu::hasAdShown = false;
    SaveStore::setInt(keys::FromStoreBtn, 1);
    m.open();
    EXPECT_TRUE(m.shown("GunSelectionUi"));
    EXPECT_FALSE(m.shown("crossPromoAd"));
}

// The back key acts on what lies on top: the gun shop opened from a level covers the menu
// panel, which is shown under it, so back leaves the shop instead of asking to quit.
TEST(MainMenu, TheBackKeyActsOnTheTopmostPanel) {
    struct Case {
        const char* opened;
        const char* shownAfter;
        const char* hiddenAfter;
    };
    // In the first three rows back closes the panel and returns to the menu. In the last four the
    // panel stays and no exit dialog opens, so back does nothing there.
    const Case cases[] = {
        {"ShopUi", "MenuUI", "ShopUi"},
        {"GunSelectionUi", "MenuUI", "GunSelectionUi"},
        {"ExitUi2", "MenuUI", "ExitUi2"},
        {"", "ExitUi2", "MenuUI"},
        {"settingPanel", "settingPanel", "ExitUi2"},
        {"LoadingUi", "LoadingUi", "ExitUi2"},
        {"DailyRewardPanel", "DailyRewardPanel", "ExitUi2"},
        {"Privacy_Panel1", "Privacy_Panel1", "ExitUi2"},
    };
    for (const auto& c : cases) {
        Menu m;
        playedBefore();
        // Keeps the cross promotion away, which would otherwise come up on this first load and be
        // one more thing on top.
        MainMenu::hasAdShown = true;
        m.open();
        if (*c.opened) m.world.object(c.opened)->setActive(true);
        // The settings are also opened through the menu's own method, so the menu knows about them
        // and not just the object's flag.
        if (std::string(c.opened) == "settingPanel") m.menu().SettingPanel();
        m.back();
        EXPECT_TRUE(m.shown(c.shownAfter)) << c.opened;
        EXPECT_FALSE(m.shown(c.hiddenAfter)) << c.opened;
    }
}

TEST(MainMenu, BackOpensTheExitDialogAndBackAgainClosesIt) {
    Menu m;
    playedBefore();
    MainMenu::hasAdShown = true;
    m.open();
    m.back();
    EXPECT_TRUE(m.shown("ExitUi2"));
    m.back();
    EXPECT_FALSE(m.shown("ExitUi2"));
    EXPECT_TRUE(m.shown("MenuUI"));
    // A third press shows that closing the dialog leaves the menu ready to ask again.
    m.back();
    EXPECT_TRUE(m.shown("ExitUi2"));
}

// One pair of flags for the run: what the menu switches is what the level shows, and each
// switch mutes its own group only.
TEST(MainMenu, TheSwitchesShareTheLevelsFlagsAndMuteOnlyTheirGroup) {
    Menu m;
    m.open();
    m.menu().music();
    // Switched twice, so sound ends on while music stays off; were the two groups mixed up, their
    // levels would not differ as expected.
    m.menu().sound();
    m.menu().sound();
    // Pausing the listener would silence both groups, so muting has to go through the mixer.
    EXPECT_FALSE(AudioListener::isPaused());
    // Both start at values other than the expected ones, so a read that fills in nothing cannot
    // pass by chance.
    float music = 0, sound = -1;
    ASSERT_TRUE(AudioMixer::getFloat("music", music));
    ASSERT_TRUE(AudioMixer::getFloat("sound", sound));
    EXPECT_EQ(music, -80);
    EXPECT_EQ(sound, 0);
    EXPECT_FALSE(InGameUI::isMusic);
    EXPECT_TRUE(InGameUI::isSound);
    EXPECT_EQ(m.world.object("musicButton2")->getComponent<Image>()->sprite.path,
              "art/ui_switch_off.json");

    // The new scene brings fresh buttons, so the off picture has to come from the static flag.
    m.open();
    EXPECT_EQ(m.world.object("musicButton")->getComponent<Image>()->sprite.path,
              "art/ui_switch_off.json");
    EXPECT_TRUE(AudioMixer::getFloat("music", music));
    EXPECT_EQ(music, -80);
}

TEST(MainMenu, OneShotRequestsActOnceAndAreCleared) {
    Menu m;
    playedBefore();
    MainMenu::hasAdShown = true;
    SaveStore::setInt(keys::LevelThirtyPanel, 1);
    m.open();
    EXPECT_TRUE(m.shown("LevelThirtyBtn"));
    EXPECT_FALSE(m.shown("BackingBtn"));
    EXPECT_EQ(SaveStore::getInt(keys::LevelThirtyPanel), 0);
    // The second load finds the request cleared and shows the usual back button again.
    m.open();
    EXPECT_FALSE(m.shown("LevelThirtyBtn"));
    EXPECT_TRUE(m.shown("BackingBtn"));

    // The false menu opens the gun shop, and the store visit, not asked for, closes it again.
    SaveStore::setInt(keys::IsFalseMenu, 1);
    m.open();
    EXPECT_FALSE(m.shown("GunSelectionUi"));
    EXPECT_TRUE(m.shown("MenuUI"));
    EXPECT_EQ(SaveStore::getInt(keys::IsFalseMenu), 0);
}

// A menu scene missing an object that one step needs loses that step only: the saved writes
// of the steps after it still happen.
TEST(MainMenu, AMissingObjectSkipsOnlyItsOwnStep) {
    Menu m;
    // The request is set so that the boss step has work to do with LevelTenBtn, one of the three
    // references the patch empties.
    SaveStore::setInt(keys::LevelTenPanel, 1);
    SaveStore::setInt(keys::FromStoreBtn, 1);
    m.open(test::Json::parse(R"({"objects": {"MainMenu": {"components": {"MainMenu": {"fields":
        {"LevelTenBtn": null, "Hand": null, "Caught1": null}}}}}})"));
    EXPECT_EQ(SaveStore::getInt(keys::gun(0)), 1);
    EXPECT_EQ(SaveStore::getInt(keys::character(0)), 1);
    // Reading 0 here shows that the store request was still served after a step had been skipped.
    EXPECT_EQ(SaveStore::getInt(keys::FromStoreBtn), 0);
    EXPECT_EQ(SaveStore::getInt(keys::FirstTime), 1);
    EXPECT_TRUE(m.world.logContains("set-up step \"boss shortcuts\" skipped"));
}

TEST(MainMenu, TheContentCheckRefusesAMenuWithoutAPanelOrWithAShortArray) {
    struct Case {
        const char* patch;
        const char* error;
    };
    // Three ways to be incomplete: a missing panel, one entry where six are needed, and an array
    // of the right length with an empty entry, which is reported like a short one.
    const Case cases[] = {
        {R"({"MenuUI": null})", "MainMenu: no MenuUI"},
        {R"({"BGFirstTime": [{"ref": "BGFirstTime0"}]})", "BGFirstTime needs 6 entries"},
        {R"({"TotalCoinsText": [{"ref": "TotalCoinsText0"}, null]})", "TotalCoinsText needs 2"},
    };
    for (const auto& c : cases) {
        test::TestWorld world;
        // Wraps the row's fields in the path down to the component; the five closing braces match
        // the five opened before them.
        const auto patch = test::Json::parse(
            std::string(R"({"objects": {"MainMenu": {"components": {"MainMenu": {"fields": )") +
            c.patch + "}}}}}");
        const auto errors = world.errorsOf(test::fixtureScene("menu/menu", patch));
        // front() on an empty list is undefined, so an empty result has to end the test here.
        ASSERT_FALSE(errors.empty()) << c.patch;
        EXPECT_NE(errors.front().text().find(c.error), std::string::npos) << errors.front().text();
    }
    test::TestWorld world;
    // The unpatched scene passes the check, so the errors above come from the patches alone.
    EXPECT_TRUE(world.errorsOf(test::fixtureScene("menu/menu")).empty());
}

}  // namespace
}  // namespace rc
