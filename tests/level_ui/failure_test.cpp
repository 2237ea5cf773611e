// The failure flow of the in-level interface and its second chances, on the game's own
// interface: small levels at any build index, and the real levels where a run is played.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ads/loading_ad_panel.h"
#include "ads/mediation_ads_manager.h"
#include "ads/rewarded_on_complete.h"
#include "engine/analytics/analytics_control.h"
#include "level/game_events.h"
#include "level/game_manager.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"
#include "tests/level_ui/small_level.h"

namespace rc::test {
namespace {

// The analytics event counted by failuresReported(). The tests expect this same name from the
// level at build index 3 and from the one at build index 9.
constexpr const char* failEvent = "level_fail_58";

// Objects that the controller switches during the flow.
const Json controls = patchOf(R"({"objects": {
    "Walk Button": {"id": "walk"}, "Arrows": {"id": "arrows"},
    "GameManager": {"components": {"GameManager": {"fields": {
        "LeftRihgtBtnObj": [{"ref": "walk"}], "ArrowsBtn": {"ref": "arrows"}}}}}}})");

/// Which advertising objects a level run has: the reward dispatcher only, none at all, or
/// the game's three objects in front of the simulated network.
enum class Ads { Dispatcher, None, Network };

// Does nothing when there is no instance, so provide() can call it without knowing which objects
// the loaded scene brought.
template <class T>
void destroyInstance(const Ref<T>& instance) {
    if (instance) GameObject::destroy(&instance->gameObject());
}

// One run of a level in a world of its own. Create it first, then set the saved values and
// InGameUI::failcount, and only then load, so that the level starts from them. The event handlers
// capture this object's address, so it must not be copied or moved once a level is loaded.
struct Level {
    TestWorld world;
    int gameOvers = 0;
    int completes = 0;

    // The record of sent events is static and outlives a single run. Clearing it here makes
    // failuresReported() count from the construction of the newest Level.
    Level() { AnalyticsControl::reset(); }

    /// The small level as build index `buildIndex` on the game's interface, with `enemies`
    /// enemies and `patch` merged in.
    void load(int buildIndex, int enemies = 1, const Json& patch = Json::object(),
              Ads ads = Ads::Dispatcher) {
        // The scene name is the build index less two: index 9 gives "Level7". That is also the
        // number the tests pass to keys::levelFail for this level.
        world.loadSceneText(smallLevelScene(gameTemplates, enemies, patch),
                            "Level" + std::to_string(buildIndex - 2), buildIndex);
        started(ads);
    }
    /// A level of the game.
    void loadListed(int buildIndex, Ads ads = Ads::Dispatcher) {
        world.loadScene(buildIndex);
        started(ads);
    }
    void started(Ads ads) {
        // The advertising objects are put in place and the handlers attached before the first
        // frame is stepped, so the counters miss no event raised from that frame on.
        provide(ads);
        GameEvents::OnGameOver.subscribe([this](Object*, const EventArgs&) { ++gameOvers; });
        GameEvents::OnGameComplete.subscribe([this](Object*, const EventArgs&) { ++completes; });
        world.step();
    }

    // Brings the advertising objects to the requested set whatever the scene already holds:
    // Network adds just those that are absent, while the other two modes remove the manager and
    // the loading panel and then keep or remove the reward dispatcher.
    void provide(Ads ads) {
        if (ads == Ads::Network) {
            if (!MediationAdsManager::instance) keepCopyOf("MediationAdsManager");
            if (!LoadingAdPanel::instance) keepCopyOf("LoadingAdPanel");
            if (!RewardedOnComplete::instance) keepCopyOf("RewardedOnComplete");
            return;
        }
        destroyInstance(MediationAdsManager::instance);
        destroyInstance(LoadingAdPanel::instance);
        if (ads == Ads::Dispatcher && !RewardedOnComplete::instance)
            GameObject::create("Rewards")->addComponent<RewardedOnComplete>();
        if (ads != Ads::Dispatcher) destroyInstance(RewardedOnComplete::instance);
    }
    /// A copy of template `name`, kept across scenes as the game keeps its ad objects.
    void keepCopyOf(const char* name) {
        // Errors in the template's content fail the test without stopping it, and the copy is
        // still made as long as a template root was returned.
        ContentErrors errors;
        const GameObject* original = world.content().templateRoot(name, errors, "test", "");
        for (const auto& e : errors) ADD_FAILURE() << e.text();
        if (original) GameObject::dontDestroyOnLoad(GameObject::instantiate(original));
    }

    // Looked up through the static instance on each call, so after Restart() it gives the
    // interface of the reloaded scene. A reference kept from before a reload must not be used
    // after it.
    InGameUI& ui() const { return *InGameUI::instance; }
    GameManager& gm() const { return *GameManager::instance; }

    /// The last shot has landed with enemies left and time to spare.
    void runOutOfShots() {
        // Raises the event directly instead of firing the shots. The clock is left alone, so the
        // failure counts as one of shots only, unless the test has also used up the time.
        gm().currentShot = 0;
        GameEvents::raiseGameOver();
    }
    /// The countdown runs out: the controller's own time-out.
    void runOutOfTime() {
        // Half a second of frames outlasts the 0.2 seconds left, so the controller itself notices
        // the end and raises the game over; nothing is raised by hand here.
        gm().totalTime = 0.2f;
        world.stepSeconds(0.5);
    }
    // The second frame lets the effects of the tap settle before the test looks at them. Tests
    // that depend on short delays must count these two frames as elapsed time.
    void tap(const std::string& name) {
        world.inject(tapEvent(name));
        world.step(2);
    }
    // Paths are relative to the failure panel. An unknown path gives null here, but cause() and
    // offers() use the result unchecked, so their paths must exist in the interface.
    GameObject* failurePart(const char* path) const {
        Transform* part = ui().GameOverUi2->transform().find(path);
        return part ? &part->gameObject() : nullptr;
    }
    std::string cause() const { return failurePart("Box/Cause")->getComponent<Text>()->text; }
    bool offers(const char* button) const { return failurePart(button)->activeSelf(); }
};

// Takes the parents into account: an object whose own flag is on inside a hidden panel does not
// count as shown. Where a test needs the object's own flag it reads activeSelf() instead.
bool shown(const Ref<GameObject>& object) {
    return object->activeInHierarchy();
}

int diamonds() {
    return SaveStore::getInt(keys::Diamonds);
}

int failuresReported() {
    int sent = 0;
    for (const auto& e : AnalyticsControl::sent())
        if (e.name == failEvent) ++sent;
    return sent;
}

// The offer follows the shots alone: with none left it is more shots, even when the time is gone
// too, otherwise more time. The failure count follows the clock: with time left 3 becomes 4, while
// a failure with the time at zero sets it to 1.
TEST(FailureFlow, EachCauseNamesItselfAndOffersTheSecondChanceThatFits) {
    struct Case {
        const char* way;
        bool shotsLeft, timeLeft, killed;
        const char* cause;
        const char* offer;
        int failcount;  ///< after 3 earlier failures
    };
    const Case cases[] = {
        {"out of shots", false, true, false, "Out of shots!", "Box/More Shots Button", 4},
        {"out of both", false, false, false, "Out of shots and time!", "Box/More Shots Button", 1},
        {"out of time", true, false, false, "Out of time!", "Box/More Time Button", 1},
        {"killed", true, true, true, "A deadly hit!", "Box/More Time Button", 4},
    };
    for (const auto& c : cases) {
        Level level;
        InGameUI::failcount = 3;
        level.load(9);
        GameManager& gm = level.gm();
        if (!c.shotsLeft) gm.currentShot = 0;
        if (!c.timeLeft) {
            // No frame is stepped between here and the event, so the controller gets no chance to
            // bring the two clock values into line; both are set by hand.
            gm.totalTime = 0;
            gm.currentTime = 0;
        }
        // With this flag set the game over does not open the failure panel by itself. The panel
        // waits for FailActive(), which the test calls below in place of the death scene.
        level.ui().fail_ad_bool = c.killed;
        GameEvents::raiseGameOver();
        EXPECT_EQ(InGameUI::failcount, c.failcount) << c.way;
        EXPECT_EQ(shown(level.ui().GameOverUi2), !c.killed) << c.way;
        EXPECT_TRUE(level.ui().PanelsEnabled) << c.way;
        EXPECT_TRUE(gm.stopTimer && gm.timer && gm.alarm) << c.way;
        // The flag reads false once the failure flow has started and true again after a second
        // chance, which is the opposite of what its name suggests.
        EXPECT_FALSE(level.ui().failed) << c.way;
        if (c.killed) level.ui().FailActive();  // after the death scene
        EXPECT_TRUE(shown(level.ui().GameOverUi2)) << c.way;
        EXPECT_FALSE(shown(level.ui().GameOverUi)) << c.way;
        EXPECT_EQ(level.cause(), c.cause) << c.way;
        EXPECT_TRUE(level.offers(c.offer)) << c.way;
        EXPECT_EQ(level.offers("Box/More Shots Button"), !c.shotsLeft) << c.way;
        EXPECT_EQ(level.offers("Box/More Time Button"), c.shotsLeft) << c.way;
    }
}

// Guards the overlap of two sequences: the fall that follows the time-out is still under way when
// the purchase is made, and it must not leave the revived player down or the level lost.
TEST(FailureFlow, ExtraTimeBoughtAtOnceAfterTheTimeOutLeavesThePlayerStanding) {
    Level level;
    SaveStore::setInt(keys::Diamonds, 5);
    level.load(9);
    level.gm().totalTime = 0.05f;
    // Stops on the very frame that raises the game over, so the purchase follows within the few
    // frames that the two taps take. A fixed wait would let the fall finish and miss the case.
    for (int frame = 0; frame < 30 && level.gameOvers == 0; ++frame) level.world.step();
    ASSERT_EQ(level.gameOvers, 1);
    level.tap("More Time Button");
    level.tap("Time Diamonds Button");  // within the time-out's fall
    ASSERT_EQ(diamonds(), 3);
    // Long enough for anything the time-out had still pending to come due, so a late effect on the
    // player would show in the checks below.
    level.world.stepSeconds(1);
    EXPECT_FALSE(level.gm().playerDown);
    EXPECT_FALSE(level.ui().lost);
}

// Follows one time-out from the hidden controls through the purchase to the restored controls,
// then lets the bought time run out as well. The count starts at 4 so that its change to 1 can be
// told apart from an ordinary increase to 5.
TEST(FailureFlow, ATimeOutWithShotsLeftIsBoughtBackWithDiamondsAndTheClockMayThenRunOut) {
    Level level;
    InGameUI::failcount = 4;  // earlier failures of this level in this run
    SaveStore::setInt(keys::Diamonds, 5);
    level.load(9, 1, controls);
    InGameUI& ui = level.ui();
    GameManager& gm = level.gm();
    level.runOutOfTime();
    ASSERT_EQ(level.gameOvers, 1);
    EXPECT_EQ(InGameUI::failcount, 1);
    EXPECT_EQ(level.cause(), "Out of time!");
    EXPECT_FALSE(ui.failed);
    for (const auto* part : {&ui.ShootBtn, &ui.PauseBtn, &ui.TimeBar, &ui.HintBulbPerma})
        EXPECT_FALSE(shown(*part)) << (*part)->name();
    EXPECT_FALSE(level.world.object("Walk Button")->activeSelf());
    EXPECT_FALSE(level.world.object("Arrows")->activeSelf());
    EXPECT_FALSE(level.world.object("Shoot")->activeSelf()) << "no aiming after a time-out";

    level.tap("More Time Button");
    ASSERT_TRUE(shown(ui.TimerRewardPanel));
    EXPECT_EQ(ui.TimerRewardPanel->transform()
                  .find("Box/Balance")
                  ->gameObject()
                  .getComponent<Text>()
                  ->text,
              "You have 5 diamonds");
    level.tap("Time Diamonds Button");
    EXPECT_EQ(diamonds(), 3);
    EXPECT_FALSE(shown(ui.TimerRewardPanel));
    EXPECT_FALSE(shown(ui.GameOverUi2));
    EXPECT_FALSE(shown(ui.NoRewardedTxtDiamond));
    EXPECT_FALSE(ui.PanelsEnabled);
    EXPECT_TRUE(ui.failed);
    EXPECT_FALSE(gm.stopTimer);
    EXPECT_EQ(MainMenu::videoNumber, 0);
    // The bound is a little loose because the clock is already running during the frames stepped
    // by the tap.
    EXPECT_GE(gm.totalTime, 14.5f);
    for (const auto* part : {&ui.ShootBtn, &ui.PauseBtn, &ui.TimeBar})
        EXPECT_TRUE(shown(*part)) << (*part)->name();
    EXPECT_TRUE(level.world.object("Walk Button")->activeSelf());
    EXPECT_TRUE(level.world.object("Arrows")->activeSelf());
    EXPECT_TRUE(level.world.object("Shoot")->activeSelf()) << "aiming is back";

    // Outlasts the bought time. The clock stops at zero, but no second game over is raised and the
    // failure count stays at 1: the player may still use the remaining shots.
    level.world.stepSeconds(17);
    EXPECT_EQ(gm.currentTime, 0);
    EXPECT_EQ(level.gameOvers, 1) << "the time ran out again without ending the level";
    EXPECT_FALSE(shown(ui.GameOverUi2));
    EXPECT_EQ(InGameUI::failcount, 1);
}

// The failure itself adds one before the purchase is judged. One earlier failure becomes 2, the
// purchase takes 10 diamonds to 8 and the count goes back to 0. Two earlier failures become 3, and
// then the purchase is refused. The balance of 10 rules out lack of diamonds as the reason.
TEST(FailureFlow, TheDiamondReloadDependsOnTheFailuresOfThisLevelInThisRun) {
    struct Case {
        int earlier;
        bool pays;
        int failcountAfter;
    };
    const Case cases[] = {{0, true, 1}, {1, true, 0}, {2, false, 3}, {5, false, 6}};
    for (const auto& c : cases) {
        Level level;
        InGameUI::failcount = c.earlier;
        SaveStore::setInt(keys::Diamonds, 10);
        level.load(9);
        level.runOutOfShots();
        EXPECT_EQ(InGameUI::failcount, c.earlier + 1) << c.earlier;
        level.tap("More Shots Button");
        level.tap("Reload Diamonds Button");
        // After a refusal the extra time purchase is tried too, to show that the same count blocks
        // both ways of paying.
        if (!c.pays) level.ui().Reward_On_Diamonds_When_Time_Ended();
        EXPECT_EQ(diamonds(), c.pays ? 8 : 10) << c.earlier;
        EXPECT_EQ(level.gm().currentShot, c.pays ? 5 : 0) << c.earlier;
        EXPECT_EQ(shown(level.ui().GameOverUi2), !c.pays) << c.earlier;
        EXPECT_EQ(shown(level.ui().ReloadRewardPanel), !c.pays) << c.earlier;
        EXPECT_EQ(InGameUI::failcount, c.failcountAfter) << c.earlier;
        EXPECT_FALSE(level.ui().NoRewardedTxtDiamond->activeSelf()) << c.earlier;
    }
}

// A second chance costs 2 diamonds, and the notice is judged on what remains. A balance of 2 pays
// and leaves 0, so the notice goes up; 4 pays and leaves 2, enough for another, so it stays down.
TEST(FailureFlow, TheNoticeShowsWheneverTheBalanceCannotPayAnotherSecondChance) {
    struct Case {
        int balance;
        bool pays;
        bool notice;
    };
    const Case cases[] = {{0, false, true}, {1, false, true}, {2, true, true}, {4, true, false}};
    for (const auto& c : cases) {
        Level level;
        SaveStore::setInt(keys::Diamonds, c.balance);
        level.load(9);
        level.runOutOfShots();
        level.ui().ReloadReawrdActive();
        level.ui().Reward_On_Diamonds_When_Bullets_Ended();
        EXPECT_EQ(diamonds(), c.pays ? c.balance - 2 : c.balance) << c.balance;
        EXPECT_EQ(level.gm().currentShot, c.pays ? 5 : 0) << c.balance;
        EXPECT_EQ(level.ui().NoRewardedTxtDiamond->activeSelf(), c.notice) << c.balance;
    }
}

// A price the balance cannot pay looks disabled on both offers, yet its press still answers
// with the not-enough notice.
TEST(FailureFlow, PayingWithDiamondsLooksDisabledWhileTheBalanceCannotPay) {
    struct Case {
        int balance;
        bool affordable;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {5, true}};
    for (const auto& c : cases) {
        Level level;
        SaveStore::setInt(keys::Diamonds, c.balance);
        level.load(9);
        level.runOutOfShots();
        InGameUI& ui = level.ui();
        // Both offers are opened in the same run so that the loop can compare their buttons
        // against one balance.
        ui.ReloadReawrdActive();
        ui.TimerReawrdActive();
        for (const auto& [offer, path] :
             {std::pair{&ui.ReloadRewardPanel, "Box/Reload Diamonds Button"},
              std::pair{&ui.TimerRewardPanel, "Box/Time Diamonds Button"}}) {
            GameObject& pay = (*offer)->transform().find(path)->gameObject();
            const auto* button = pay.getComponent<Button>();
            // The button has to stay interactable, since its press is what brings up the notice.
            // The disabled look comes only from the lowered alpha of the button and its label.
            EXPECT_TRUE(button->interactable) << path;
            EXPECT_EQ(button->stateColor().a < 1, !c.affordable) << path << " " << c.balance;
            const auto* label = pay.transform().find("Label")->gameObject().getComponent<Text>();
            EXPECT_EQ(label->color.a < 1, !c.affordable) << path << " " << c.balance;
        }
        if (c.affordable) continue;
        ui.TimerRewardPanel->setActive(false);
        level.tap("Reload Diamonds Button");
        EXPECT_TRUE(shown(ui.NoRewardedTxtDiamond)) << c.balance;
    }
}

// The price of 2 leaves 1 diamond, so the notice's own flag is set at the moment of payment
// although the level plays on. It is then already visible when the next failure opens the panel.
TEST(FailureFlow, ABalanceOfThreePaysOnceAndTheNextFailureFindsTheNoticeUp) {
    Level level;
    SaveStore::setInt(keys::Diamonds, 3);
    level.load(9);
    level.runOutOfTime();
    level.ui().TimerReawrdActive();
    level.ui().Reward_On_Diamonds_When_Time_Ended();
    EXPECT_EQ(diamonds(), 1);
    EXPECT_FALSE(shown(level.ui().GameOverUi2)) << "paid: the level plays on";
    EXPECT_TRUE(level.ui().NoRewardedTxtDiamond->activeSelf());
    level.world.step(30);

    level.runOutOfShots();
    ASSERT_TRUE(shown(level.ui().GameOverUi2));
    EXPECT_EQ(InGameUI::failcount, 2);
    EXPECT_TRUE(shown(level.ui().NoRewardedTxtDiamond)) << "the failure panel says so at once";
    level.tap("More Shots Button");
    level.tap("Reload Diamonds Button");
    EXPECT_EQ(diamonds(), 1);
    EXPECT_EQ(level.gm().currentShot, 0);
    EXPECT_TRUE(shown(level.ui().ReloadRewardPanel));
}

// Without the reward dispatcher nothing could hand over the shots or the time, so both purchases
// must stop before touching the balance of 5 and say so in the log.
TEST(FailureFlow, DiamondsAreNotTakenWhenNoRewardCanBeGranted) {
    Level level;
    SaveStore::setInt(keys::Diamonds, 5);
    level.load(9, 1, Json::object(), Ads::None);
    level.runOutOfShots();
    level.ui().Reward_On_Diamonds_When_Bullets_Ended();
    level.ui().Reward_On_Diamonds_When_Time_Ended();
    EXPECT_EQ(diamonds(), 5);
    EXPECT_EQ(level.gm().currentShot, 0);
    EXPECT_TRUE(shown(level.ui().GameOverUi2));
    EXPECT_TRUE(level.world.logContains("no diamonds are taken"));
}

// The text changes between build indices 5 and 6. Each side has one real level and one small
// level, which shows that the index decides and not the content of the scene.
TEST(FailureFlow, TheFreeHintIsPromisedFromScene6On) {
    struct Case {
        int scene;
        bool listed;
        const char* text;
    };
    const Case cases[] = {
        {3, true, "Try Again!"},
        {5, false, "Try Again!"},
        {6, true, "Try Again For Free Hint!"},
        {40, false, "Try Again For Free Hint!"},
    };
    for (const auto& c : cases) {
        Level level;
        if (c.listed)
            level.loadListed(c.scene);
        else
            level.load(c.scene);
        level.runOutOfShots();
        EXPECT_EQ(level.ui().LevelFailHintText->text, c.text) << c.scene;
        EXPECT_TRUE(level.ui().LevelFailHintText->gameObject().activeInHierarchy()) << c.scene;
    }
}

TEST(FailureFlow, AGameOverWhileEveryEnemyIsDownChangesNothing) {
    Level level;
    InGameUI::failcount = 2;
    level.load(9, 0);
    // A marker text that the failure flow would overwrite, so finding it unchanged proves that the
    // flow never reached the label.
    level.ui().LevelFailHintText->text = "as it was";
    level.runOutOfShots();
    EXPECT_FALSE(shown(level.ui().GameOverUi));
    EXPECT_FALSE(shown(level.ui().GameOverUi2));
    EXPECT_EQ(InGameUI::failcount, 2);
    EXPECT_TRUE(level.ui().failed);
    EXPECT_FALSE(level.ui().PanelsEnabled);
    EXPECT_EQ(level.ui().LevelFailHintText->text, "as it was");
    EXPECT_EQ(failuresReported(), 0);
    EXPECT_EQ(SaveStore::getInt(keys::levelFail(7)), 0);
}

// A repeated game over is ignored, so the count stays at 1. Taking a second chance arms the flow
// again, and the next failure brings the count to 2, but the analytics event is not sent a second
// time.
TEST(FailureFlow, TheFlowRunsOncePerRunUntilASecondChanceIsTaken) {
    Level level;
    SaveStore::setInt(keys::Diamonds, 10);
    level.load(9);
    level.runOutOfShots();
    GameEvents::raiseGameOver();  // a second projectile stops
    EXPECT_EQ(InGameUI::failcount, 1);
    EXPECT_TRUE(shown(level.ui().GameOverUi2));

    level.ui().ReloadReawrdActive();
    level.ui().Reward_On_Diamonds_When_Bullets_Ended();
    ASSERT_EQ(level.gm().currentShot, 5);
    level.runOutOfShots();
    EXPECT_EQ(InGameUI::failcount, 2);
    EXPECT_TRUE(shown(level.ui().GameOverUi2));
    EXPECT_EQ(failuresReported(), 1) << "reported once, whatever the count";
}

TEST(FailureFlow, AFailureIsReportedOncePerInstallationAndCountedAcrossRestarts) {
    Level level;
    level.loadListed(3);
    level.runOutOfShots();
    ASSERT_EQ(failuresReported(), 1);
    EXPECT_EQ(AnalyticsControl::sent().back().parameters.at("fail"), 1);
    EXPECT_EQ(SaveStore::getInt(keys::levelFail(1)), 1);

    // The restart reloads the scene, yet the failure count is static and goes on to 2. The saved
    // mark keys::levelFail(1) also survives, which keeps the event from being sent again.
    level.ui().Restart();
    level.world.step(2);
    level.runOutOfShots();
    EXPECT_EQ(InGameUI::failcount, 2);
    EXPECT_TRUE(shown(level.ui().GameOverUi2));
    EXPECT_EQ(failuresReported(), 1);

    // Constructing this run clears the analytics record, so the zero expected at the end is not
    // affected by the event sent above.
    Level later;
    SaveStore::setInt(keys::levelFail(7), 1);  // an earlier app run reported it
    later.load(9);
    later.runOutOfShots();
    EXPECT_EQ(failuresReported(), 0);
}

TEST(FailureOffers, ClosingAnOfferBringsTheFailurePanelBackAQuarterSecondLater) {
    struct Case {
        const char* offer;
        void (InGameUI::*open)();
        void (InGameUI::*close)();
        Ref<GameObject> InGameUI::*panel;
        bool hiddenAtOnce;
    };
    const Case cases[] = {
        {"reload", &InGameUI::ReloadReawrdActive, &InGameUI::rewardoff,
         &InGameUI::ReloadRewardPanel, false},
        {"extra time", &InGameUI::TimerReawrdActive, &InGameUI::timer_reward_off,
         &InGameUI::TimerRewardPanel, true},
    };
    for (const auto& c : cases) {
        Level level;
        level.load(9);
        level.runOutOfShots();
        InGameUI& ui = level.ui();
        // The first close comes while the offer is not open. It must schedule nothing, or the
        // failure panel would later be opened by a stale call.
        const Ref<GameObject>& panel = ui.*c.panel;
        (ui.*c.close)();
        EXPECT_FALSE(ui.isInvoking("FailActive")) << c.offer << ": closed already";

        (ui.*c.open)();
        (ui.*c.close)();
        EXPECT_EQ(shown(panel), !c.hiddenAtOnce) << c.offer;
        EXPECT_TRUE(ui.isInvoking("FailActive")) << c.offer;
        // The two waits bracket the quarter second: at about 0.2 seconds the return is still
        // pending, at about 0.3 it has happened. The reload offer stays visible until then,
        // whereas the extra time offer hides as soon as it is closed.
        level.world.stepSeconds(0.2);
        EXPECT_EQ(shown(panel), !c.hiddenAtOnce) << c.offer;
        EXPECT_TRUE(ui.isInvoking("FailActive")) << c.offer;
        level.world.stepSeconds(0.1);
        EXPECT_FALSE(shown(panel)) << c.offer;
        EXPECT_FALSE(ui.isInvoking("FailActive")) << c.offer;
        EXPECT_TRUE(shown(ui.GameOverUi2)) << c.offer;
    }
}

// Unlike rewardoff(), the cross leads to GameOverUi instead of back to GameOverUi2. The saved
// LevelFiveFirsttime value picks which of the two home buttons that panel shows: 0 the first-time
// one, 1 the main one.
TEST(FailureOffers, TheCrossOfTheReloadOfferLeavesThePanelWithoutSecondChances) {
    for (const int firstTime : {0, 1}) {
        Level level;
        SaveStore::setInt(keys::LevelFiveFirsttime, firstTime);
        level.load(9);
        level.runOutOfShots();
        level.tap("More Shots Button");
        level.tap("Reload Cross");
        level.world.step();
        InGameUI& ui = level.ui();
        EXPECT_FALSE(shown(ui.GameOverUi2)) << firstTime;
        EXPECT_TRUE(shown(ui.ReloadRewardPanel)) << firstTime;
        EXPECT_FALSE(shown(ui.GameOverUi)) << firstTime;
        // The panels change places after a short delay: a few frames after the tap the offer is
        // still up, and this wait carries the run past the change.
        level.world.stepSeconds(0.12);
        EXPECT_FALSE(shown(ui.ReloadRewardPanel)) << firstTime;
        EXPECT_TRUE(shown(ui.GameOverUi)) << firstTime;
        EXPECT_EQ(shown(ui.HomeFirstTimeBtn.at(2)), firstTime == 0) << firstTime;
        EXPECT_EQ(shown(ui.HomeBtnMain.at(2)), firstTime == 1) << firstTime;

        GameEvents::raiseGameOver();
        EXPECT_EQ(InGameUI::failcount, 1) << "a game over over the panel changes nothing";
        EXPECT_FALSE(shown(ui.GameOverUi2));
    }
}

// Three delayed calls are pending when the reward arrives: the two closes invoked here by name and
// the FailActive that the player's own close schedules. If one survived, it would put the failure
// panel over a level that is being played.
TEST(FailureOffers, ARewardCancelsTheClosesThatWouldReopenThePanel) {
    Level level;
    SaveStore::setInt(keys::Diamonds, 4);
    level.load(9);
    level.runOutOfTime();
    InGameUI& ui = level.ui();
    ui.invoke("rewardoff", 1);  // as an offer's own countdown would
    ui.invoke("timer_reward_off", 1);
    ui.TimerReawrdActive();
    ui.timer_reward_off();  // the player closes the offer and at once opens it again
    ui.TimerReawrdActive();
    ui.Reward_On_Diamonds_When_Time_Ended();
    EXPECT_FALSE(ui.isInvoking("rewardoff"));
    EXPECT_FALSE(ui.isInvoking("timer_reward_off"));
    // Longer than the one second of the invoked closes, so a call that had not been cancelled
    // would have fired by now.
    level.world.stepSeconds(1.5);
    EXPECT_FALSE(shown(ui.GameOverUi2));
    EXPECT_FALSE(shown(ui.TimerRewardPanel));
    EXPECT_FALSE(ui.PanelsEnabled);
    EXPECT_EQ(diamonds(), 2);
}

// With no advertising objects a video request still records its choice, 5 for shots, 6 for time
// and 7 for the skip, and resets the failure count where the checks say so, but it grants nothing.
TEST(FailureOffers, VideosWithoutAnAdvertPanelPayNothingAndTheReloadOfferCloses) {
    Level level;
    InGameUI::failcount = 3;
    level.load(9, 1, Json::object(), Ads::None);
    level.runOutOfShots();
    InGameUI& ui = level.ui();
    ui.ReloadReawrdActive();
    ui.reload_gun_reward();
    EXPECT_EQ(InGameUI::failcount, 1);
    EXPECT_EQ(MainMenu::videoNumber, 5);
    EXPECT_TRUE(level.world.logContains("no video is shown"));
    level.world.stepSeconds(0.3);
    EXPECT_FALSE(shown(ui.ReloadRewardPanel));
    EXPECT_TRUE(shown(ui.GameOverUi2));
    EXPECT_EQ(level.gm().currentShot, 0);

    ui.timer_increase_reward();
    EXPECT_EQ(MainMenu::videoNumber, 6);
    // The earlier requests logged the same message. Clearing the log makes the later check depend
    // on Fail_Reward() alone.
    level.world.clearLog();
    ui.Fail_Reward();
    EXPECT_EQ(InGameUI::failcount, 0);
    EXPECT_EQ(MainMenu::videoNumber, 7);
    EXPECT_TRUE(level.world.logContains("no video is shown"));
    // Gives a scene change time to happen; the level must still be the same one, because the skip
    // needs a finished video.
    level.world.stepSeconds(3);
    EXPECT_EQ(SceneManager::activeSceneName(), "Level7");
}

// Uses the instance unchecked, so it is only for runs loaded with Ads::Network.
bool loadingPanelShown() {
    return LoadingAdPanel::instance->gameObject().activeSelf();
}

// Only a video watched to its end pays. The failure raises the count from 3 to 4 and pressing the
// video button sets it to 1, before the outcome is known. In "fail" mode the offer and the failure
// panel are both up at the end.
TEST(FailureVideos, TheReloadVideoEndsWithFiveShotsOrWithTheFailurePanelBack) {
    struct Case {
        const char* mode;
        bool pays;
        bool offerCloses;  ///< a failed load leaves the offer up to be tried again or closed
    };
    const Case cases[] = {{"fill", true, true},
                          {"close-early", false, true},
                          {"no-fill", false, true},
                          {"fail", false, false}};
    for (const auto& c : cases) {
        Level level;
        InGameUI::failcount = 3;
        SaveStore::setInt(keys::Diamonds, 6);
        level.load(9, 1, Json::object(), Ads::Network);
        level.world.setAdNetworkMode(c.mode);
        level.runOutOfShots();
        level.tap("More Shots Button");
        level.tap("Reload Video Button");
        EXPECT_EQ(InGameUI::failcount, 1) << c.mode;
        EXPECT_TRUE(loadingPanelShown()) << c.mode;
        // One wait long enough for each mode to finish, including loading and playing the advert,
        // so the loading panel must be gone afterwards.
        level.world.stepSeconds(12);
        InGameUI& ui = level.ui();
        EXPECT_FALSE(loadingPanelShown()) << c.mode;
        EXPECT_EQ(level.gm().currentShot, c.pays ? 5 : 0) << c.mode;
        EXPECT_EQ(shown(ui.ReloadRewardPanel), !c.offerCloses) << c.mode;
        EXPECT_EQ(shown(ui.GameOverUi2), !c.pays) << c.mode;
        EXPECT_EQ(ui.PanelsEnabled, !c.pays) << c.mode;
        EXPECT_EQ(diamonds(), 6) << c.mode;
    }
}

TEST(FailureVideos, TheExtraTimeVideoButtonChoosesItsRewardAndStartsTheVideo) {
    Level level;
    level.load(9, 1, Json::object(), Ads::Network);
    level.runOutOfTime();
    level.tap("More Time Button");
    level.tap("Time Video Button");
    EXPECT_EQ(MainMenu::videoNumber, 6);
    EXPECT_TRUE(loadingPanelShown());
    level.world.stepSeconds(9);
    InGameUI& ui = level.ui();
    EXPECT_FALSE(shown(ui.TimerRewardPanel));
    EXPECT_FALSE(shown(ui.GameOverUi2));
    EXPECT_TRUE(ui.failed);
    EXPECT_FALSE(level.gm().stopTimer);
    // A loose bound: the clock has been running since the reward was granted at some point within
    // the nine seconds, so the exact remainder is not fixed.
    EXPECT_GT(level.gm().currentTime, 5);
    EXPECT_EQ(MainMenu::videoNumber, 0);
}

// Build index 3 is "Level1", so the finished skip video must load "Level2". The failure raises the
// count from 2 to 3, and the skip button clears it at once.
TEST(FailureVideos, TheSkipVideoGoesOnToTheNextLevel) {
    Level level;
    InGameUI::failcount = 2;
    level.loadListed(3, Ads::Network);
    level.runOutOfShots();
    level.tap("Skip Button");
    EXPECT_EQ(InGameUI::failcount, 0);
    EXPECT_EQ(MainMenu::videoNumber, 7);
    level.world.stepSeconds(10);
    EXPECT_EQ(SceneManager::activeSceneName(), "Level2");
}

// The real levels: a second chance puts the level back where it stopped, and it can be won.
struct Shots {
    // Refers to the run without owning it, so the Level must outlive this helper.
    Level& level;
    // The pointer is held for three frames before release so that the aim is taken up while it is
    // down. Points are in screen pixels with y downwards, so they depend on the layout of the
    // level.
    void aim(float x, float y) {
        level.world.inject(pointerEvent(InputEvent::Kind::Down, x, y));
        level.world.step(3);
        level.world.inject(pointerEvent(InputEvent::Kind::Up, x, y));
        level.world.step(2);
    }
    // Fires at the point just aimed at, then steps `settle` frames for the shot to fly and land. A
    // shorter value suits shots that hit something near.
    void fire(float x, float y, int settle = 90) {
        aim(x, y);
        level.world.inject(keyEvent(InputEvent::Key::Space));
        level.world.step(settle);
    }
};

TEST(FailureSecondChance, ExtraTimeBoughtAfterATimeOutRevivesThePlayerWhoCanThenWin) {
    Level level;
    SaveStore::setInt(keys::Diamonds, 2);
    level.loadListed(3);
    // Waits out the whole clock of the real level plus a second, so the time-out comes from the
    // controller and the figure has fallen before the purchase.
    level.world.stepSeconds(level.gm().totalTime + 1);
    ASSERT_EQ(level.gameOvers, 1);
    ASSERT_TRUE(shown(level.ui().GameOverUi2));
    level.tap("More Time Button");
    level.tap("Time Diamonds Button");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_GE(level.gm().currentTime, 14);

    level.world.stepSeconds(1);  // the figure stands up again
    Shots{level}.fire(1036, 560);
    EXPECT_EQ(level.gm().StickManCount, 0);
    EXPECT_GE(level.completes, 1);
    EXPECT_EQ(level.gameOvers, 1);
}

TEST(FailureSecondChance, FiveShotsBoughtWhenTheLastShotHasLandedAreEnoughToWin) {
    Level level;
    SaveStore::setInt(keys::Diamonds, 2);
    level.loadListed(7);
    Shots shots{level};
    // Read before firing because each shot lowers it; the loop must spend exactly the level's own
    // number of shots.
    const int budget = level.gm().currentShot;
    for (int i = 0; i < budget; ++i) shots.fire(604, 565, 40);  // into the mud wall
    // The game over comes only after the last shot has come to rest, which takes longer than the
    // 40 frames given to each shot.
    level.world.step(60);
    ASSERT_EQ(level.gameOvers, 1);
    ASSERT_TRUE(shown(level.ui().GameOverUi2));
    EXPECT_EQ(level.cause(), "Out of shots!");
    level.tap("More Shots Button");
    level.tap("Reload Diamonds Button");
    ASSERT_EQ(level.gm().currentShot, 5);

    // Over the mud wall off the bunker roof, take the power, break the mud, then the perch.
    shots.fire(506, 430);
    // The order matters, as each shot prepares the way for the next, and the wall needs to be open
    // before the last one. Changing the level's geometry means finding these points again.
    shots.fire(367, 448);
    shots.fire(461, 244);
    shots.fire(461, 244);
    level.world.step(120);
    EXPECT_EQ(level.gm().StickManCount, 0);
    EXPECT_GE(level.completes, 1);
    // Five bought shots less the four fired above.
    EXPECT_EQ(level.gm().currentShot, 1);
}

}  // namespace
}  // namespace rc::test
