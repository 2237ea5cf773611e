// The levels played from their replay files as the executable plays them, to the frame of the
// last line: the winning runs, and the runs that lose, buy five more shots with a video and
// win with them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/analytics/event_counts_control.h"
#include "level/game_manager.h"
#include "level_ui/in_game_ui.h"
#include "menu/main_menu.h"
#include "platform/ui.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

long raised(std::string_view event) {
    const auto& counts = EventCountsControl::counts();
    const auto found = counts.find(event);
    return found == counts.end() ? 0 : found->second;
}

bool shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The frames at which a run reached each turn of its level; 0 for never.
struct Turns {
    long gameOver = 0;
    long failurePanel = 0;
    int failurePanelsShown = 0;
    /// The reload offer going away after it was opened, and whether the failure panel was up
    /// then.
    long offerClosed = 0;
    bool failurePanelAtOfferClose = false;
    long reward = 0;
    int rewards = 0;
    int shotsAfterReward = 0;
    long win = 0;
};

// A replay file played headless to its last line, watched frame by frame.
struct ReplayRun {
    long lastFrame;
    test::TestWorld world;
    Turns turns;

    explicit ReplayRun(ReplayScript script)
        : lastFrame(script.events.back().frame), world(RC_CONTENT_DIR, std::move(script.events)) {
        EventCountsControl::reset();
    }

    void play(const std::string& scene) {
        world.loadScene(SceneManager::buildIndexOf(scene));
        world.step();  // the level reads its budgets
        bool panelBefore = false;
        bool offerBefore = false;
        int shotsBefore = gm().currentShot;
        while (world.world().clock().frame < lastFrame) {
            world.step();
            const long frame = world.world().clock().frame;
            noteOnce(turns.gameOver, raised("OnGameOver") > 0, frame);
            noteOnce(turns.win, raised("OnGameComplete") > 0, frame);

            const bool panel = shown(ui().GameOverUi2);
            if (panel && !panelBefore) ++turns.failurePanelsShown;
            noteOnce(turns.failurePanel, panel, frame);
            panelBefore = panel;

            const bool offer = shown(ui().ReloadRewardPanel);
            if (offerBefore && !offer && turns.offerClosed == 0) {
                turns.offerClosed = frame;
                turns.failurePanelAtOfferClose = panel;
            }
            offerBefore = offer;

            const int shots = gm().currentShot;
            if (shotsBefore == 0 && shots > 0) {
                ++turns.rewards;
                turns.reward = frame;
                turns.shotsAfterReward = shots;
            }
            shotsBefore = shots;
        }
    }

    static void noteOnce(long& turn, bool reached, long frame) {
        if (reached && turn == 0) turn = frame;
    }
    GameManager& gm() const { return *GameManager::instance; }
    InGameUI& ui() const { return *InGameUI::instance; }
};

ReplayScript replayFile(const std::string& name) {
    return readReplayFile(RC_CONTENT_DIR "/replays/" + name);
}

// The completion panel as the player sees it once its sequence has run: the panel, the stars
// of the star display and the coins counted to the level's award.
void expectCompletionPanelDone(const ReplayRun& run, const std::string& scene, int stars) {
    const GameManager& gm = run.gm();
    const InGameUI& ui = run.ui();
    EXPECT_TRUE(shown(ui.GameCompleteUI)) << scene;
    EXPECT_FALSE(shown(ui.Congrates)) << scene << ": the celebration is over";
    EXPECT_EQ(gm.StarsAchieved, stars) << scene;
    ASSERT_TRUE(ui.TempCamObject) << scene << ": the stars were never shown";
    EXPECT_TRUE(ui.TempCamObject->transform().getChild(0)->gameObject().activeSelf()) << scene;
    EXPECT_GT(gm.CoinsRecieved, 0) << scene;
    for (const Ref<Text>& coins : ui.CoinsRecievedText)
        EXPECT_EQ(coins->text, std::to_string(gm.CoinsRecieved)) << scene;
    EXPECT_EQ(SaveStore::getInt(scene), 1) << scene << ": the level counts as finished";
}

struct LevelCase {
    const char* scene;
    int stars;
    /// After the second chance: its shots and the time it took count against the stars.
    int starsAfterReload;
};

const LevelCase levels[] = {{"Level1", 3, 3}, {"Level2", 3, 2}, {"Level4", 3, 3}, {"Level5", 3, 2}};

TEST(LevelReplays, EachLevelIsWonByItsReplayWhichEndsOnTheCompletionPanel) {
    for (const auto& level : levels) {
        const std::string scene = level.scene;
        auto script = replayFile(scene + ".replay");
        ASSERT_FALSE(script.error) << script.error->text(scene);
        ReplayRun run(std::move(script));
        run.play(scene);

        EXPECT_EQ(run.gm().StickManCount, 0) << scene;
        EXPECT_GE(raised("OnGameComplete"), 1) << scene;
        EXPECT_EQ(raised("OnGameOver"), 0) << scene;
        EXPECT_EQ(run.turns.failurePanelsShown, 0) << scene;
        EXPECT_EQ(SaveStore::getInt(scene + "Stars"), level.stars) << scene;
        expectCompletionPanelDone(run, scene, level.stars);
    }
}

TEST(LevelReplays, EachLevelIsLostThenWonWithTheShotsOfTheReloadVideo) {
    for (const auto& level : levels) {
        const std::string scene = level.scene;
        auto script = replayFile(scene + ".reload.replay");
        ASSERT_FALSE(script.error) << script.error->text(scene);
        ReplayRun run(std::move(script));
        run.play(scene);
        const Turns& turns = run.turns;

        // Lost once, on shots, with the failure panel up.
        EXPECT_EQ(raised("OnGameOver"), 1) << scene << ": no second failure";
        EXPECT_GT(turns.gameOver, 0) << scene;
        EXPECT_GE(turns.failurePanel, turns.gameOver) << scene;
        EXPECT_EQ(turns.failurePanelsShown, 1) << scene;

        // Paid once, with five shots, and the panels went away with it.
        EXPECT_EQ(turns.rewards, 1) << scene;
        EXPECT_EQ(turns.shotsAfterReward, 5) << scene;
        EXPECT_GT(turns.reward, turns.failurePanel) << scene;
        EXPECT_EQ(turns.offerClosed, turns.reward) << scene;
        EXPECT_FALSE(turns.failurePanelAtOfferClose) << scene;
        EXPECT_EQ(MainMenu::videoNumber, 0) << scene;

        // Won after the reward, and the run ends on the completion panel.
        EXPECT_GT(turns.win, turns.reward) << scene;
        EXPECT_EQ(run.gm().StickManCount, 0) << scene;
        EXPECT_FALSE(shown(run.ui().GameOverUi2)) << scene;
        EXPECT_FALSE(shown(run.ui().ReloadRewardPanel)) << scene;
        EXPECT_EQ(SaveStore::getInt(scene + "Stars"), level.starsAfterReload) << scene;
        expectCompletionPanelDone(run, scene, level.starsAfterReload);
    }
}

TEST(LevelReplays, AReloadVideoClosedEarlyPaysNothingAndTheLevelStaysLost) {
    for (const auto& level : levels) {
        const std::string scene = level.scene;
        auto script = replayFile(scene + ".reload.replay");
        ASSERT_FALSE(script.error) << script.error->text(scene);
        ReplayRun run(std::move(script));
        run.world.setAdNetworkMode("close-early");
        run.play(scene);
        const Turns& turns = run.turns;

        EXPECT_GT(turns.failurePanel, 0) << scene;
        EXPECT_GT(turns.offerClosed, turns.failurePanel) << scene;
        EXPECT_TRUE(turns.failurePanelAtOfferClose) << scene << ": the failure panel comes back";
        EXPECT_EQ(turns.rewards, 0) << scene;
        EXPECT_EQ(run.gm().currentShot, 0) << scene;
        EXPECT_GT(run.gm().StickManCount, 0) << scene;
        EXPECT_EQ(raised("OnGameComplete"), 0) << scene;
        EXPECT_EQ(turns.win, 0) << scene;
        EXPECT_TRUE(shown(run.ui().GameOverUi2)) << scene;
        EXPECT_FALSE(shown(run.ui().GameCompleteUI)) << scene;
        EXPECT_EQ(SaveStore::getInt(scene), 0) << scene;
        EXPECT_EQ(SceneManager::activeSceneName(), scene);
    }
}

}  // namespace
}  // namespace rc
