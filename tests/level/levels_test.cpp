/*
 * Plays levels from the real content through injected touches and key presses, then checks the
 * outcome in GameManager, InGameUI and the save store. Play loads a scene, counts wins and losses
 * and lets the level settle before a test acts. Pointer events aim and the space key fires; each
 * injected event is followed by a frame so that the game takes it in. Screen points are tied to
 * the layout of the scenes, so moving objects in a level can break a test here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "level/game_events.h"
#include "level/game_manager.h"
#include "level_ui/in_game_ui.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "tests/kit/content_without.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"
#include "weapon/bullet_script.h"

namespace rc {
namespace {

// A level of the game as the player meets it, driven by touches and keys.
struct Play {
    // Declared first, so the counters below it are gone before the world is torn down; the
    // handlers that write to them capture `this`, and a Play must not be moved.
    test::TestWorld world;
    int completes = 0;
    int gameOvers = 0;

    explicit Play(const char* scene, std::filesystem::path content = RC_CONTENT_DIR)
        : world(std::move(content)) {
        world.loadScene(SceneManager::buildIndexOf(scene));
        GameEvents::OnGameComplete.subscribe([this](Object*, const EventArgs&) { ++completes; });
        GameEvents::OnGameOver.subscribe([this](Object*, const EventArgs&) { ++gameOvers; });
        // Half a second for the level to start up; input sent earlier could meet objects that are
        // not ready.
        world.step(30);
    }
    // Looked up on each call, because a restart replaces the manager. A reference kept across a
    // restart would dangle.
    GameManager& gm() const { return *GameManager::instance; }
    InGameUI& ui() const { return *InGameUI::instance; }

    void pointer(InputEvent::Kind kind, float x, float y) {
        world.inject(test::pointerEvent(kind, x, y));
        world.step();
    }
    /// Holds a finger at screen point (x, y down) for a few frames, then lifts it.
    void aim(float x, float y) {
        pointer(InputEvent::Kind::Down, x, y);
        world.step(2);
        pointer(InputEvent::Kind::Up, x, y);
    }
    void space() {
        world.inject(test::keyEvent(InputEvent::Key::Space));
        world.step();
    }
    /// Aims, fires, and lets the interval between shots pass.
    void shoot(float x, float y) {
        aim(x, y);
        space();
        // Firing again sooner would fall inside the interval, and a test counting shots would come
        // out wrong.
        world.step(30);
    }
};

constexpr float mudWallX = 604, mudWallY = 565;  // Level5: straight into the mud wall

TEST(Levels, TheFirstLevelTeachesAimingThenShooting) {
    Play play("Level1");
    InGameUI& ui = play.ui();
    // The HUD parts and tutorial steps are reached by child position, so reordering children in
    // the scene changes what is checked here.
    Transform& hud = *ui.HudUI->transform().getChild(2);
    Transform& steps = *GameObject::find("help")->transform().getChild(10);
    EXPECT_FALSE(ui.ShootBtn->activeSelf());
    EXPECT_TRUE(ui.PauseBtn->activeSelf());
    EXPECT_FALSE(hud.gameObject().activeSelf());

    play.pointer(InputEvent::Kind::Down, 1036, 560);
    EXPECT_TRUE(hud.gameObject().activeSelf()) << "the shoot button appears with the first aim";
    EXPECT_FALSE(steps.getChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(steps.getChild(1)->gameObject().activeSelf());
    play.pointer(InputEvent::Kind::Up, 1036, 560);

    play.space();
    // The tutorial is expected to be gone one frame after the frame that handled the key.
    play.world.step();
    EXPECT_FALSE(GameObject::find("help")) << "the first shot closes the tutorial";
    EXPECT_EQ(play.gm().currentShot, play.gm().totalshot - 1);
}

TEST(Levels, TheFourthLevelsTutorialClosesOnTheFirstShot) {
    Play play("Level4");
    EXPECT_TRUE(GameObject::find("help"));
    // The point was picked for Level5; here it only has to produce a shot, and what the shot hits
    // does not matter.
    play.shoot(mudWallX, mudWallY);
    EXPECT_FALSE(GameObject::find("help"));
}

TEST(Levels, RunningOutOfShotsLosesOnlyWhenTheLastShotHasLanded) {
    Play play("Level5");
    const int shots = play.gm().currentShot;
    // All but one shot go into the wall, so no enemy dies and the level is still open with one
    // shot left.
    for (int i = 0; i < shots - 1; ++i) play.shoot(mudWallX, mudWallY);
    EXPECT_EQ(play.gameOvers, 0);

    // Not shoot(), whose 30 frames of waiting could let the bullet land. The checks have to see
    // the moment when the budget is 0 but one flight is still under way.
    play.aim(mudWallX, mudWallY);
    play.space();
    EXPECT_EQ(play.gm().currentShot, 0);
    EXPECT_EQ(BulletScript::flightsInProgress, 1);
    EXPECT_EQ(play.gameOvers, 0) << "the spares of the last shot decide nothing";
    play.world.step(60);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_TRUE(play.ui().GameOverUi2->activeSelf());

    // Calls the button's handler directly, so the refusal is tested in the game logic and not in
    // whether the button can be pressed.
    play.ui().Shoot();
    play.world.step(30);
    EXPECT_EQ(play.gm().currentShot, 0) << "no shot is fired beyond the budget";
    EXPECT_FALSE(play.gm().ShootLaser) << "a lost level takes no request";
}

TEST(Levels, TheLastEnemyKilledWithTheLastShotWinsTheLevel) {
    Play play("Level1");
    // Shrinks the budget so that the kill and the empty magazine coincide; the win must take
    // precedence. The win is checked as at least one event, but a loss must not be raised at all.
    play.gm().currentShot = 1;
    play.shoot(1036, 560);
    play.world.step(60);
    EXPECT_EQ(play.gm().StickManCount, 0);
    EXPECT_GE(play.completes, 1);
    EXPECT_EQ(play.gameOvers, 0);
    play.world.stepSeconds(4.5);  // the celebration comes first
    EXPECT_TRUE(play.ui().GameCompleteUI->activeSelf());
}

TEST(Levels, TimeRunningOutLosesTheLevel) {
    Play play("Level2");
    // The loss comes when less than a whole second is left, so the extra second is margin.
    play.world.stepSeconds(play.gm().totalTime + 1);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_TRUE(play.gm().alarm);
    EXPECT_FALSE(GameObject::find("Shoot"));
}

TEST(Levels, RestartBuildsAFreshRun) {
    Play play("Level2");
    // Spends a shot first; without it, the full budget after the restart would prove nothing.
    play.shoot(546, 349);
    // Kept for its address alone. The object is gone after the restart, so it must not be read
    // through this pointer.
    const GameManager* first = &play.gm();
    play.ui().Restart();
    play.world.step(2);
    EXPECT_NE(&play.gm(), first);
    EXPECT_EQ(play.gm().currentShot, play.gm().totalshot);
    EXPECT_EQ(play.gm().StickManCount, 2);
    // Exactly one interface means that the old scene's objects went away with the reload.
    EXPECT_EQ(findObjectsOfType<InGameUI>().size(), 1u);
}

TEST(Levels, HomeAndTheShopShortcutsKeepTheLevelWhileThereIsNoMenu) {
    // Declared before `play`, so the reduced content folder is still there until the world has
    // been destroyed.
    const test::ContentWithout noMenu{"3_MainMenu"};
    Play play("Level2", noMenu.path());
    play.ui().HomeButton();
    play.world.stepSeconds(0.5);
    play.ui().StoreBtnClick1();
    play.world.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Level2");
    EXPECT_TRUE(play.world.logContains("3_MainMenu"));
    EXPECT_FALSE(play.ui().LoadingPanel->activeSelf());
    // The handlers still leave their marks for the menu, although the scene change itself failed.
    EXPECT_TRUE(InGameUI::home);
    EXPECT_EQ(SaveStore::getInt("LevelOneFirsttime"), 1);
    EXPECT_EQ(SaveStore::getInt("GunPanel2"), 1);
    // Firing shows that the failed change left the level neither paused nor blocked.
    play.shoot(546, 349);
    EXPECT_EQ(play.gm().currentShot, play.gm().totalshot - 1) << "the level plays on";
}

TEST(Levels, NextGoesToTheNextLevelThatIsBuilt) {
    Play play("Level2");
    play.ui().NextLevel();
    play.world.step();
    // Level4 and not Level3: a number without a built scene is passed over.
    EXPECT_EQ(SceneManager::activeSceneName(), "Level4");
}

// The Shoot buttons sit on the floor strip: every point under them is inside a solid
// collider (the floor), never open field where enemies stand and bodies fall, and never
// the aiming area, so a press on a button never moves the aim.
TEST(Levels, TheShootButtonsCoverOnlyTheFloor) {
    // Six intervals give 7 x 7 = 49 sample points per button, edges and corners included.
    constexpr int grid = 6;
    for (const char* scene : {"Level1", "Level2", "Level4", "Level5"}) {
        Play play(scene);
        const Transform& hud = play.ui().HudUI->transform();
        for (const char* name : {"Shoot Button", "Shoot Button 2"}) {
            const Rect rect =
                hud.find(name)->gameObject().getComponent<RectTransform>()->screenRect();
            std::vector<Collider2D*> found;
            for (int i = 0; i <= grid; ++i)
                for (int j = 0; j <= grid; ++j) {
                    // i = 0 gives the rectangle's minimum and i = 6 its maximum; the float
                    // division keeps the points in between from collapsing onto the corner.
                    const Vector2 screen = rect.min + rect.size * Vector2(i, j) / float(grid);
                    const Vector3 world = Camera::main()->screenToWorldPoint(Vector3(screen, 0));
                    // Searches all layers, so a collider cannot escape the check by its layer.
                    Physics2D::overlapPointAll({world.x, world.y}, found, Physics2D::allLayers);
                    const std::string at = std::string(scene) + " " + name + " at " +
                                           std::to_string(screen.x) + ", " +
                                           std::to_string(screen.y);
                    // No collider at all means open field, and a single trigger among the hits
                    // also fails the point, even where the floor lies under it.
                    EXPECT_FALSE(found.empty()) << at << ": open field";
                    for (const Collider2D* c : found)
                        EXPECT_FALSE(c->isTrigger()) << at << ": " << c->name();
                }
        }
    }
}

}  // namespace
}  // namespace rc
