/*
 * Checks what each reward selector does to the saved coins, the flags, the scene and the state of
 * a level. A test puts a number in MainMenu::videoNumber and calls GetReward on the dispatcher,
 * which reads it from there, so the number has to be set first. Menu builds a small menu scene for
 * the coin and unlock rewards; Level and LostLevel load the real first level for the rewards that
 * need one running. The selector, the dispatcher instance and the saved values are shared static
 * state, so each case builds a new world and sets what it relies on.
 */
#include "ads/rewarded_on_complete.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "level/game_manager.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// The scene list of the game up to level 46, with files for the scenes that rewards load.
const std::filesystem::path adsFixtures = RC_SOURCE_DIR "/tests/ads/fixtures/content";

// The menu: its controller with its two coin counters, the dispatcher, and, when asked, the level
// selection.
std::string menuScene(bool levelSelection) {
    // An empty object is enough to add a component with its default fields; the patch is then
    // merged over the shared menu fixture. Leaving out the level selection gives the menu in which
    // an unlock has nothing to work on.
    Json patch = patchAt("objects/Dispatcher/components/RewardedOnComplete", Json::object());
    if (levelSelection)
        mergePatch(patch,
                   patchAt("objects/Level Selection/components/LevelSelection", Json::object()));
    return fixtureScene("menu/menu", patch);
}

struct Menu {
    TestWorld world{adsFixtures};

    explicit Menu(bool levelSelection = false, int coins = 40) {
        world.loadSceneText(menuScene(levelSelection), "3_MainMenu", 2);
        world.step();
        // The coins are saved only after the scene has started, so the counters still hold the "0"
        // they read then. A counter that shows another number later can only have been written by
        // the reward.
        SaveStore::setInt(keys::TotalCoins, coins);
    }
    // The step after the call gives a scene change asked for by the reward a frame to take effect
    // before the test looks at the active scene.
    void reward(int videoNumber) {
        MainMenu::videoNumber = videoNumber;
        RewardedOnComplete::instance->GetReward();
        world.step();
    }
    std::string counter(const char* name) const {
        return world.object(name)->getComponent<Text>()->text;
    }
};

TEST(RewardedOnComplete, CoinRewardsChangeTheBalanceAndTheMenuCounters) {
    struct Case {
        int videoNumber;
        int coinsBefore;
        int coinsAfter;
        /// What the counters show: "0", the balance they showed at the menu's start, when
        /// the reward is not the menu's to show.
        const char* counters;
    };
    // Reward 1 adds 250 coins (40 to 290) and 9 adds 100 (40 to 140), and both refresh the
    // counters. Reward 10 doubles the balance, 300 to 600 and 0 to 0, but leaves the counters
    // alone. The selectors 0, 11 and -1 lie outside the rewards, one on each side and one
    // negative, and change nothing.
    const Case cases[] = {
        {1, 40, 290, "290"}, {9, 40, 140, "140"}, {10, 0, 0, "0"},   {10, 300, 600, "0"},
        {0, 40, 40, "0"},    {11, 40, 40, "0"},   {-1, 40, 40, "0"},
    };
    for (const Case& c : cases) {
        Menu menu(false, c.coinsBefore);
        menu.reward(c.videoNumber);
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), c.coinsAfter) << c.videoNumber;
        EXPECT_EQ(menu.counter("TotalCoinsText0"), c.counters) << c.videoNumber;
        EXPECT_EQ(menu.counter("TotalCoinsText1"), c.counters) << c.videoNumber;
        EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu") << c.videoNumber;
        EXPECT_EQ(MainMenu::videoNumber, c.videoNumber) << "the selector stays";
    }
}

TEST(RewardedOnComplete, ABalanceTooLargeForTheStoreStaysAtItsLargest) {
    constexpr int most = std::numeric_limits<std::int32_t>::max();
    for (const int videoNumber : {1, 9, 10}) {
        // Starting 50 below the largest 32-bit value makes all three rewards overflow: even the
        // smallest, 100 coins, would pass it by 50. The sum has to stop at the limit instead of
        // wrapping to a negative balance.
        Menu menu(false, most - 50);
        menu.reward(videoNumber);
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), most) << videoNumber;
    }
}

TEST(RewardedOnComplete, UnlockingALevelCountsItsStarsAndStartsIt) {
    struct Case {
        int videoNumber;
        // A pointer to the static flag lets each row name its own flag and have it read after the
        // reward has run.
        const bool* granted;
        int stars;
        // The key that must hold 1 after the reward. It is separate from the scene that starts,
        // and need not be the level just before it: the row that starts Level31 saves Level45.
        const char* savedLevel;
        const char* scene;
    };
    const Case cases[] = {
        {2, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16, 45, "Level15", "Level16"},
        {3, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31, 88, "Level45", "Level31"},
        {4, &RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46, 125, "Level60", "Level46"},
    };
    for (const Case& c : cases) {
        Menu menu(true);
        LevelSelection& selection = *LevelSelection::instance;
        menu.reward(c.videoNumber);
        EXPECT_TRUE(*c.granted) << c.videoNumber;
        EXPECT_EQ(selection.TotalStars, c.stars) << c.videoNumber;
        EXPECT_EQ(selection.CheckTotalStars, c.stars) << c.videoNumber;
        EXPECT_EQ(SaveStore::getInt(c.savedLevel), 1) << c.videoNumber;
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene) << c.videoNumber;
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 40) << c.videoNumber;
    }
}

// With no level selection in the scene the whole grant is dropped: no flag, no saved level, no
// scene change. Asking hasKey instead of reading the value also catches a key that was written as
// 0.
TEST(RewardedOnComplete, UnlockingALevelNeedsTheLevelSelection) {
    for (const int videoNumber : {2, 3, 4}) {
        Menu menu(false);
        menu.reward(videoNumber);
        EXPECT_FALSE(RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16);
        EXPECT_FALSE(RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_31);
        EXPECT_FALSE(RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_46);
        for (const char* key : {"Level15", "Level45", "Level60"})
            EXPECT_FALSE(SaveStore::hasKey(key)) << videoNumber;
        EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu") << videoNumber;
    }
}

TEST(RewardedOnComplete, SkippingALevelStartsTheNextOne) {
    TestWorld world(adsFixtures);
    // The scene is loaded under build index 17, so the reward has to end at 18, which the scene
    // list of the fixtures names Level16.
    world.loadSceneText(R"({"objects": [{"name": "Dispatcher", "components": [
        {"class": "RewardedOnComplete"}]}]})",
                        "Level15", 17);
    MainMenu::videoNumber = 7;
    RewardedOnComplete::instance->GetReward();
    world.step();
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 18);
    EXPECT_EQ(SceneManager::activeSceneName(), "Level16");

    TestWorld game;
    game.loadScene(4);
    MainMenu::videoNumber = 7;
    RewardedOnComplete::instance->GetReward();
    game.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Level4") << "Level3 has no scene yet";
}

// These three rewards act on a running level, and the menu has none. The refusal is logged, the
// balance stays, and the selector keeps its number, whereas a reward that resumes a level sets it
// back to 0.
TEST(RewardedOnComplete, InLevelRewardsOutsideALevelGrantNothing) {
    for (const int videoNumber : {5, 6, 8}) {
        Menu menu(false, 1234);
        menu.reward(videoNumber);
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 1234) << videoNumber;
        EXPECT_EQ(MainMenu::videoNumber, videoNumber) << videoNumber;
        EXPECT_TRUE(menu.world.logContains("needs a running level")) << videoNumber;
    }
}

TEST(RewardedOnComplete, TheTemplateGrantsTheRewardWhenTheVideoPaysOut) {
    TestWorld world;
    world.loadSceneText(R"({"objects": [{"template": "RewardedOnComplete"}]})");
    SaveStore::setInt(keys::TotalCoins, 1);
    MainMenu::videoNumber = 9;
    // Raising the event, not calling GetReward, shows that the template itself connects the two.
    // Reward 9 then adds its 100 coins to the 1 saved.
    RewardedOnComplete::instance->onUserEarnedReward.invoke();
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 101);
}

// The game's first level with its real interface, the dispatcher beside it.
struct Level {
    TestWorld world;

    Level() {
        world.loadScene(SceneManager::buildIndexOf("Level1"));
        // The level may bring a dispatcher of its own, so one is made from the template only when
        // there is none. Errors met while reading the template are turned into test failures, so a
        // broken template is not mistaken for a broken reward.
        if (!RewardedOnComplete::instance) {
            ContentErrors errors;
            GameObject::instantiate(
                world.content().templateRoot("RewardedOnComplete", errors, "test", ""));
            for (const auto& e : errors) ADD_FAILURE() << e.text();
        }
        // The level gets these frames to start up before a test changes its balance, panels or
        // timers.
        world.step(30);
    }
    InGameUI& ui() const { return *InGameUI::instance; }
    GameManager& gm() const { return *GameManager::instance; }
};

TEST(RewardedOnComplete, TenPerCentInALevelAddsTheWholePartOfATenthOfTheBalance) {
    struct Case {
        int before;
        int after;
    };
    // A tenth is cut to a whole number: 1234 gives 123 and ends at 1357, while 9 gives 0 and stays
    // 9. The offer has to close even when nothing was added.
    for (const Case c : {Case{1234, 1357}, Case{9, 9}, Case{0, 0}}) {
        Level level;
        SaveStore::setInt(keys::TotalCoins, c.before);
        level.ui().TenPerc->setActive(true);
        MainMenu::videoNumber = 8;
        RewardedOnComplete::instance->GetReward();
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), c.after) << c.before;
        EXPECT_FALSE(level.ui().TenPerc->activeSelf()) << c.before;
    }
}

// The level after a lost run, with an offer of a second chance open and the optional walking
// controls hidden: the character buttons (one per character), the arrows and the eleven
// objects of the controller's list.
struct LostLevel : Level {
    GameObject* characterButtons = GameObject::create("Character Buttons");
    std::vector<GameObject*> listed;

    explicit LostLevel(int character) {
        // Set before the reward runs, because it decides which one of the five character buttons
        // may come back; expectPlayingAgain compares against the same value.
        MainMenu::current_character = character;
        for (int i = 0; i < 5; ++i) {
            GameObject* button = GameObject::create("Character Button " + std::to_string(i));
            button->transform().setParent(&characterButtons->transform());
            button->setActive(false);
        }
        gm().LeftRightBtn = characterButtons;
        gm().ArrowsBtn = GameObject::create("Arrows");
        gm().ArrowsBtn->setActive(false);
        // The level's own list is replaced, so that the test holds a pointer to each of the eleven
        // entries and knows that all start hidden.
        gm().LeftRihgtBtnObj.clear();
        for (int i = 0; i < 11; ++i) {
            listed.push_back(GameObject::create("Listed " + std::to_string(i)));
            listed.back()->setActive(false);
            gm().LeftRihgtBtnObj.emplace_back(listed.back());
        }
        // This puts the level into its failed state. The flag is cleared again straight after, so
        // that finding it true later proves that the reward set it.
        ui().FailActive();
        ui().failed = false;
        // From here on, panels, buttons and timer flags are set to the opposite of what a resumed
        // level needs. Without this a check in expectPlayingAgain could pass although the reward
        // had done nothing.
        for (GameObject* shown :
             {ui().GameOverUi2.get(), ui().ReloadRewardPanel.get(), ui().TimerRewardPanel.get()})
            shown->setActive(true);
        for (GameObject* hidden : {ui().ShootBtn.get(), ui().TimeBar.get(), ui().PauseBtn.get(),
                                   ui().HintBulbPerma.get()})
            hidden->setActive(false);
        gm().timer = false;
        gm().alarm = false;
    }

    // Unlike Menu's reward, this one runs no frame afterwards. The tests compare totalTime with
    // the value read just before the call, so the level's clock must not get a chance to move in
    // between.
    void reward(int videoNumber) {
        MainMenu::videoNumber = videoNumber;
        RewardedOnComplete::instance->GetReward();
    }

    // Holds what the reload and extra-time rewards have in common; what differs, such as shots,
    // seconds and the timer offer's panel, is left to the tests. Note that failed is expected to
    // be true here, although play goes on.
    void expectPlayingAgain(const std::string& what) {
        EXPECT_TRUE(ui().failed) << what;
        EXPECT_EQ(MainMenu::videoNumber, 0) << what;
        for (GameObject* shown : {ui().ShootBtn.get(), ui().TimeBar.get(), ui().PauseBtn.get(),
                                  ui().HintBulbPerma.get(), gm().ArrowsBtn.get()})
            EXPECT_TRUE(shown->activeSelf()) << what << ": " << shown->name();
        for (GameObject* hidden :
             {ui().ReloadRewardPanel.get(), ui().GameOverUi.get(), ui().GameOverUi2.get()})
            EXPECT_FALSE(hidden->activeSelf()) << what << ": " << hidden->name();
        EXPECT_FALSE(ui().PanelsEnabled) << what;
        EXPECT_FALSE(gm().stopTimer) << what;
        EXPECT_TRUE(gm().timer) << what;
        EXPECT_TRUE(gm().alarm) << what;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(characterButtons->transform().getChild(i)->gameObject().activeSelf(),
                      i == MainMenu::current_character)
                << what << ": character button " << i;
        // Only the first ten listed objects come back; the eleventh, index 10, has to stay hidden.
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(listed[i]->activeSelf(), i < 10) << what << ": listed object " << i;
    }
};

TEST(RewardedOnComplete, ReloadGivesFiveShotsAndASecondAndResumesTheLevel) {
    LostLevel level(2);
    const float time = level.gm().totalTime;
    const int shots = level.gm().currentShot;
    level.reward(5);
    level.expectPlayingAgain("reload");
    EXPECT_FLOAT_EQ(level.gm().totalTime, time + 1);
    EXPECT_EQ(level.gm().currentShot, shots + 5);
    EXPECT_TRUE(level.ui().TimerRewardPanel->activeSelf()) << "not the reload offer's";
    // One more frame runs before the log is searched, so that trouble which only shows once play
    // has resumed is caught too.
    level.world.step();
    EXPECT_FALSE(level.world.logContains("RewardedOnComplete")) << "nothing went wrong";
}

TEST(RewardedOnComplete, ExtraTimeRevivesThePlayerWithFifteenSecondsMore) {
    LostLevel level(4);
    GameManager& gm = level.gm();
    const float time = gm.totalTime;
    const int shots = gm.currentShot;
    // The player is moved away first, since otherwise being at player_pos afterwards would prove
    // nothing. The alarm banner is switched on below for the same reason.
    gm.Player->transform().setPosition({4, 3, 0});
    level.ui().Alarm->setActive(true);
    level.reward(6);
    EXPECT_FALSE(level.ui().Alarm->activeSelf()) << "the time-out banner goes";
    level.expectPlayingAgain("extra time");
    EXPECT_FALSE(level.ui().TimerRewardPanel->activeSelf());
    EXPECT_FLOAT_EQ(gm.totalTime, time + 15);
    EXPECT_EQ(gm.currentShot, shots);
    EXPECT_EQ(gm.Player->transform().position(), gm.player_pos->transform().position())
        << "the player is back at the start";
    // The return to the revive animation is a delayed call, so right after the reward it must
    // still be pending.
    EXPECT_TRUE(gm.isInvoking("animatorstate_to_revive"));
}

TEST(RewardedOnComplete, ALevelWithoutItsWalkingControlsResumesAllTheSame) {
    Level level;
    level.gm().LeftRightBtn.reset();
    level.gm().ArrowsBtn.reset();
    // Two empty references stand in the list, so the reward has to pass over null entries as well
    // as over the two missing controls. The shots, the game-over panel and the timer must still be
    // dealt with.
    level.gm().LeftRihgtBtnObj = {Ref<GameObject>{}, Ref<GameObject>{}};
    level.ui().FailActive();
    MainMenu::current_character = 3;
    MainMenu::videoNumber = 5;
    const int shots = level.gm().currentShot;
    RewardedOnComplete::instance->GetReward();
    EXPECT_EQ(level.gm().currentShot, shots + 5);
    EXPECT_FALSE(level.ui().GameOverUi->activeSelf());
    EXPECT_FALSE(level.gm().stopTimer);
}

// The dispatcher knows no reward itself: each is granted by the part that registered it.
// Every reward the game asks for has its grant, and a reward takes no second one.
TEST(RewardedOnComplete, EveryRewardHasOneRegisteredGrant) {
    // addGrant answers false for a selector that is already taken, so a false here shows that the
    // real grant is registered. The function offered would fail the test if it were ever run.
    for (int reward :
         {rewards::menuCoins, rewards::unlockLevel16, rewards::unlockLevel31,
          rewards::unlockLevel46, rewards::reload, rewards::extraTime, rewards::skipLevel,
          rewards::tenPercent, rewards::menuGift, rewards::doubleCoins})
        EXPECT_FALSE(RewardedOnComplete::addGrant(reward, [] { FAIL() << "second grant ran"; }))
            << reward;
}

}  // namespace
}  // namespace rc::test
