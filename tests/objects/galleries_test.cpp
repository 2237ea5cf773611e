// The gallery scenes of content/demo/ played headless from their replays, as the executable
// plays them: every object is set off and ends as it should, and each enemy goes down once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/analytics/event_counts_control.h"
#include "engine/replay/replay_file.h"
#include "level/game_manager.h"
#include "level_ui/in_game_ui.h"
#include "objects/explosive.h"
#include "objects/explosive1.h"
#include "objects/parent_bomb.h"
#include "objects/short_circuit_blast.h"
#include "platform/ui.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// A file that cannot be opened comes back as empty text and not as an error here, so a wrong name
// shows up later, when the scene is loaded.
std::string demoFile(const std::string& name) {
    std::ifstream in(std::string(RC_CONTENT_DIR) + "/demo/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An event that was never raised has no entry in the table, so it is reported as zero.
long raised(std::string_view event) {
    const auto& counts = EventCountsControl::counts();
    const auto found = counts.find(event);
    return found == counts.end() ? 0 : found->second;
}

// Plays a whole gallery in its constructor, so a test only inspects the end state. `script` must
// stay declared before `world`: members are built in that order and the world is built from the
// script's events.
struct Gallery {
    ReplayScript script;
    TestWorld world;

    explicit Gallery(const std::string& name)
        : script(readReplayFile(std::string(RC_CONTENT_DIR) + "/demo/" + name + ".replay")),
          world(RC_CONTENT_DIR, script.events) {
        // The counts are shared by the whole process, so those of an earlier test have to be
        // dropped before this scene raises its own.
        EventCountsControl::reset();
        world.loadSceneText(demoFile(name + ".json"), name);
        // The last recorded event decides how long the gallery runs. A replay therefore needs at
        // least one event, and its events must end with the latest frame.
        world.step(static_cast<int>(script.events.back().frame));
    }
};

TEST(Galleries, TheMovingPropsRunAndTheStoneOnThePlateOpensTheDoors) {
    Gallery g("moving_props");
    EXPECT_TRUE(g.world.field<bool>(g.world.object("OpenDoor Switch"), "OpenDoors", "OpenDoor"));
    EXPECT_LT(g.world.object("Door Up")->transform().localScale().y, 0.01f);
    EXPECT_NE(g.world.object("Rotating Hurdle")->transform().localEulerAngles().z, 0);
    EXPECT_NE(g.world.object("Sliding Slab")->transform().position().x, 2);
    // This log line would mean that a moving prop had reached a scale or position that physics
    // refused to take.
    EXPECT_FALSE(g.world.logContains("takes no part in physics"));
}

TEST(Galleries, TheWalkersPatrolTurnAndTheOneInTheDeathZoneIsGone) {
    Gallery g("walkers");
    EXPECT_FALSE(g.world.object("Stroller"));
    // These three must still be walking at the end, whereas the Stroller has to be gone.
    for (const char* name : {"Patrol", "Runner", "Guard"}) {
        SCOPED_TRACE(name);
        GameObject* walker = g.world.object(name);
        ASSERT_TRUE(walker);
        EXPECT_TRUE(g.world.field<bool>(walker, "CharacteMove", "move"));
        EXPECT_GT(walker->transform().position().y, -1.5f) << "still on its ledge";
    }
    EXPECT_FALSE(g.world.field<bool>(g.world.object("Patrol"), "CharacteMove", "IsRight"))
        << "it turned at the ledge's right edge";
}

TEST(Galleries, TheWalkersStickFollowsItsDragAndTheShooterFiresAtThePointer) {
    Gallery g("walkers");
    GameObject* base = g.world.object("Joystick Base");
    ASSERT_TRUE(base);
    const Vector3 deflection = g.world.field<Vector3>(base, "JoyStick", "inputvector3");
    // The base is 200 wide, so its half is 100: a drag of 80 right and 50 up gives 0.8 and 0.5.
    EXPECT_NEAR(deflection.x, 0.8f, 1e-3f) << "80 of the base's 200 right of its centre";
    EXPECT_NEAR(deflection.y, 0.5f, 1e-3f);
    const Vector2 knob =
        g.world.object("Joystick Knob")->getComponent<RectTransform>()->anchoredPosition;
    // The knob is offset by the drag itself, in the base's units, and not by the fraction above.
    EXPECT_NEAR(knob.x, 80, 0.1f);
    EXPECT_NEAR(knob.y, 50, 0.1f);
    const Transform& shooter = g.world.object("Pointer Shooter")->transform();
    EXPECT_EQ(shooter.localScale().x, 1) << "it faces the pointer on its left";
    // An up vector with x near -1 means that the shooter is turned to point almost straight left.
    EXPECT_LT(shooter.up().x, -0.9f);
    GameObject* pellet = g.world.object("Pointer Pellet");
    ASSERT_TRUE(pellet) << "the last press fired one, still within its two seconds";
    EXPECT_LT(pellet->transform().position().x, shooter.position().x - 1) << "it flew left";
}

// Shared ending for the galleries that are won. Kills must match the number of enemies exactly, so
// a double count fails, while completion may be raised more than once and needs just one.
void expectWonOnce(const std::string& gallery, int enemies) {
    EXPECT_EQ(GameManager::instance->StickManCount, 0) << gallery;
    EXPECT_EQ(raised("EnemyKilled"), enemies) << gallery << ": each enemy goes down once";
    EXPECT_GE(raised("OnGameComplete"), 1) << gallery;
    EXPECT_EQ(raised("OnGameOver"), 0) << gallery;
    EXPECT_TRUE(InGameUI::instance->GameCompleteUI->activeInHierarchy()) << gallery;
}

TEST(Galleries, TheExplosivesGalleryGoesOffWholeAndIsWon) {
    Gallery g("explosives");
    expectWonOnce("explosives", 7);
    // Exactly one call each: zero would mean that the replay never reached the charge, and two
    // that it was set off again.
    for (const char* charge : {"Explosive.Explode", "Explosive1.Explode", "ParentExplosive.Explode",
                               "ShortCircuitBlast.CutCircuitShort"})
        EXPECT_EQ(raised(charge), 1) << charge;
    EXPECT_EQ(raised("ParentBomb.explode"), 2) << "the dropped bomb and the one on the ledge";
    // Counting the calls does not show that the charges left the scene, so each type is searched
    // for as well.
    EXPECT_TRUE(findObjectsOfType<Explosive>().empty());
    EXPECT_TRUE(findObjectsOfType<Explosive1>().empty());
    EXPECT_TRUE(findObjectsOfType<ParentBomb>().empty());
    EXPECT_TRUE(findObjectsOfType<ShortCircuitBlast>().empty());
    EXPECT_FALSE(GameObject::find("Explosive Pair")) << "the pair's barrels went with it";
}

TEST(Galleries, TheObstaclesGallerySetsEveryObstacleOffFreesTheCaptiveAndIsWon) {
    Gallery g("obstacles_and_captives");
    expectWonOnce("obstacles_and_captives", 3);
    TestWorld& w = g.world;
    // The final fields of the props are read here, since a won level alone would not show that
    // each obstacle had reacted.
    EXPECT_TRUE(w.field<bool>(w.object("Cutter"), "Cutter", "Charge")) << "by the catcher";
    EXPECT_EQ(w.field<int>(w.object("Plank"), "WoodScript", "condition"), 3);
    EXPECT_EQ(raised("BreakCover.BreakCovers"), 1);
    EXPECT_FALSE(w.object("Current Zap")->activeSelf());
    EXPECT_TRUE(w.field<Ref<GameObject>>(w.object("Falling Ball"), "BallFalling", "otherObject"));
    EXPECT_TRUE(w.object("Blades")->activeInHierarchy());
    // The captive's two poses are swapped when it is freed, and the cage is removed, not hidden.
    EXPECT_TRUE(w.object("Freed Pose")->activeSelf());
    EXPECT_FALSE(w.object("Captive Pose")->activeSelf());
    EXPECT_FALSE(w.object("Cage"));
}

}  // namespace
}  // namespace rc::test
