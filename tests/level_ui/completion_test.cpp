// The interface's completion flow on the game's own interface template, in levels of any
// build index and in the first level as the player wins it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ads/loading_ad_panel.h"
#include "engine/analytics/analytics_control.h"
#include "engine/analytics/event_counts_control.h"
#include "engine/device/device_control.h"
#include "level/game_events.h"
#include "level/game_manager.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "level_ui/level_complete.h"
#include "level_ui/star_display.h"
#include "menu/main_menu.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/kit/content_without.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"
#include "tests/level_ui/small_level.h"

namespace rc::test {
namespace {

// Counts what was sent since the last AnalyticsControl::reset. Finish resets it when a level is
// set up; a test that makes its own TestWorld has to do so itself.
int sentCount(std::string_view name) {
    int n = 0;
    for (const auto& e : AnalyticsControl::sent())
        if (e.name == name) ++n;
    return n;
}

// Gives the positions in the list, so a test can say which entries are on and not just how many.
// An object's own flag is read, whatever its parents are, and every entry has to be set because
// none is checked for null.
std::set<int> shownEntries(const std::vector<Ref<GameObject>>& objects) {
    std::set<int> shown;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->activeSelf()) shown.insert(static_cast<int>(i));
    return shown;
}

// A level of the game at any build index on the real interface: a camera, the player's
// figure and its aiming area, and no enemy left, as when the last one has just gone down.
struct Finish {
    TestWorld world;

    explicit Finish(int buildIndex, std::filesystem::path content = RC_CONTENT_DIR)
        : world(std::move(content)) {
        // What was sent and what the device was asked to do are kept outside the world, so without
        // these resets a case would count the events of the case before it.
        AnalyticsControl::reset();
        DeviceControl::reset();
        // The same small scene goes under the name and build index of the level asked for.
        // Whatever the interface decides by build index then comes out as in that level, without a
        // full scene for each one. The step after it lets the components start before a test
        // touches them.
        world.loadSceneText(smallLevelScene(gameTemplates, 0), SceneManager::sceneName(buildIndex),
                            buildIndex);
        world.step();
    }

    // Both dereference the current instance unchecked, so they serve only while a level with its
    // interface is loaded. Tests that leave for the menu read SceneManager and SaveStore
    // afterwards.
    InGameUI& ui() const { return *InGameUI::instance; }
    GameManager& gm() const { return *GameManager::instance; }
    void win() { GameEvents::raiseGameComplete(); }
    /// From the win to the panel with its stars, bar and coins all done.
    void toPanel() { world.stepSeconds(5.5); }
    std::string coinsText() const { return ui().CoinsRecievedText.at(0)->text; }
    // The stars hang on an object that is missing until they are first shown, so an empty
    // reference counts as not shown. Once it exists, its first child tells whether they are
    // visible.
    bool starsShown() const {
        const auto& copy = ui().TempCamObject;
        return copy && copy->transform().getChild(0)->gameObject().activeSelf();
    }
};

TEST(Completion, TheFirstLevelWonByItsReplayEndsOnThePanelWithItsStarsAndCoins) {
    auto script = readReplayFile(RC_CONTENT_DIR "/replays/Level1.replay");
    ASSERT_FALSE(script.error);
    AnalyticsControl::reset();
    EventCountsControl::reset();
    TestWorld world(RC_CONTENT_DIR, std::move(script.events));
    world.loadScene(3);
    world.step(720);

    const InGameUI& ui = *InGameUI::instance;
    // The win is raised twice in this run, yet the checks below find one report and one payment of
    // three diamonds: the second raise has to be taken as nothing new.
    EXPECT_EQ(EventCountsControl::counts().at("OnGameComplete"), 2)
        << "the kill and the projectile's end";
    EXPECT_EQ(sentCount("level_complete_58"), 1);
    // The reported index is the build index less 2, so scene 3 is sent as level 1. The same offset
    // makes scene 7 save under Level5.
    EXPECT_EQ(AnalyticsControl::sent().back().parameters.at("level_index"), 1);
    EXPECT_TRUE(ui.GameCompleteUI->activeSelf());
    EXPECT_TRUE(ui.completed_bool && ui.PanelsEnabled);
    EXPECT_EQ(ui.LevelCurrentNo->text, "1");
    EXPECT_EQ(ui.CoinsRecievedText.at(0)->text, "300");
    EXPECT_EQ(ui.CoinsRecievedText.at(1)->text, "300");
    EXPECT_EQ(ui.Diamonds_Received.at(0)->text, "3");
    EXPECT_EQ(SaveStore::getInt(keys::Diamonds), 3);
    EXPECT_EQ(SaveStore::getInt("Level1"), 1);
    EXPECT_EQ(ui.health, 10);
    EXPECT_EQ(shownEntries(ui.ShineBar), std::set<int>{0});
    EXPECT_EQ(shownEntries(ui.BossesBox), std::set<int>{0});
    EXPECT_TRUE(ui.next_Normal->activeSelf());

    // The stars the controller gave, drawn by the star camera through which the panel is drawn.
    ASSERT_TRUE(ui.StarCamera);
    EXPECT_EQ(ui.gameObject().getComponent<Canvas>()->worldCamera.get(), ui.StarCamera.get());
    const auto* display = ui.TempCamObject->getComponentInChildren<StarDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(shownEntries(display->Stars), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(ui.GameCompleteUI->getComponent<LevelComplete>()->TotalShots->text, "4")
        << "the panel shows the level's shots";
}

TEST(Completion, GameCompleteRaisedAgainInTheSameRunChangesNothing) {
    Finish level(7);
    level.win();
    // The repeats come at three moments: in the same frame as the win, two seconds into the
    // sequence, and once the panel is up.
    level.win();
    level.world.stepSeconds(2);
    level.win();
    level.toPanel();
    GameObject* stars = level.ui().TempCamObject.get();
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(sentCount("level_complete_58"), 1);

    // The results of the first win are wiped by hand. A repeat that wrote the same values again
    // could not be told from one that wrote nothing, but now it would bring back the 1 and the
    // stars.
    SaveStore::setInt("Level5", 0);
    level.gm().StarsAchieved = 0;
    level.win();
    level.world.stepSeconds(1);
    EXPECT_FALSE(level.ui().Congrates->activeSelf()) << "no second celebration";
    level.world.stepSeconds(5);
    EXPECT_EQ(sentCount("level_complete_58"), 1);
    EXPECT_EQ(SaveStore::getInt("Level5"), 0) << "the finished-level key is written once";
    EXPECT_EQ(level.gm().StarsAchieved, 0) << "the stars are awarded once";
    EXPECT_EQ(level.ui().TempCamObject.get(), stars) << "the stars are shown once";
    EXPECT_FALSE(level.ui().Congrates->activeSelf());
}

TEST(Completion, TheCelebrationAndThePanelFollowTheWinInTime) {
    Finish level(13);
    level.win();
    const InGameUI& ui = level.ui();
    EXPECT_TRUE(ui.completed_bool);
    EXPECT_FALSE(ui.ShootBtn->activeSelf() || ui.PauseBtn->activeSelf() ||
                 ui.TimeBar->activeSelf());
    EXPECT_TRUE(level.gm().stopTimer && level.gm().timer && level.gm().alarm);
    EXPECT_TRUE(ui.next_Normal->activeSelf());

    // Counted from the win, the checks fall at 0.75, 1.10, 4.10, 4.30 and 4.70 s. The panel is
    // still down at 4.10 and up at 4.30, and its stars follow by 4.70, so a delay changed by a few
    // tenths breaks the test. toPanel waits 5.5 s to be past all of this and the counting of the
    // coins.
    level.world.stepSeconds(0.75);
    EXPECT_TRUE(ui.Congrates->activeSelf());
    EXPECT_TRUE(ui.CongratesSound->isPlaying());
    level.world.stepSeconds(0.35);
    EXPECT_EQ(shownEntries(ui.StarsCongrates), (std::set<int>{0, 1, 4}));
    level.world.stepSeconds(3);
    EXPECT_FALSE(ui.Congrates->activeSelf());
    EXPECT_FALSE(ui.GameCompleteUI->activeSelf());
    level.world.stepSeconds(0.2);
    EXPECT_TRUE(ui.GameCompleteUI->activeSelf());
    EXPECT_FALSE(level.starsShown());
    level.world.stepSeconds(0.4);
    EXPECT_TRUE(level.starsShown());
}

TEST(Completion, TheBackKeyDoesNothingFromTheWinOn) {
    Finish level(7);
    level.win();
    // The key is tried at 0.5 s, before the panel, and again at 5.8 s, when the panel is up. Both
    // the pause panel and the time scale are read, since a stopped clock without its panel would
    // hold the player just as well.
    for (double wait : {0.5, 5.0}) {
        level.world.stepSeconds(wait);
        level.world.inject(keyEvent(InputEvent::Key::Back));
        level.world.stepSeconds(0.3);
        EXPECT_FALSE(level.ui().PauseUi->activeSelf()) << wait;
        EXPECT_EQ(Time::timeScale(), 1) << wait;
    }
}

TEST(Completion, LosingFocusDuringTheCelebrationHoldsTheSequence) {
    Finish level(7);
    level.win();
    level.world.stepSeconds(1);
    level.world.focusLost();
    // Ten seconds pass with the time scale at 0, and the sequence does not move. After the focus
    // is back it goes on from 1 s: 1 + 2.9 = 3.9 s is still the celebration, and 4.4 s is past the
    // moment the panel opens.
    level.world.stepSeconds(10);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(level.ui().Congrates->activeSelf());
    EXPECT_FALSE(level.ui().GameCompleteUI->activeSelf());
    EXPECT_EQ(level.ui().IsLevelCurrent, 0);

    level.world.focusGained();
    level.world.stepSeconds(2.9);
    EXPECT_TRUE(level.ui().Congrates->activeSelf()) << "three seconds of the celebration are left";
    level.world.stepSeconds(0.5);
    EXPECT_TRUE(level.ui().GameCompleteUI->activeSelf());
    EXPECT_EQ(level.ui().IsLevelCurrent, 5);
}

TEST(Completion, TheCoinsCountUpInTwentiesPastTheTotalAndSettleOnIt) {
    struct Case {
        int total;
        std::vector<std::string> shown;
    };
    std::vector<std::string> upTo300;
    // The counter goes on while it has not passed the total, so reaching 300 does not end it:
    // sixteen steps lead to 320, and then the total itself is written. For the same reason a total
    // of 0 shows 20 first, and 45 runs up to 60.
    for (int c = 20; c <= 320; c += 20) upTo300.push_back(std::to_string(c));
    upTo300.push_back("300");
    const Case cases[] = {{0, {"20", "0"}}, {300, upTo300}, {45, {"20", "40", "60", "45"}}};
    for (const auto& c : cases) {
        Finish level(13);
        // Emptied so that the text the label starts with is not taken for a counted value.
        level.ui().CoinsRecievedText.at(0)->text = "";
        level.ui().TotalRecievedCoins = c.total;
        level.ui().StartCounter();
        std::vector<std::string> shown;
        bool playedWhileCounting = false;
        for (int frame = 0; frame < 120; ++frame) {
            // Read before the step, because StartCounter may already have written the first value.
            // A value is noted only when it differs from the one before, so it counts once however
            // many frames it stays.
            const std::string text = level.coinsText();
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
            playedWhileCounting |= level.ui().CoinSound->isPlaying();
            level.world.step();
        }
        EXPECT_EQ(shown, c.shown) << c.total;
        EXPECT_EQ(level.ui().CoinsRecievedText.at(1)->text, c.shown.back()) << c.total;
        EXPECT_TRUE(playedWhileCounting) << c.total;
        EXPECT_FALSE(level.ui().CoinSound->isPlaying()) << c.total;
    }
}

TEST(Completion, TheLevelsDiamondsArePaidOnceHoweverOftenTheCounterRuns) {
    Finish level(13);
    // A balance that is not zero shows that the win is added to it and does not replace it.
    SaveStore::setInt(keys::Diamonds, 5);
    level.win();
    level.toPanel();
    const int won = level.gm().Diamonds_Collected;
    ASSERT_GT(won, 0);
    EXPECT_EQ(level.ui().Diamonds_Received.at(0)->text, std::to_string(won));
    EXPECT_EQ(SaveStore::getInt(keys::Diamonds), 5 + won);
    // Both calls bring the panel back and run the counter again, which is where a second payment
    // would slip in.
    level.ui().rate("later");
    level.ui().exit_store_panel();
    level.world.stepSeconds(2);
    EXPECT_EQ(SaveStore::getInt(keys::Diamonds), 5 + won);
    EXPECT_EQ(level.coinsText(), std::to_string(level.ui().TotalRecievedCoins));
}

TEST(Completion, Scene8ShowsItsCoinsAndDiamondsAtOnceAndPaysNoDiamonds) {
    Finish level(8);
    level.win();
    level.toPanel();
    const GameManager& gm = level.gm();
    ASSERT_GT(gm.CoinsRecieved, 0);
    for (const auto& text : level.ui().CoinsRecievedText)
        EXPECT_EQ(text->text, std::to_string(gm.CoinsRecieved));
    for (const auto& text : level.ui().Diamonds_Received)
        EXPECT_EQ(text->text, std::to_string(gm.Diamonds_Collected));
    // The labels show the diamonds, but the store gets none here. In scene 13 the same win pays
    // them along with the count.
    EXPECT_EQ(SaveStore::getInt(keys::Diamonds), 0);
    EXPECT_FALSE(level.ui().CoinSound->isPlaying());
}

TEST(Completion, TheChapterBarAndItsMarkerFollowTheLevelsPosition) {
    struct Case {
        int scene;
        float first, last;
        int marker;
    };
    // The first number is the fill on the first frame and the last the fill once the bar has
    // grown, so scene 4 starts from 10, where scene 3 ended. The marker is a position in ShineBar
    // and does not simply rise with the scene: scene 10 lights entry 9 and scene 11 entry 8.
    const Case cases[] = {
        {3, 0, 10, 0},  {4, 10, 15, 1},   {5, 15, 25, 2},  {6, 25, 35, 3},    {7, 35, 45, 4},
        {8, 45, 60, 5}, {9, 60, 70, 6},   {19, 70, 80, 7}, {10, 70, 85, 9},   {11, 85, 100, 8},
        {12, 0, 10, 0}, {72, 85, 100, 8}, {81, 70, 85, 9}, {82, 85, 100, 10},
    };
    for (const auto& c : cases) {
        Finish level(c.scene);
        InGameUI& ui = level.ui();
        // Called directly instead of raising the win, so the bar starts at once and the test need
        // not wait for the celebration.
        ui.complete();
        level.world.step();
        EXPECT_EQ(ui.health, c.first) << c.scene;
        level.world.stepSeconds(0.7);
        EXPECT_EQ(ui.health, c.last) << c.scene;
        EXPECT_FLOAT_EQ(ui.healthBar->fillAmount, c.last / 100) << c.scene;
        EXPECT_EQ(shownEntries(ui.ShineBar), std::set<int>{c.marker}) << c.scene;
    }
}

TEST(Completion, ThePortraitsAreThoseOfTheLevelsChapter) {
    struct Case {
        int scene;
        std::set<int> bosses;
        bool captives;
    };
    // The rows stand on both sides of a change of chapter, such as 11 and 12, 21 and 22, or 61 and
    // 62. From scene 73 on no boss is shown, and the two captives take their place.
    const Case cases[] = {
        {3, {0}, false},       {11, {0}, false},      {12, {1, 2}, false}, {21, {1, 2}, false},
        {22, {3, 4}, false},   {41, {5, 6}, false},   {42, {7, 8}, false}, {61, {9, 10}, false},
        {62, {11, 12}, false}, {71, {11, 12}, false}, {72, {12}, false},   {73, {}, true},
        {82, {}, true},
    };
    for (const auto& c : cases) {
        Finish level(c.scene);
        InGameUI& ui = level.ui();
        // All are switched on first, so complete has to hide the ones that do not belong. Starting
        // from the template alone, a portrait left on by mistake could go unseen.
        for (const auto& portrait : ui.BossesBox) portrait->setActive(true);
        ui.complete();
        EXPECT_EQ(shownEntries(ui.BossesBox), c.bosses) << c.scene;
        const std::set<int> captives = c.captives ? std::set<int>{0, 1} : std::set<int>{};
        EXPECT_EQ(shownEntries(ui.Gidnap), captives) << c.scene;
    }
}

TEST(Completion, AFailurePanelAlreadyUpLeavesTheLevelUnwon) {
    Finish level(7);
    // It must not be 0 here: a real win puts the count back to 0, and the check below has to see
    // that this did not happen.
    InGameUI::failcount = 2;
    level.ui().GameOverUi->setActive(true);
    level.win();
    level.toPanel();
    const InGameUI& ui = level.ui();
    EXPECT_EQ(ui.health, 45) << "the bar is drawn";
    EXPECT_EQ(level.coinsText(), "0") << "the counter ran";
    EXPECT_EQ(shownEntries(ui.BossesBox), std::set<int>{0});
    EXPECT_EQ(level.gm().StarsAchieved, 0);
    EXPECT_EQ(SaveStore::getInt("Level5"), 0);
    EXPECT_EQ(SaveStore::getInt("Level5Stars"), 0);
    EXPECT_EQ(sentCount("level_complete_58"), 0);
    EXPECT_EQ(InGameUI::failcount, 2);
    EXPECT_FALSE(ui.GameCompleteUI->activeSelf());
    EXPECT_FALSE(ui.TempCamObject);
    EXPECT_EQ(ui.IsLevelCurrent, 5);
}

TEST(Completion, AWinResetsTheFailuresAndReportsAnAdventureLevelTwice) {
    Finish level(75);
    InGameUI::failcount = 3;
    SaveStore::setInt(keys::AdventureLevelStar, 1);
    level.win();
    level.toPanel();
    EXPECT_EQ(InGameUI::failcount, 0);
    // Scene 75 goes by two numbers. The panel and the saved key use 3, its place among the
    // adventure levels, while the report carries 73, the build index less 2.
    EXPECT_EQ(level.ui().LevelCurrentNo->text, "3");
    EXPECT_EQ(SaveStore::getInt("AdventureLevel3"), 1);
    ASSERT_EQ(sentCount("Adventure_level_complete_58"), 1);
    EXPECT_EQ(AnalyticsControl::sent().back().parameters.at("level_index"), 73);
}

// Whichever stars the celebration shows, they stand in entry order, mirrored about the
// middle: no gap where a star that is not shown would be.
TEST(Completion, TheCelebrationLaysOutTheStarsItShowsSymmetrically) {
    const std::vector<std::vector<int>> cases = {{0, 1, 4}, {0, 1, 4, 2},    {0},
                                                 {1, 3},    {0, 1, 2, 3, 4}, {4, 0}};
    for (const auto& entries : cases) {
        Finish level(13);
        InGameUI& ui = level.ui();
        ui.Congrates->setActive(true);
        // The methods are numbered from 1 and the entries from 0, so entry 4 is shown by
        // StarsCongActive5. The case {4, 0} calls them in falling order, and the layout must still
        // follow the entries.
        for (int entry : entries) ui.invoke("StarsCongActive" + std::to_string(entry + 1), 0);
        level.world.step();
        std::vector<RectTransform*> shown;
        for (const auto& star : ui.StarsCongrates)
            if (star->activeSelf()) shown.push_back(star->getComponent<RectTransform>());
        ASSERT_EQ(shown.size(), entries.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // The slots are compared in pairs from the outside in: with four stars 0 with 3 and 1
            // with 2. With an odd number the middle star is its own mirror, which holds only at x
            // = 0.
            const RectTransform& mirror = *shown[shown.size() - 1 - i];
            const std::string at =
                std::to_string(shown.size()) + " stars, slot " + std::to_string(i);
            EXPECT_FLOAT_EQ(shown[i]->anchoredPosition.x, -mirror.anchoredPosition.x) << at;
            EXPECT_FLOAT_EQ(shown[i]->anchoredPosition.y, mirror.anchoredPosition.y) << at;
            EXPECT_EQ(shown[i]->sizeDelta, mirror.sizeDelta) << at;
            // Stars all lying on the middle would pass the mirror check, so their positions also
            // have to rise from left to right.
            if (i + 1 < shown.size()) {
                EXPECT_LT(shown[i]->anchoredPosition.x, shown[i + 1]->anchoredPosition.x) << at;
            }
        }
    }
}

TEST(Completion, TheThirdStarNeedsTwoShotsLeftWhateverTheStarsAwarded) {
    struct Case {
        int shotsLeft;
        int targetShot;
        bool third;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {1, 1, false},
                          {2, 0, true},  {2, 9, true},  {3, 0, true}};
    for (const auto& c : cases) {
        Finish level(13);
        // Set before the win, because the stars are worked out from these values when the level is
        // won.
        level.gm().currentShot = c.shotsLeft;
        level.gm().targetShot = c.targetShot;
        level.gm().targetTime = 0;
        level.win();
        level.toPanel();
        const InGameUI& ui = level.ui();
        EXPECT_EQ(ui.StarsCongrates.at(2)->activeSelf(), c.third) << c.shotsLeft;
        const auto* display = ui.TempCamObject->getComponentInChildren<StarDisplay>();
        // The panel's third star needs two things, at least two shots left and three stars
        // awarded, while the celebration's needs only the shots. The table states the shots, so
        // the award is read from the game. With two shots left and two stars awarded the
        // celebration shows its third star and the panel does not.
        const bool threeStars = level.gm().StarsAchieved == 3;
        EXPECT_EQ(display->Stars.at(2)->activeSelf(), c.third && threeStars)
            << c.shotsLeft << " shots left, " << level.gm().StarsAchieved << " stars";
        EXPECT_EQ(display->Stars.at(1)->activeSelf(), level.gm().StarsAchieved >= 2);
    }
}

TEST(Completion, EveryWinFromBuildIndex30OnOpensTheAdventureMode) {
    for (const auto& [scene, opened] : {std::pair{29, 0}, {30, 1}, {56, 1}, {82, 1}}) {
        Finish level(scene);
        level.ui().complete();
        EXPECT_EQ(SaveStore::getInt(keys::Is_Adventuremode), opened) << scene;
    }
}

TEST(Completion, BossLevelsCatchTheirBossAndOpenTheNextMode) {
    struct Case {
        int scene;
        std::set<std::string> keys;
    };
    // Catching boss n opens mode n + 1: scene 42 catches boss 4 and opens mode 5. Scene 72 catches
    // boss 7 and opens nothing further, and scene 13 is no boss level. The loop below reads
    // numbers up to 8, so a key written one too far would be found.
    const Case cases[] = {
        {12, {"IsCaught1", "stickman_mode2"}},
        {42, {"IsCaught4", "stickman_mode5"}},
        {62, {"IsCaught6", "stickman_mode7"}},
        {72, {"IsCaught7"}},
        {13, {}},
    };
    for (const auto& c : cases) {
        Finish level(c.scene);
        level.ui().complete();
        std::set<std::string> saved;
        for (int n = 1; n <= 8; ++n) {
            if (SaveStore::getInt(keys::isCaught(n)) == 1) saved.insert(keys::isCaught(n));
            if (SaveStore::getInt(keys::stickmanMode(n)) == 1) saved.insert(keys::stickmanMode(n));
        }
        EXPECT_EQ(saved, c.keys) << c.scene;
    }
}

TEST(Completion, EveryFifthLevelOffersTheVideoDeal) {
    // It is the level number that counts in fives, not the build index: scenes 7, 12, 77 and 82
    // are 5, 10, 75 and 80 once 2 is taken off, while 6 and 13 give 4 and 11.
    for (const auto& [scene, offered] :
         {std::pair{6, false}, {7, true}, {12, true}, {13, false}, {77, true}, {82, true}}) {
        Finish level(scene);
        level.ui().complete();
        EXPECT_EQ(level.ui().VideoDealPanel->activeSelf(), offered) << scene;
    }
}

std::set<int> weakenedBosses() {
    std::set<int> bosses;
    for (int boss = 2; boss <= 8; ++boss)
        if (SaveStore::getInt(keys::gunTwoHit(boss)) == 1) bosses.insert(boss);
    return bosses;
}

TEST(Completion, TheLevelsBeforeABossWeakenItsShieldAtTheWin) {
    struct Case {
        int scene;
        std::set<int> bosses;
    };
    // Scenes 31 and 51 write the flags of two bosses at once, and 41 and 61 write none. Scene 12
    // is a boss level itself and leaves the shields alone.
    const Case cases[] = {{11, {2}},    {21, {3}}, {31, {4, 5}}, {41, {}},
                          {51, {6, 7}}, {61, {}},  {71, {8}},    {12, {}}};
    for (const auto& c : cases) {
        Finish level(c.scene);
        level.win();
        EXPECT_EQ(weakenedBosses(), c.bosses) << c.scene;
    }
}

TEST(Completion, APlayerWhoFinishedTheGameGetsThePlainNextButtonBeforeABoss) {
    struct Case {
        int scene;
        bool finished;
        bool detour;
    };
    const Case cases[] = {{11, false, true},
                          {11, true, false},
                          {61, true, false},
                          {71, true, true},
                          {13, true, true}};
    for (const auto& c : cases) {
        Finish level(c.scene);
        // Saved after the level has started, so the choice of button has to read the key at the
        // win and not keep what it was at the start. It takes the detour away in scenes 11 and 61,
        // but not in 71 and 13.
        if (c.finished) SaveStore::setInt(keys::IsLevelCompleted, 1);
        level.win();
        EXPECT_TRUE(level.ui().next_Normal->activeSelf()) << c.scene;
        EXPECT_EQ(level.ui().NextBtn2->activeSelf(), c.detour) << c.scene << " " << c.finished;
    }
}

TEST(Completion, Scenes5To9ShowTheAnimatedNextButtonAQuarterSecondAfterTheWin) {
    for (const auto& [scene, animated] : {std::pair{4, false}, {5, true}, {9, true}, {10, false}}) {
        Finish level(scene);
        level.win();
        // The checks at 0.2 and 0.3 s enclose the quarter second. Afterwards exactly one of the
        // two buttons is up: the animated one replaces the plain one.
        level.world.stepSeconds(0.2);
        EXPECT_FALSE(level.ui().next_Animated->activeSelf()) << scene;
        level.world.stepSeconds(0.1);
        EXPECT_EQ(level.ui().next_Animated->activeSelf(), animated) << scene;
        EXPECT_EQ(level.ui().next_Normal->activeSelf(), !animated) << scene;
    }
}

TEST(Completion, NextFromTheLastLevelGoesToTheMenuAndMarksTheGameFinished) {
    Finish level(82);
    // No win comes first, so the key read below is written by NextLevel itself.
    level.ui().NextLevel();
    level.world.step(3);
    EXPECT_EQ(SaveStore::getInt(keys::IsLevelCompleted), 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu");
}

TEST(Completion, LeavingABossLevelOrTheLevelBeforeOneWithNextSavesItsKeys) {
    struct Case {
        int scene;
        std::set<std::string> keys;
    };
    const Case cases[] = {
        {12, {"stickman_mode2"}},
        {51, {"IsStoreBoss6", "IsStoreBoss7"}},
        {62, {"stickman_mode7"}},
        {71, {"IsStoreBoss8"}},
        {11, {}},
    };
    for (const auto& c : cases) {
        Finish level(c.scene);
        // No step follows before the store is read: the keys have to be saved by the time
        // NextLevel returns, ahead of the next scene. Scene 11 saves nothing on this way, though
        // the shop detour from the same scene saves IsStoreBoss2.
        level.ui().NextLevel();
        std::set<std::string> saved;
        for (int n = 2; n <= 8; ++n) {
            if (SaveStore::getInt(keys::isStoreBoss(n)) == 1) saved.insert(keys::isStoreBoss(n));
            if (SaveStore::getInt(keys::stickmanMode(n)) == 1) saved.insert(keys::stickmanMode(n));
        }
        EXPECT_EQ(saved, c.keys) << c.scene;
    }
}

TEST(Completion, NextSkipsToTheNextLevelThatIsBuiltAndPastTheLastGoesToTheMenu) {
    // Scene 4 is Level2. Level3 is not among the built scenes here, so the search passes over
    // build index 5 and stops at Level4. From scene 7 it finds no built level further on and turns
    // to the menu.
    Finish level(4);
    level.ui().NextLevel();
    level.world.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Level4");

    Finish last(7);
    last.ui().NextLevel();
    last.world.step(3);
    EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu");
}

TEST(Completion, TheShopDetourBeforeABossRequestsTheGuidedVisit) {
    struct Case {
        int scene;
        bool gunChosen;
        std::set<std::string> keys;
        bool toShop;
    };
    // A gun already chosen drops BeforeBossLevel in scene 11, while scene 21 keeps it with the
    // same key saved. Scenes 51 and 71 save their boss keys and IsFalseMenu, but neither ask for
    // the shop nor leave the level, and scene 41 saves none of the keys read here.
    const Case cases[] = {
        {11, false, {"IsStoreBoss2", "Is_Store", "IsFalseMenu", "BeforeBossLevel"}, true},
        {11, true, {"IsStoreBoss2", "Is_Store", "IsFalseMenu"}, true},
        {21, true, {"IsStoreBoss3", "Is_Store", "IsFalseMenu", "BeforeBossLevel"}, true},
        {31,
         false,
         {"IsStoreBoss4", "IsStoreBoss5", "Is_Store", "IsFalseMenu", "BeforeBossLevel"},
         true},
        {51, false, {"IsStoreBoss6", "IsStoreBoss7", "IsFalseMenu"}, false},
        {71, false, {"IsStoreBoss8", "IsFalseMenu"}, false},
        {41, false, {}, false},
    };
    const ContentWithout noMenu{"3_MainMenu"};  // the refused load is what the log tells
    for (const auto& c : cases) {
        Finish level(c.scene, noMenu.path());
        if (c.gunChosen) SaveStore::setInt("SelectBtn10", 1);
        level.win();
        level.toPanel();
        // Cleared just before the press, so that a mention of the menu found afterwards can only
        // come from this button.
        level.world.clearLog();
        level.ui().NextLevelNewBtn();
        level.world.step(2);
        std::set<std::string> saved;
        for (const std::string key :
             {"Is_Store", "IsFalseMenu", "BeforeBossLevel", "IsStoreBoss2", "IsStoreBoss3",
              "IsStoreBoss4", "IsStoreBoss5", "IsStoreBoss6", "IsStoreBoss7", "IsStoreBoss8"})
            if (SaveStore::getInt(key) == 1) saved.insert(key);
        EXPECT_EQ(saved, c.keys) << c.scene;
        EXPECT_EQ(level.world.logContains("3_MainMenu"), c.toShop) << c.scene;
        EXPECT_EQ(level.ui().NextBtn2->activeSelf(), !c.toShop) << c.scene;
        EXPECT_TRUE(level.ui().GameCompleteUI->activeSelf()) << c.scene << ": the panel stays";
        EXPECT_EQ(SceneManager::activeSceneBuildIndex(), c.scene);
    }
}

TEST(Completion, TheMenuButtonLeavesWithItsFlagsAndComesBackWhileTheMenuIsNotBuilt) {
    // With the menu missing from the content the load is refused and the level stays, so its
    // interface can still be read after the button has done its work.
    const ContentWithout noMenu{"3_MainMenu"};
    Finish level(7, noMenu.path());
    level.win();
    level.toPanel();
    level.ui().Next_MainMenu();
    for (const char* key : {"AfterLevel5", "LevelFiveFirsttime", "LevelOneFirsttime"})
        EXPECT_EQ(SaveStore::getInt(key), 1) << key;
    EXPECT_FALSE(level.ui().Next_Main->getComponent<Animator>()->enabled());
    EXPECT_TRUE(level.ui().LoadingPanel->activeSelf());
    level.world.step(3);
    EXPECT_FALSE(level.ui().LoadingPanel->activeSelf()) << "the refused load keeps the panel";
    EXPECT_TRUE(level.world.logContains("3_MainMenu"));
}

TEST(Completion, ThePathButtonsOfScenes65To69AreRemembered) {
    for (const auto& [scene, key] :
         {std::pair{64, ""}, {65, "Level63"}, {67, "Level65"}, {69, "Level67"}, {70, ""}}) {
        Finish level(scene);
        level.ui().Lines_For_Levels_Above_60();
        std::set<std::string> saved;
        // The keys of the neighbouring levels are read too, so a number off by one would show.
        // Each scene from 65 to 69 saves the key of its own level, the build index less 2, and 64
        // and 70 save none.
        for (int n = 60; n <= 70; ++n)
            if (SaveStore::getInt(keys::levelScene(n)) == 1) saved.insert(keys::levelScene(n));
        EXPECT_EQ(saved,
                  std::string(key).empty() ? std::set<std::string>{} : std::set<std::string>{key})
            << scene;
    }
}

TEST(Completion, TheRatingAnswersCloseThePromptAndBringThePanelBack) {
    struct Case {
        const char* answer;
        bool storeOpened;
        int rated;
        bool panelBack;
    };
    // The answer "no" saves 1 just as "rate" does, but opens no store page and leaves the panel
    // down. "later" saves nothing, and the panel returns.
    const Case cases[] = {
        {"rate", true, 1, true}, {"later", false, 0, true}, {"no", false, 1, false}};
    for (const auto& c : cases) {
        Finish level(13);
        level.win();
        level.toPanel();
        InGameUI& ui = level.ui();
        ui.hide_stars();
        ui.ShowRateUsPanel();
        // Taken down by hand, so that its state after the answer shows whether the answer itself
        // brought it back.
        ui.GameCompleteUI->setActive(false);
        ui.rate(c.answer);
        EXPECT_TRUE(level.starsShown()) << c.answer;
        level.world.stepSeconds(1.5);
        EXPECT_FALSE(ui.rateus_panel->activeSelf()) << c.answer;
        EXPECT_EQ(DeviceControl::openedUrls().size(), c.storeOpened ? 1u : 0u) << c.answer;
        if (c.storeOpened) {
            EXPECT_EQ(DeviceControl::openedUrls().back(), Links::url("store_page"));
        }
        EXPECT_EQ(SaveStore::getInt(keys::rate), c.rated) << c.answer;
        EXPECT_EQ(ui.GameCompleteUI->activeSelf(), c.panelBack) << c.answer;
        EXPECT_EQ(level.coinsText(), std::to_string(ui.TotalRecievedCoins)) << c.answer;
    }
}

TEST(Completion, ShowingTheStarsAgainReplacesTheStarCamera) {
    Finish level(13);
    level.win();
    level.toPanel();
    InGameUI& ui = level.ui();
    ui.hide_stars();
    EXPECT_FALSE(level.starsShown());
    ui.ShowStars();
    // Called twice in a row, so a first star camera that was not removed would be counted below.
    // The canvas has to follow to the new camera as well, or the panel would be drawn through one
    // that is gone.
    ui.ShowStars();
    level.world.step();
    EXPECT_EQ(findObjectsOfType<StarDisplay>().size(), 1u);
    EXPECT_TRUE(level.starsShown());
    EXPECT_EQ(ui.gameObject().getComponent<Canvas>()->worldCamera.get(), ui.StarCamera.get());
    ui.hide_stars();
    EXPECT_TRUE(findObjectsOfType<StarDisplay>().empty()) << "no stars are left that cannot hide";
}

TEST(Completion, TheStarsAreDrawnOverThePanel) {
    Finish level(13);
    level.win();
    level.toPanel();
    level.world.renderer(1280, 720);
    // The point lies in the middle of the width, on the second star. The bright yellow there could
    // also belong to the panel, so the same point is read again with the stars hidden and has to
    // be dark.
    const auto centreOfMiddleStar = [&] { return level.world.renderFrame().pixel(640, 190); };
    const Color lit = centreOfMiddleStar();
    EXPECT_GT(lit.r, 0.9f);
    EXPECT_GT(lit.g, 0.75f);
    EXPECT_LT(lit.b, 0.4f);
    level.ui().hide_stars();
    const Color slot = centreOfMiddleStar();
    EXPECT_LT(slot.r, 0.4f) << "the empty slot of the panel shows";
}

TEST(Completion, TheShopOfferShowsItsDialogsAndClosesBackToThePanel) {
    Finish level(13);
    level.win();
    level.toPanel();
    InGameUI& ui = level.ui();
    std::set<std::string> dialogs, drawn;
    for (const auto& text : ui.store_panel_dialogs) dialogs.insert(text->text);
    // Each call picks one of the dialogs, so a single one proves little. After forty the texts
    // seen have to equal the list: each has turned up, and nothing else has.
    for (int i = 0; i < 40; ++i) {
        ui.show_store_panel_dialogs_fun();
        drawn.insert(ui.goto_gun_store_panel_text->text);
    }
    EXPECT_EQ(drawn, dialogs);

    ui.hide_stars();
    ui.goto_gun_store_panel->setActive(true);
    ui.exit_store_panel();
    // The flag and the stars change at once, while the panel is only sure to be back a second
    // later. That is why the panel is read after a wait, and the stars once more with it.
    EXPECT_FALSE(ui.completed_bool);
    EXPECT_TRUE(level.starsShown());
    EXPECT_FALSE(ui.goto_gun_store_panel->activeSelf());
    level.world.stepSeconds(1);
    EXPECT_TRUE(ui.GameCompleteUI->activeSelf());
    EXPECT_TRUE(level.starsShown());

    // With nothing to pick from, the call has to say so in the log and return without reaching
    // into the empty list.
    ui.store_panel_dialogs.clear();
    ui.show_store_panel_dialogs_fun();
    EXPECT_TRUE(level.world.logContains("no dialogs"));
}

TEST(Completion, TheRewardButtonsPayThroughARewardedVideoOnTheWholeBalance) {
    Finish level(7);
    level.win();
    level.toPanel();
    ASSERT_TRUE(level.ui().VideoDealPanel->activeSelf());
    const int won = SaveStore::getInt(keys::TotalCoins);
    ASSERT_GT(won, 0);

    level.world.inject(tapEvent("Ten Percent Button"));
    level.world.step(2);
    EXPECT_EQ(MainMenu::videoNumber, 8);
    ASSERT_TRUE(LoadingAdPanel::instance && LoadingAdPanel::instance->gameObject().activeSelf())
        << "the button asks for the video";
    level.world.stepSeconds(9);
    // The tenth is a whole-number division and rounds down: 300 coins become 330, and 305 would
    // become 335.
    const int tenPercentMore = won + won / 10;
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), tenPercentMore);
    EXPECT_FALSE(level.ui().TenPerc->activeSelf());

    // The tap still sets the video number when no video comes, so that number alone is no sign of
    // a payment. The button must stay usable, since the same one is tapped again below.
    level.world.setAdNetworkMode("fail");
    level.world.inject(tapEvent("Double Coins Button"));
    level.world.stepSeconds(4);
    EXPECT_EQ(MainMenu::videoNumber, 10);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), tenPercentMore) << "no video, nothing paid";

    level.world.setAdNetworkMode("fill");
    level.world.inject(tapEvent("Double Coins Button"));
    level.world.stepSeconds(9);
    // The doubling takes the balance as it stands, with the ten percent already in it: from 300
    // coins the way is 330 and then 660, not 630.
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 2 * tenPercentMore);
    EXPECT_TRUE(level.ui().GameCompleteUI->activeSelf()) << "the panel stays for the way on";
    EXPECT_FALSE(level.ui().DoubleCoinsBtn->activeSelf()) << "the doubling is one a completion";
}

}  // namespace
}  // namespace rc::test
